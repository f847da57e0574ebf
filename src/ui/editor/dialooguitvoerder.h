#pragma once
// The editor's own dialogs (paragraph, table, symbol, find, ...) and Qt's print dialogs are run
// through one replaceable function, as the message boxes go through dialogen(): the program runs
// them modally, tests install a function that fills a dialog in and accepts it without waiting
// for a person.

#include <functional>

class QDialog;

namespace kvp {

/// Runs a dialog; true when it was accepted.
using DialoogUitvoerder = std::function<bool(QDialog&)>;

/// Runs the dialog with the function in use (QDialog::exec() unless a test installed another).
bool voerDialoogUit(QDialog& dialoog);

/// Installs a function (an empty one restores exec()); returns the one it replaces.
DialoogUitvoerder installeerDialoogUitvoerder(DialoogUitvoerder nieuw);

} // namespace kvp
