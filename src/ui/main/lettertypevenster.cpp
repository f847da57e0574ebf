/*
 * Builds a font dialog from a starting font and colour and keeps a live preview in step with every
 * field. The result is assembled by starting from the original font and applying only the fields
 * whose value differs from what that font itself would show. This way an untouched property comes
 * back exactly as it came in, including a pixel size or an unusual weight. The preview also tells
 * the user when the chosen family is not installed and which face the system draws in its place.
 */
#include "ui/main/lettertypevenster.h"

#include "ui/editor/kleurknop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kvp {

namespace {

/// The style list's entries, in this order: bold is bit 0, italic bit 1.
int stijlIndex(const QFont& f) {
    // Bold and italic together give 3, the index of "Vet cursief".
    return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0);
}

} // namespace

int LettertypeVenster::puntenVan(const QFont& f) {
    // A font set in points reports its size directly; otherwise pointSize() is -1 and the pixel
    // size is converted.
    if (f.pointSize() > 0)
        return f.pointSize();
    // At 96 pixels to the inch, 16 pixels gives 16 * 72 / 96 = 12 points; 1 pixel gives 0.75,
    // which is raised to 1. A font with neither size set gives 8.
    return f.pixelSize() > 0 ? qMax(1, qRound(f.pixelSize() * 72.0 / 96.0)) : 8;
}

LettertypeVenster::LettertypeVenster(const QFont& begin, const QColor& kleur, QWidget* ouder)
    : QDialog(ouder), begin_(begin), beginKleur_(kleur) {
    setObjectName(QStringLiteral("Lettertype"));
    setWindowTitle(QStringLiteral("Lettertype"));

    familie_ = new QComboBox(this);
    familie_->setObjectName(QStringLiteral("Familie"));
    // A family missing here is still appended, so setCurrentText below can select it rather than
    // falling back to the first entry.
    QStringList families = QFontDatabase::families();
    // The guide's own family is offered even where this computer does not have it.
    if (!families.contains(begin.family(), Qt::CaseInsensitive))
        families.append(begin.family());
    families.sort(Qt::CaseInsensitive);
    familie_->addItems(families);
    familie_->setCurrentText(begin.family());
    familie_->setMaxVisibleItems(16);

    vervanging_ = new QLabel(this);
    vervanging_->setObjectName(QStringLiteral("Vervanging"));
    vervanging_->setWordWrap(true);

    stijl_ = new QComboBox(this);
    stijl_->setObjectName(QStringLiteral("Stijl"));
    stijl_->addItems({QStringLiteral("Normaal"), QStringLiteral("Vet"), QStringLiteral("Cursief"),
                      QStringLiteral("Vet cursief")});
    stijl_->setCurrentIndex(stijlIndex(begin));

    punten_ = new QSpinBox(this);
    punten_->setObjectName(QStringLiteral("Punten"));
    punten_->setRange(1, 400);
    // For a pixel-sized font the spin box shows the converted point value, and lettertype()
    // compares against that same conversion, so leaving it alone keeps the pixel size.
    punten_->setValue(puntenVan(begin));

    onderstreept_ = new QCheckBox(QStringLiteral("&Onderstrepen"), this);
    onderstreept_->setObjectName(QStringLiteral("Onderstreept"));
    onderstreept_->setChecked(begin.underline());
    doorgehaald_ = new QCheckBox(QStringLiteral("&Doorhalen"), this);
    doorgehaald_->setObjectName(QStringLiteral("Doorgehaald"));
    doorgehaald_->setChecked(begin.strikeOut());

    kleurKnop_ = new KleurKnop(this);
    kleurKnop_->setObjectName(QStringLiteral("Kleur"));
    kleurKnop_->zetKleur(kleur);

    voorbeeld_ = new QLabel(QStringLiteral("AaBbYyZz 123"), this);
    voorbeeld_->setObjectName(QStringLiteral("Voorbeeld"));
    voorbeeld_->setAlignment(Qt::AlignCenter);
    voorbeeld_->setMinimumSize(260, 72);
    voorbeeld_->setAutoFillBackground(true);
    auto* voorbeeldGroep = new QGroupBox(QStringLiteral("Voorbeeld"), this);
    auto* voorbeeldLaag = new QVBoxLayout(voorbeeldGroep);
    voorbeeldLaag->addWidget(voorbeeld_);

    auto* velden = new QFormLayout;
    velden->addRow(QStringLiteral("&Lettertype:"), familie_);
    velden->addRow(QString(), vervanging_);
    velden->addRow(QStringLiteral("&Stijl:"), stijl_);
    velden->addRow(QStringLiteral("&Grootte (punten):"), punten_);
    velden->addRow(QString(), onderstreept_);
    velden->addRow(QString(), doorgehaald_);
    velden->addRow(QStringLiteral("&Kleur:"), kleurKnop_);

    auto* knoppen = new QDialogButtonBox(this);
    knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* laag = new QVBoxLayout(this);
    laag->addLayout(velden);
    laag->addWidget(voorbeeldGroep, 1);
    laag->addWidget(knoppen);

    // The signals are connected only after every field has its starting value, so building the
    // dialog does not redraw the preview once per field. The explicit call below then draws it
    // once.
    connect(familie_, &QComboBox::currentTextChanged, this, &LettertypeVenster::toonVoorbeeld);
    connect(stijl_, &QComboBox::currentIndexChanged, this, &LettertypeVenster::toonVoorbeeld);
    connect(punten_, &QSpinBox::valueChanged, this, &LettertypeVenster::toonVoorbeeld);
    connect(onderstreept_, &QCheckBox::toggled, this, &LettertypeVenster::toonVoorbeeld);
    connect(doorgehaald_, &QCheckBox::toggled, this, &LettertypeVenster::toonVoorbeeld);
    connect(kleurKnop_, &KleurKnop::kleurGewijzigd, this, &LettertypeVenster::toonVoorbeeld);
    toonVoorbeeld();
}

