// The program's own dialogs: captions and Dutch button texts of the message box, the input box's
// sizes in dialog units, the conversion of Windows-style file filters, and the font dialog.

#include "core/tstartplanning.h"
#include "platform/paden.h"
#include "support/modaaldialoog.h"
#include "support/tijdelijkeschijven.h"
#include "ui/editor/kleurknop.h"
#include "ui/look/omzetten.h"
#include "ui/main/lettertypevenster.h"
#include "ui/main/taboutbox.h"
#include "ui/main/vensterdialogen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace kvp;
using kvp::test::BijModaal;
using kvp::test::TijdelijkeSchijven;

class TstVensterdialogen : public QObject {
    Q_OBJECT

private slots:
    // Kinds 0 to 3 each give a default caption and an icon. A non-empty title replaces the caption
    // but not the icon.
    void berichtKop_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<int>("icoon");
        QTest::newRow("waarschuwing") << 0 << ""
                                      << "Waarschuwing" << int(QMessageBox::Warning);
        QTest::newRow("fout") << 1 << ""
                              << "Fout" << int(QMessageBox::Critical);
        QTest::newRow("informatie") << 2 << ""
                                    << "Informatie" << int(QMessageBox::Information);
        QTest::newRow("bevestiging") << 3 << ""
                                     << "Bevestiging" << int(QMessageBox::Question);
        QTest::newRow("eigen titel") << 3 << "Let op"
                                     << "Let op" << int(QMessageBox::Question);
    }
    void berichtKop() {
        QFETCH(int, soort);
        QFETCH(QString, titel);
        QFETCH(QString, kop);
        QFETCH(int, icoon);
        // The box is only built, not shown, so its caption, icon and text can be read directly.
        auto box = maakBerichtVenster(QStringLiteral("tekst"), titel, Dialogen::Soort(soort),
                                      Dialogen::knopOk);
        QCOMPARE(box->windowTitle(), kop);
        QCOMPARE(int(box->icon()), icoon);
        QCOMPARE(box->text(), QStringLiteral("tekst"));
    }

    void berichtKnoppen_data() {
        // knoppen is a bit set of Dialogen buttons. escape is the flag stored in the button that
        // Escape activates.
        QTest::addColumn<int>("knoppen");
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<int>("escape");
        using D = Dialogen;
        QTest::newRow("ja nee") << int(D::knopJa | D::knopNee)
                                << QStringList{QStringLiteral("Ja"), QStringLiteral("Nee")}
                                << int(D::knopNee);
        QTest::newRow("ja nee annuleer")
            << int(D::knopJa | D::knopNee | D::knopAnnuleer)
            << QStringList{QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleer")}
            << int(D::knopAnnuleer);
        QTest::newRow("ok") << int(D::knopOk) << QStringList{QStringLiteral("OK")}
                            << int(D::knopOk);
        // Afbreken is labelled "Annuleer" and Negeren "Laat maar". Afbreken is the escape choice.
        QTest::newRow("afbreken opnieuw negeren")
            << int(D::knopAfbreken | D::knopOpnieuw | D::knopNegeren)
            << QStringList{QStringLiteral("Annuleer"), QStringLiteral("Opnieuw"),
                           QStringLiteral("Laat maar")}
            << int(D::knopAfbreken);
        // An empty button set still gets an OK button, which is also the escape button.
        QTest::newRow("geen knoppen: OK")
            << int(D::knopGeen) << QStringList{QStringLiteral("OK")} << int(D::knopOk);
    }
    void berichtKnoppen() {
        QFETCH(int, knoppen);
        QFETCH(QStringList, teksten);
        QFETCH(int, escape);
        auto box = maakBerichtVenster(QStringLiteral("?"), QString(), Dialogen::Soort::bevestiging,
                                      knoppen);
        QStringList gevonden;
        for (QAbstractButton* b : box->buttons())
            gevonden << b->text();
        // Both lists are sorted, so the check does not depend on the order in which the box lists
        // its buttons.
        gevonden.sort();
        teksten.sort();
        QCOMPARE(gevonden, teksten);
        QVERIFY(box->escapeButton());
        // Each button carries its flag in the "knop" property. That is how the escape button is
        // traced back to a Dialogen choice.
        QCOMPARE(box->escapeButton()->property("knop").toInt(), escape);
    }

    void foutMetDetails() {
        // The technical side of a failure is behind the box's "Details" part, not in its text.
        auto box = maakBerichtVenster(
            QStringLiteral("Het bestand C:\\les.kvp kan niet worden bewaard: de schijf is vol."),
            QString(), Dialogen::Soort::fout, Dialogen::knopOk,
            QStringLiteral("No space left on device (errno 28)"));
        QCOMPARE(box->detailedText(), QStringLiteral("No space left on device (errno 28)"));
        QVERIFY(!box->text().contains(QStringLiteral("errno")));
        QCOMPARE(box->windowTitle(), QStringLiteral("Fout"));
        // Without the details argument, the box has no detailed text.
        auto zonder = maakBerichtVenster(QStringLiteral("tekst"), QString(), Dialogen::Soort::fout,
                                         Dialogen::knopOk);
        QVERIFY(zonder->detailedText().isEmpty());
    }

    void invoerVensterInDialoogEenheden() {
        InvoerVenster v(QStringLiteral("Nieuw Item"), QStringLiteral("Geef naam"),
                        QStringLiteral("waarde"));
        // A dialog unit is a quarter of the average width of the 52 letters and an eighth of the
        // line height of the dialog's font, measured here on the font itself.
        const QFontMetrics maat(v.font());
        const int letterbreedte = maat.horizontalAdvance(QStringLiteral(
                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                                  52;
        const int regelhoogte = maat.height();
        QVERIFY(letterbreedte > 0 && regelhoogte > 0);
        QCOMPARE(InvoerVenster::dialoogEenheden(v.font()), QSize(letterbreedte, regelhoogte));
        // Converts dialog units to pixels, rounded to the nearest pixel. For example, with a
        // letter width of 7, x(180) = (1260 + 2) / 4 = 315; with a line height of 13, y(63) = (819
        // + 4) / 8 = 102.
        const auto x = [&](int d) { return (d * letterbreedte + 2) / 4; };
        const auto y = [&](int d) { return (d * regelhoogte + 4) / 8; };
        QCOMPARE(v.windowTitle(), QStringLiteral("Nieuw Item"));
        QCOMPARE(v.size(), QSize(x(180), y(63)));
        auto* label = v.findChild<QLabel*>(QStringLiteral("Prompt"));
        QCOMPARE(label->text(), QStringLiteral("Geef naam"));
        QCOMPARE(label->pos(), QPoint(x(8), y(8)));
        auto* edit = v.findChild<QLineEdit*>(QStringLiteral("Edit"));
        QCOMPARE(edit->pos(), QPoint(x(8), y(19)));
        QCOMPARE(edit->width(), x(164));
        // The field accepts at most 255 characters.
        QCOMPARE(edit->maxLength(), 255);
        QCOMPARE(edit->text(), QStringLiteral("waarde"));
        // The start text is shown already selected, so typing replaces it.
        QCOMPARE(edit->selectedText(), QStringLiteral("waarde"));
        auto* ok = v.findChild<QPushButton*>(QStringLiteral("OK"));
        auto* annuleer = v.findChild<QPushButton*>(QStringLiteral("Annuleer"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(annuleer->text(), QStringLiteral("Annuleer"));
        QVERIFY(ok->isDefault());
        // Both buttons are 50 by 14 units on row 41. OK ends at 38 + 50 = 88, which leaves a gap
        // of 4 units before Annuleer at 92.
        QCOMPARE(ok->geometry(), QRect(x(38), y(41), x(50), y(14)));
        QCOMPARE(annuleer->geometry(), QRect(x(92), y(41), x(50), y(14)));
        edit->setText(QStringLiteral("nieuw"));
        QCOMPARE(v.tekst(), QStringLiteral("nieuw"));
    }

    void langePromptPastInHetVenster() {
        // The update address prompt is wider than the standard box: the box grows, the whole
        // prompt shows, the field takes the width and the buttons stay centred.
        InvoerVenster v(
            QStringLiteral("Update adres"),
            QStringLiteral("www adres (bijvoorbeeld www.mijnschool.nl/kolverpad/updates)"),
            QString());
        auto* label = v.findChild<QLabel*>(QStringLiteral("Prompt"));
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->geometry().right() < v.width());
        auto* edit = v.findChild<QLineEdit*>(QStringLiteral("Edit"));
        // The field's left margin equals its right margin, so it spans the grown window.
        QCOMPARE(edit->x() + edit->width() + edit->x(), v.width());
        auto* ok = v.findChild<QPushButton*>(QStringLiteral("OK"));
        auto* annuleer = v.findChild<QPushButton*>(QStringLiteral("Annuleer"));
        // The button pair's margin on the left and on the right may differ by at most 2 pixels.
        const int links = ok->x(), rechts = v.width() - annuleer->geometry().right() - 1;
        QVERIFY2(qAbs(links - rechts) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(links).arg(rechts)));
    }

    void filters_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QStringList>("qt");
        // A Windows filter is made of "name|pattern" pairs. When the name already ends with the
        // pattern in parentheses, the name is kept as it is.
        QTest::newRow("gids") << "Kolverpadbestand(*.KVP)|*.KVP"
                              << QStringList{QStringLiteral("Kolverpadbestand(*.KVP)")};
        QTest::newRow("twee") << "BMP bestanden|*.BMP|JPEG bestanden|*.JPG"
                              << QStringList{QStringLiteral("BMP bestanden (*.BMP)"),
                                             QStringLiteral("JPEG bestanden (*.JPG)")};
        // Semicolons between patterns become spaces. The name holds the semicolon form, not the
        // converted one, so the converted pattern is appended.
        QTest::newRow("meer patronen")
            << "Word(*.doc;*.txt)|*.doc;*.txt"
            << QStringList{QStringLiteral("Word(*.doc;*.txt) (*.doc *.txt)")};
        // An empty name takes the pattern as its name.
        QTest::newRow("geen naam") << "|*.les" << QStringList{QStringLiteral("*.les (*.les)")};
        // An empty filter string gives no filters at all.
        QTest::newRow("leeg") << "" << QStringList{};
        // "*.*" is every file, also one without a dot in its name.
        QTest::newRow("alle bestanden")
            << "All files(*.*)|*.*|Word(*.doc)|*.doc"
            << QStringList{QStringLiteral("All files(*.*) (*)"), QStringLiteral("Word(*.doc)")};
    }
    void filters() {
        QFETCH(QString, windows);
        QFETCH(QStringList, qt);
        QCOMPARE(naarQtFilter(windows), qt);
    }

    void standaardExtensie_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("verwacht");
        // ".kvp" is added only when the file name itself has no extension.
        QTest::newRow("zonder") << "/tmp/les"
                                << "/tmp/les.kvp";
        // An existing extension is kept in any case, and never doubled.
        QTest::newRow("met") << "/tmp/les.KVP"
                             << "/tmp/les.KVP";
        QTest::newRow("andere") << "/tmp/les.txt"
                                << "/tmp/les.txt";
        // A dot in a folder name does not count as the file's extension.
        QTest::newRow("punt in map") << "/tmp/a.b/les"
                                     << "/tmp/a.b/les.kvp";
    }
    void standaardExtensie() {
        QFETCH(QString, naam);
        QFETCH(QString, verwacht);
        QCOMPARE(metStandaardExtensie(naam, QStringLiteral("kvp")), verwacht);
    }

    void bestandsdialoogBegintBijDeGids() {
        // Not in the program's folder: the folder asked for, else the open guide's, else the
        // user's documents.
        TijdelijkeSchijven schijven;
        // Makes drive C available with a folder les, for the open guide's folder below.
        schijven.maakMap('C', QStringLiteral("les"));
        Dialogen::BestandVraag vraag;
        // An explicit start folder is returned as given. C:\elders was never created.
        vraag.beginMap = QStringLiteral("C:\\elders");
        QCOMPARE(beginMapVan(vraag), std::string("C:\\elders"));
        vraag.beginMap.clear();
        tstartplanning gids;
        gids.gidsMap = "C:\\les\\";
        // huidigeGids points to a local guide and is reset before the test returns, while that
        // guide still exists.
        huidigeGids = &gids;
        QCOMPARE(beginMapVan(vraag), std::string("C:\\les\\"));
        gids.gidsMap.clear();
        const QString documenten =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Compared in Windows path form, falling back to the home folder when there is no
        // documents folder.
        QCOMPARE(beginMapVan(vraag),
                 windowsPath(QDir(documenten).exists() ? documenten : QDir::homePath()));
        huidigeGids = nullptr;
    }

    void lettertypeVanDeGids_data() {
        QTest::addColumn<QString>("actie");
        QTest::newRow("OK zonder wijziging") << QStringLiteral("ok");
        QTest::newRow("kleur gekozen") << QStringLiteral("kleur");
        QTest::newRow("stijl en grootte") << QStringLiteral("stijl");
        QTest::newRow("annuleren") << QStringLiteral("annuleren");
    }
    void lettertypeVanDeGids() {
        QFETCH(QString, actie);
        // The real dialogs are installed so that kiesTlettertype shows a LettertypeVenster for
        // BijModaal to drive.
        VensterDialogen echte;
        Dialogen* vorige = installeerDialogen(&echte);
        // A bold title in a family this computer does not have, in a system colour, given as a
        // cell height.
        tlettertype begin;
        begin.naam = "MS Sans Serif";
        begin.stijl = tlettertype::vet;
        // A positive height is a cell height. The dialog shows it as 11 points, as checked below.
        begin.hoogte = 16;
        QStringList getoond;
        BijModaal<LettertypeVenster> bij([&](LettertypeVenster& v) {
            getoond << v.familie()->currentText() << v.stijl()->currentText()
                    << QString::number(v.punten()->value()) << v.vervanging()->text();
            if (actie == QStringLiteral("kleur"))
                v.kleurKnop()->zetKleur(QColor(0x12, 0x34, 0x56));
            if (actie == QStringLiteral("stijl")) {
                v.stijl()->setCurrentText(QStringLiteral("Cursief"));
                v.punten()->setValue(14);
                v.onderstreept()->setChecked(true);
            }
            if (actie == QStringLiteral("annuleren"))
                v.reject();
            else
                v.accept();
        });
        const std::optional<tlettertype> uit = kiesTlettertype(begin);
        // The previous dialogs are restored before any check, so a failing check cannot leave the
        // real dialogs installed.
        installeerDialogen(vorige);
        QVERIFY(bij.gezien);
        QCOMPARE(getoond.mid(0, 3), (QStringList{QStringLiteral("MS Sans Serif"),
                                                 QStringLiteral("Vet"), QStringLiteral("11")}));
        // A family this computer lacks is named in the replacement label, which begins with "Niet
        // op deze computer".
        QVERIFY2(getoond[3].startsWith(QStringLiteral("Niet op deze computer")),
                 qPrintable(getoond[3]));
        if (actie == QStringLiteral("annuleren")) {
            QVERIFY(!uit);
            return;
        }
        QVERIFY(uit);
        tlettertype verwacht = begin;
        if (actie == QStringLiteral("kleur"))
            verwacht.kleur = 0x563412; // 0x00BBGGRR
        if (actie == QStringLiteral("stijl"))
            verwacht = tlettertype::punten("MS Sans Serif", 14,
                                           tlettertype::schuin | tlettertype::onderstreept);
        QCOMPARE(uit->naam, verwacht.naam);
        QCOMPARE(uit->stijl, verwacht.stijl);
        QCOMPARE(uit->hoogte, verwacht.hoogte);
        QCOMPARE(uit->kleur, verwacht.kleur);
        // OK without changes returns the start font exactly, keeping the cell height 16 rather
        // than one derived from the 11 points shown.
        if (actie == QStringLiteral("ok"))
            QVERIFY(*uit == begin);
    }

    void informatie() {
        TAboutBox info;
        QCOMPARE(info.windowTitle(), QStringLiteral("Informatie"));
        QStringList teksten;
        for (QLabel* l : info.findChildren<QLabel*>())
            teksten << l->text();
        QVERIFY(teksten.contains(QStringLiteral("Kolverpad")));
        QVERIFY(teksten.contains(QStringLiteral("Versie 2004-2")));
        // The program icon label must hold a pixmap.
        QVERIFY(!info.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
        // The close button's text includes the & that marks its shortcut letter.
        QCOMPARE(info.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(),
                 QStringLiteral("&Sluiten"));
    }
};

QTEST_MAIN(TstVensterdialogen)
#include "tst_vensterdialogen.moc"
