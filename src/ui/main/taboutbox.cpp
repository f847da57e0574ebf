/*
 * Builds the fixed-size information dialog: the icon left and top-aligned, beside a column with
 * the bold name, version and two credit lines, and a centred close button underneath. The three
 * texts are static members, readable without building the dialog.
 */
#include "ui/main/taboutbox.h"

#include "ui/main/uiterlijk.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kvp {

const QString TAboutBox::versie = QStringLiteral("Versie 2004-2");
const QString TAboutBox::credit1 = QStringLiteral("Ontwerp en didactiek: de sectie wiskunde");
const QString TAboutBox::credit2 = QStringLiteral("Gebouwd met Qt, voor docenten en leerlingen");

TAboutBox::TAboutBox(QWidget* ouder) : QDialog(ouder) {
    // Runs before the icon pixmap below is read from its resource path.
    laadHulpbronnen();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Informatie"));

    auto* icoon = new QLabel(this);
    icoon->setObjectName(QStringLiteral("ProgramIcon"));
    icoon->setPixmap(QPixmap(QStringLiteral(":/kolverpad/kolverpad.png")));
    icoon->setFixedSize(64, 64);

    auto* product = new QLabel(QStringLiteral("Kolverpad"), this);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont groot = product->font();
    groot.setPixelSize(20);
    groot.setBold(true);
    product->setFont(groot);
    auto* versieLabel = new QLabel(versie, this);
    versieLabel->setObjectName(QStringLiteral("Version"));
    auto* regel1 = new QLabel(credit1, this);
    regel1->setObjectName(QStringLiteral("Copyright"));
    auto* regel2 = new QLabel(credit2, this);
    regel2->setObjectName(QStringLiteral("Comments"));

    auto* sluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("OKButton"));
    sluiten->setDefault(true);
    // Closing by the button accepts the dialog; the window's close button rejects it.
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);

    auto* teksten = new QVBoxLayout;
    teksten->addWidget(product);
    teksten->addWidget(versieLabel);
    teksten->addSpacing(10);
    teksten->addWidget(regel1);
    teksten->addWidget(regel2);
    auto* boven = new QHBoxLayout;
    boven->addWidget(icoon, 0, Qt::AlignTop);
    boven->addSpacing(12);
    boven->addLayout(teksten, 1);
    auto* knoppen = new QHBoxLayout;
    // Stretch on both sides keeps the single button centred.
    knoppen->addStretch();
    knoppen->addWidget(sluiten);
    knoppen->addStretch();
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(16, 16, 16, 12);
    geheel->addLayout(boven);
    geheel->addSpacing(12);
    geheel->addLayout(knoppen);
    // The dialog takes exactly its layout's size and cannot be resized.
    geheel->setSizeConstraint(QLayout::SetFixedSize);

    // The size must be final before centring, since rect().center() is taken from it; with no
    // primary screen the dialog stays where Qt places it.
    adjustSize();
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());
}

} // namespace kvp
