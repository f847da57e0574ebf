#pragma once
// Qt's own texts in Dutch: the labels, buttons and messages of the standard dialogs (file,
// colour, font, print, progress), so they speak the same language as the program's titles.

class QTranslator;

namespace kvp {

/// Makes Dutch the program's locale (dates, month names, numbers) and loads Qt's Dutch
/// translations (qtbase_nl from Qt's translations folder), installing them in
/// the application. Returns the translator (owned by the application), nullptr when the
/// translations are not installed; the dialogs then stay in English.
QTranslator* laadQtVertalingen();

} // namespace kvp
