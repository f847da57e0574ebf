/*
 * Fills a drop-down with colour swatches and keeps the last real colour choice in vorige_. The
 * last entry, "Andere kleur...", is only a command: choosing it puts the list back on the previous
 * colour, opens the colour dialog preset with that colour, and selects or adds the returned colour
 * through zetKleur.
 */
#include "ui/look/kleurkeuze.h"

#include "platform/dialogen.h"

#include <QPixmap>

namespace kvp {

namespace {

QIcon staal(const QColor& kleur) {
    QPixmap p(16, 12);
    p.fill(kleur);
    return QIcon(p);
}

struct Genoemd {
    const char* naam;
    QRgb rgb;
};

// The sixteen basic colours of the platform's colour lists.
const Genoemd basiskleuren[] = {
    {"Zwart", 0x000000},  {"Kastanje", 0x800000}, {"Groen", 0x008000},      {"Olijf", 0x808000},
    {"Marine", 0x000080}, {"Paars", 0x800080},    {"Blauwgroen", 0x008080}, {"Grijs", 0x808080},
    {"Zilver", 0xC0C0C0}, {"Rood", 0xFF0000},     {"Limoen", 0x00FF00},     {"Geel", 0xFFFF00},
    {"Blauw", 0x0000FF},  {"Fuchsia", 0xFF00FF},  {"Aqua", 0x00FFFF},       {"Wit", 0xFFFFFF},
};

} // namespace

KleurKeuze::KleurKeuze(const QColor& begin, const QString& beginNaam, QWidget* ouder)
    : QComboBox(ouder) {
    addItem(staal(begin), beginNaam, begin);
    for (const Genoemd& g : basiskleuren)
        addItem(staal(QColor(g.rgb)), QString::fromLatin1(g.naam), QColor(g.rgb));
    addItem(QStringLiteral("Andere kleur..."));
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &KleurKeuze::gekozen);
}

QColor KleurKeuze::kleur() const {
    return currentData().value<QColor>();
}

void KleurKeuze::zetKleur(const QColor& kleur) {
    // The bound i + 1 < count() skips the last entry, which carries no colour.
    for (int i = 0; i + 1 < count(); ++i) {
        if (itemData(i).value<QColor>() == kleur) {
            setCurrentIndex(i);
            vorige_ = i;
            return;
        }
    }
    // An unknown colour goes just before "Andere kleur...", named by its hex name, so that entry
    // stays last.
    insertItem(count() - 1, staal(kleur), kleur.name(), kleur);
    setCurrentIndex(count() - 2);
    vorige_ = currentIndex();
}

void KleurKeuze::gekozen(int index) {
    // Every entry but the last is a real colour and becomes the one to return to.
    if (index != count() - 1) {
        vorige_ = index;
        return;
    }
    const QColor begin = itemData(vorige_).value<QColor>();
    setCurrentIndex(vorige_);
    if (const std::optional<QColor> k = dialogen().kiesKleur(begin))
        zetKleur(*k);
}

} // namespace kvp
