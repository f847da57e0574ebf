#pragma once
// The demo guide and everything it names, written into one folder:
//
//   demo.kvp                   the guide: a header with three lines, two pictures and the clock,
//                              a background, chapters with items of every kind, comments
//   documenten\uitleg.html     opened by the "Associatie" item
//   documenten\opgaven.txt     handed to the extra program
//   beelden\parabool.png       shown by the "Beeld en geluid" item
//   ontop\*.rvf                instructions shown on top of the learning programs
//   verdieping\genest1.kvp     the nested guide of the "Kolverpad" item, which itself opens
//   verdieping\genest2.kvp     a second level; each ends with an "Einde" item
//
// Every name inside the guides is relative to the guide that holds it, so the folder can be
// moved as a whole.

#include <QString>

namespace kvp::demo {

/// Writes the demo into the host folder `map` (created when missing). Throws Fout when a file
/// cannot be written.
void schrijfDemo(const QString& map);

} // namespace kvp::demo
