#pragma once
// File names as the editor window uses them: the document state and the file dialogs speak
// Windows form; files are opened through their host form.

#include <QString>

namespace kvp {

/// The host path of a Windows name (a host path is returned as it is).
QString naarHost(const QString& windowsNaam);
/// The Windows form of a host path.
QString naarWindows(const QString& hostNaam);
/// The part after the last backslash, slash or colon.
QString bestandsnaamDeel(const QString& naam);
/// The extension of a name in lower case, with its dot (".rvf"); empty when there is none.
QString extensieVan(const QString& naam);

} // namespace kvp
