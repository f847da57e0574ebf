/*
 * Keeps one replaceable dialog runner in a function-local static. voerDialoogUit uses it when it
 * is set and falls back to exec(), and installing a runner returns the previous one.
 */
#include "ui/editor/dialooguitvoerder.h"

#include <QDialog>

namespace kvp {

namespace {

DialoogUitvoerder& huidige() {
    static DialoogUitvoerder uitvoerder;
    return uitvoerder;
}

} // namespace

bool voerDialoogUit(QDialog& dialoog) {
    if (huidige())
        return huidige()(dialoog);
    return dialoog.exec() == QDialog::Accepted;
}

DialoogUitvoerder installeerDialoogUitvoerder(DialoogUitvoerder nieuw) {
    DialoogUitvoerder oud = std::move(huidige());
    huidige() = std::move(nieuw);
    return oud;
}

} // namespace kvp