QFont LettertypeVenster::lettertype() const {
    QFont f = begin_;
    // Each comparison is against the value the field was given from begin_, so only fields the
    // user moved overwrite the original.
    if (familie_->currentText() != begin_.family())
        f.setFamily(familie_->currentText());
    // Changing the style replaces the weight with plain bold or normal. Leaving it alone keeps
    // begin_'s own weight, even one that bold() only rounds to bold or normal.
    if (stijl_->currentIndex() != stijlIndex(begin_)) {
        f.setBold(stijl_->currentIndex() & 1);
        f.setItalic(stijl_->currentIndex() & 2);
    }
    if (punten_->value() != puntenVan(begin_))
        f.setPointSize(punten_->value());
    if (onderstreept_->isChecked() != begin_.underline())
        f.setUnderline(onderstreept_->isChecked());
    if (doorgehaald_->isChecked() != begin_.strikeOut())
        f.setStrikeOut(doorgehaald_->isChecked());
    return f;
}

QColor LettertypeVenster::kleur() const {
    // When the button holds no valid colour, the starting colour is returned.
    return kleurKnop_->kleur().isValid() ? kleurKnop_->kleur() : beginKleur_;
}

void LettertypeVenster::toonVoorbeeld() {
    const QFont f = lettertype();
    // The preview is drawn at its size in points on this screen, whatever unit the font has.
    QFont getoond = f;
    // Forcing the point size makes a pixel-sized font preview at its point equivalent.
    getoond.setPointSize(punten_->value());
    voorbeeld_->setFont(getoond);
    QPalette p = voorbeeld_->palette();
    p.setColor(QPalette::WindowText, kleur());
    // Very light text, with lightness above 200, is shown on dark grey so it stays readable.
    p.setColor(QPalette::Window, kleur().lightness() > 200 ? QColor(Qt::darkGray) : Qt::white);
    voorbeeld_->setPalette(p);
    // QFontInfo reports the family actually matched on this system. A case-insensitive mismatch
    // with the requested family means it was substituted.
    const QString hier = QFontInfo(f).family();
    vervanging_->setText(
        hier.compare(f.family(), Qt::CaseInsensitive) == 0
            ? QString()
            : QStringLiteral("Niet op deze computer; hier getoond als %1.").arg(hier));
    // The note is hidden when there is nothing to report.
    vervanging_->setVisible(!vervanging_->text().isEmpty());
}

} // namespace kvp
