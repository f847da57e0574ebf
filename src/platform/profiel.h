#pragma once
// Profile (INI) files as the Windows profile functions read and write them: "[section]" headers
// and "key=value" lines of 8-bit Windows-1252 text. Section and key names are matched without
// regard to case; a value is trimmed and loses one pair of surrounding quotes (single or double).
// Writing one key changes only that key's line: other sections, keys, blank lines and comment
// lines stay where they are. File names are Windows names (platform/paden.h).

#include <string>

namespace kvp {

/// The value of a key. The default is given only when the file, the section or the key is
/// missing (a key present with an empty value gives an empty text); a missing or unreadable file
/// reads as an empty file. A line without "=" is not a key; a line starting with ";" is a
/// comment. When a section occurs twice, the first one that holds the key counts.
std::string profileString(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& defaultValue);

/// Writes one key. An existing key gets "key=value" on its own line (its spelling kept); a new
/// key is put after the last line of its section; a new section is appended at the end of the
/// file, after a blank line. Lines end in CR LF. The file is replaced atomically (a temporary
/// file renamed over it), so a failure never leaves half a file.
/// Throws SchrijfFout when the file cannot be written (read-only file, missing folder, unmapped
/// drive), or when the section, key or value contains a line break (or the section a "]", the
/// key a "="), which would change other lines of the file.
void writeProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value);

} // namespace kvp
