// "Titels en Vormgeving": filled from the guide and written back on OK only; the working copies
// of the four picture slots; the "Verwijder" buttons; the colour, font and picture buttons; the
// update location without spaces; the controls each restriction flag governs.

#include "support/modaaldialoog.h"
#include "support/scriptdialogen.h"

#include "core/stroom.h"
#include "platform/datumtijd.h"
#include "ui/look/analoogklok.h"
#include "ui/look/tform2.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

// Fills a solid image of the given size with one colour and returns whatever QImage::save wrote
// for the named Qt format. The result is the exact content of a guide picture field or of a file
// offered to a dialog.
QByteArray plaatjeBytes(QSize maat, const char* formaat, QColor kleur = Qt::red) {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, formaat);
    return uit;
}

// Looks a control up by object name and type. A missing name or a control of another type makes
// findChild return null, and qFatal then stops the whole run at once rather than letting a later
// line dereference null.
template <typename T = QWidget> T* kind(QWidget& ouder, const char* naam) {
    T* w = ouder.findChild<T*>(QLatin1String(naam));
    if (!w)
        qFatal("no control %s", naam);
    return w;
}

// Fails through kind when the name is not a QPushButton, so a renamed button stops the test
// instead of silently clicking nothing.
void klik(QWidget& ouder, const char* naam) {
    kind<QPushButton>(ouder, naam)->click();
}

/// A guide with a left bitmap, a right JPEG and a background in both forms.
std::unique_ptr<tstartplanning> gidsMetBeelden() {
    // The middle slot is left empty and each side holds only one of its two forms, so a round trip
    // must keep the empty fields empty as well as the filled ones.
    auto g = std::make_unique<tstartplanning>();
    g->beeldLinksBmp = tbitmap{plaatjeBytes({188, 111}, "BMP")};
    g->beeldRechtsJpg = tjpegplaatje{plaatjeBytes({188, 111}, "JPG", Qt::green)};
    g->achtergrondBmp = tbitmap{plaatjeBytes({64, 48}, "BMP", Qt::yellow)};
    g->achtergrondJpg = tjpegplaatje{plaatjeBytes({64, 48}, "JPG", Qt::cyan)};
    // A fractional value: the picker shows only its date, yet OK without changes must hand back
    // this exact number.
    g->geldigTot = 47123.3725;
    return g;
}

// Snapshot of all eight optional picture fields, so a whole picture state is compared with one
// defaulted ==. An empty slot compares equal only to an empty slot.
struct Beeldvelden {
    std::optional<tbitmap> lb, mb, rb, ab;
    std::optional<tjpegplaatje> lj, mj, rj, aj;
    explicit Beeldvelden(const tstartplanning& g)
        : lb(g.beeldLinksBmp), mb(g.beeldMiddenBmp), rb(g.beeldRechtsBmp), ab(g.achtergrondBmp),
          lj(g.beeldLinksJpg), mj(g.beeldMiddenJpg), rj(g.beeldRechtsJpg), aj(g.achtergrondJpg) {}
    bool operator==(const Beeldvelden&) const = default;
};

} // namespace

// Each test builds its own TForm2. map_ is the temporary folder shared by all tests for picture
// files that scripted file dialogs return.
class TstTform2 : public QObject {
    Q_OBJECT
    QTemporaryDir map_;

    // Writes the bytes under naam in the temporary folder and returns the full path, which is the
    // answer given to a scripted file dialog. A failed or short write stops the run. The same name
    // written twice overwrites the file.
    QString schrijf(const QString& naam, const QByteArray& bytes) {
        const QString pad = map_.filePath(naam);
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(pad));
        return pad;
    }

private slots:
    void opbouw() {
        TForm2 d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Titels en Vormgeving"));
        auto* a = kind<QTabWidget>(d, "A");
        QCOMPARE(a->count(), 2);
        QCOMPARE(a->tabText(0), QStringLiteral("KOP"));
        QCOMPARE(a->tabText(1), QStringLiteral("ITEMS"));
        // The ITEMS tab, not KOP, is the one open when the dialog starts.
        QCOMPARE(a->currentIndex(), 1);
        // Button captions carry an explicit line break between their two words.
        QCOMPARE(kind<QPushButton>(d, "BitBtn2")->text(), QStringLiteral("Kleur\nkop"));
        QCOMPARE(kind<QPushButton>(d, "BitBtn8")->text(), QStringLiteral("Kleur\nsecondenwijzer"));
        QCOMPARE(kind<QPushButton>(d, "SpeedButton7")->text(), QStringLiteral("Beeld\nMidden"));
        QCOMPARE(kind<QPushButton>(d, "BitBtn5")->text(),
                 QStringLiteral("Achtergrond\nBMP of JPEG"));
        QCOMPARE(kind<QPushButton>(d, "Button3")->text(), QStringLiteral("Verwijder Rechts"));
        QCOMPARE(kind<QCheckBox>(d, "CheckBox1")->text(),
                 QStringLiteral("Teksten centreren in kop"));
        QCOMPARE(kind<QCheckBox>(d, "CheckBox2")->text(), QStringLiteral("Toon klok"));
    }

    // OK with nothing touched writes the guide's own values back (marking it changed); every
    // control shows what it edits.
    void vullenEnOngewijzigdTerug() {
        auto g = gidsMetBeelden();
        // A single byte 0xE9 in the guide's string must show as é in Edit2, so the guide's text is
        // read as Latin-1.
        g->kopRegel2 = "tweede \xE9";
        g->kopCentreren = false;
        g->toonKlok = false;
        g->updateAdres = "http://school.nl/kvp";
        // fontBoom gets a colour unlike the default, so the fontBoom comparison after OK shows
        // that the font came back untouched.
        g->fontBoom.kleur = 0x80000008;
        TForm2 d;
        d.vulUit(*g);
        QCOMPARE(kind<QLineEdit>(d, "Edit2")->text(), QStringLiteral("tweede \u00e9"));
        // Edit4 was not set above, so it shows the header title a default tstartplanning carries.
        QCOMPARE(kind<QLineEdit>(d, "Edit4")->text(), QStringLiteral("KOP Hoofdtitel"));
        QCOMPARE(kind<QLineEdit>(d, "Edit5")->text(), QStringLiteral("http://school.nl/kvp"));
        QVERIFY(!kind<QCheckBox>(d, "CheckBox1")->isChecked());
        QVERIFY(!kind<QCheckBox>(d, "CheckBox2")->isChecked());
        QCOMPARE(kind<QDateTimeEdit>(d, "DateTimePicker1")->date(),
                 vanDatumTijd(g->geldigTot).date());
        QCOMPARE(d.klok()->wijzerplaat(), QColor(0, 255, 255)); // kopKleur 0xFFFF00 is BGR
        QCOMPARE(d.klok()->uurwijzer(), QColor(255, 0, 0));

        // A fresh guide with only the restriction flags copied from g. Every field compared below
        // must then come from the dialog's controls and working copies, not from values already
        // present in the target.
        tstartplanning terug;
        terug.rechten = g->rechten;
        d.schrijfTerug(terug);
        QVERIFY(terug.gewijzigd);
        QCOMPARE(terug.kopRegel2, g->kopRegel2);
        QCOMPARE(terug.kopCentreren, false);
        QCOMPARE(terug.toonKlok, false);
        QCOMPARE(terug.updateAdres, g->updateAdres);
        QCOMPARE(terug.geldigTot, g->geldigTot);
        QVERIFY(terug.fontBoom == g->fontBoom);
        // The pictures come back as well, including the slots and forms that were empty.
        QVERIFY(Beeldvelden(terug) == Beeldvelden(*g));
    }

    // Annuleren keeps the guide's pictures although slots were emptied and filled; OK takes the
    // working copies over.
    void annulerenEnOk_data() {
        QTest::addColumn<bool>("ok");
        // One row per closing button. annulerenEnOk clicks "OK" or "Annuleren" according to this
        // column.
        QTest::newRow("Annuleren") << false;
        QTest::newRow("OK") << true;
    }

    void annulerenEnOk() {
        QFETCH(bool, ok);
        auto g = gidsMetBeelden();
        const Beeldvelden voor(*g);
        // Magenta 30 by 30 JPEG. OK must store these exact bytes in the middle slot's JPEG field.
        const QByteArray midden = plaatjeBytes({30, 30}, "JPG", Qt::magenta);
        // Scripted answers are used in order by the dialogs that ask. The middle picture button
        // asks first and gets midden.jpg; the second left-picture button gets links.png. The
        // Verwijder buttons ask nothing, hence the two questions checked below.
        ScriptDialogen antwoorden;
        antwoorden.antwoord(schrijf(QStringLiteral("midden.jpg"), midden));
        antwoorden.antwoord(schrijf(QStringLiteral("links.png"), plaatjeBytes({20, 10}, "PNG")));
        TForm2 d;
        // The callback drives the TForm2 that bewerkVormgeving shows. gezien confirms it was
        // reached.
        BijModaal<TForm2> bij([&](TForm2& f) {
            klik(f, "Button1");      // Verwijder Links
            klik(f, "SpeedButton7"); // Beeld Midden
            klik(f, "Button4");      // Verwijder (background)
            klik(f, "BitBtn1");      // Beeld Links again, from a PNG
            klik(f, "Button3");      // Verwijder Rechts
            klik(f, ok ? "OK" : "Annuleren");
        });
        // bewerkVormgeving reports true only when the dialog was closed with OK.
        QCOMPARE(bewerkVormgeving(d, *g), ok);
        QVERIFY(bij.gezien);
        QCOMPARE(antwoorden.vragen.size(), 2);
        if (!ok) {
            // After Annuleren, every picture field is as before and gewijzigd stays false,
            // although the working copies were emptied and refilled.
            QVERIFY(Beeldvelden(*g) == voor);
            QVERIFY(!g->gewijzigd);
            return;
        }
        QVERIFY(g->gewijzigd);
        // The PNG became the left BMP and the left JPEG stays empty. The 20 by 10 size proves it
        // is the new file, not the guide's 188 by 111 bitmap.
        QVERIFY(g->beeldLinksBmp && !g->beeldLinksJpg);
        QCOMPARE(QImage::fromData(g->beeldLinksBmp->bytes, "BMP").size(), QSize(20, 10));
        // A JPEG chosen for a slot fills only its JPEG field. The slot's BMP field stays empty.
        QVERIFY(!g->beeldMiddenBmp);
        QVERIFY(g->beeldMiddenJpg);
        QCOMPARE(g->beeldMiddenJpg->bytes, midden);
        // Verwijder empties both forms of a slot. The background had both a BMP and a JPEG.
        QVERIFY(!g->beeldRechtsBmp && !g->beeldRechtsJpg);
        QVERIFY(!g->achtergrondBmp && !g->achtergrondJpg);
    }

    void adresZonderSpaties_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("bewaard");
        // Spaces are removed everywhere in the address, not only trimmed at the ends.
        QTest::newRow("inside and around") << QStringLiteral(" http://www.school.nl/ kol ver pad/ ")
                                           << QStringLiteral("http://www.school.nl/kolverpad/");
        // An address of only spaces is stored empty.
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
        QTest::newRow("none") << QStringLiteral("www.a.nl/b") << QStringLiteral("www.a.nl/b");
    }

    void adresZonderSpaties() {
        QFETCH(QString, getypt);
        QFETCH(QString, bewaard);
        // A default guide, so only the typed address differs from what vulUit showed.
        tstartplanning g;
        TForm2 d;
        d.vulUit(g);
        kind<QLineEdit>(d, "Edit5")->setText(getypt);
        d.schrijfTerug(g);
        // updateAdres is a byte string, read back as Latin-1 to compare with the expected QString.
        QCOMPARE(QString::fromLatin1(g.updateAdres), bewaard);
    }

    // Each "Verwijder" button shows exactly while its slot holds a picture.
    void verwijderKnoppen() {
        auto g = gidsMetBeelden();
        TForm2 d;
        d.vulUit(*g);
        // Shown and exposed first, so isHidden reports only the buttons the dialog hid itself and
        // not children of a window that was never shown.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // One digit per slot, in the order left, middle, right and background (Button1 to
        // Button4); '1' means the Verwijder button is visible.
        const auto zichtbaar = [&] {
            QString s;
            for (const char* n : {"Button1", "Button2", "Button3", "Button4"})
                s += kind(d, n)->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
            return s;
        };
        // The left, right and background slots hold pictures; the middle is empty, so Button2 is
        // hidden.
        QCOMPARE(zichtbaar(), QStringLiteral("1011"));
        klik(d, "Button4");
        // Removing the background hides its own button at once and leaves the other three as they
        // were.
        QCOMPARE(zichtbaar(), QStringLiteral("1010"));
        ScriptDialogen antwoorden;
        antwoorden.antwoord(schrijf(QStringLiteral("m.bmp"), plaatjeBytes({8, 8}, "BMP")));
        klik(d, "SpeedButton7");
        // Loading a BMP into the empty middle slot shows its Verwijder button.
        QCOMPARE(zichtbaar(), QStringLiteral("1110"));
        d.hide();
        tstartplanning leeg;
        // Refilling from an empty guide must hide all four buttons; vulUit resets the visibility
        // as well as the values.
        d.vulUit(leeg);
        d.show();
        QCOMPARE(zichtbaar(), QStringLiteral("0000"));
    }

    // A picture file that cannot be read is reported; the slot keeps its working copy.
    void onleesbaarBeeldLaatWerkkopie() {
        auto g = gidsMetBeelden();
        TForm2 d;
        d.vulUit(*g);
        ScriptDialogen antwoorden;
        antwoorden.antwoord(
            schrijf(QStringLiteral("kapot.jpg"), plaatjeBytes({40, 40}, "JPG").left(30)));
        klik(d, "BitBtn1");
        // Exactly one message reports the unreadable file.
        QCOMPARE(antwoorden.berichten().size(), 1);
        QVERIFY(d.werkkopie(TForm2::links).bmp);
        // The left working copy still holds the guide's bitmap bytes unchanged.
        QCOMPARE(d.werkkopie(TForm2::links).bmp->bytes, g->beeldLinksBmp->bytes);
    }

    // Colour and font buttons edit their value; a cancelled dialog changes nothing.
    void kleurEnFont() {
        tstartplanning g;
        TForm2 d;
        d.vulUit(g);
        ScriptDialogen antwoorden;
        // Answers are used in the order the four buttons are clicked below: header colour, title
        // background colour, hour hand, then the font of the second header line.
        antwoorden.antwoord(QColor(10, 20, 30)); // Kleur kop
        antwoorden.antwoord(QVariant());         // Achtergrond kleur of the titles: cancelled
        antwoorden.antwoord(QColor(1, 2, 3));    // hour hand
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(20);
        f.setItalic(true);
        antwoorden.antwoord(f); // font of the second header line
        klik(d, "BitBtn2");
        klik(d, "BitBtn4");
        klik(d, "BitBtn6");
        klik(d, "SpeedButton2");
        QCOMPARE(antwoorden.vragen.size(), 4);
        QCOMPARE(antwoorden.vragen[0].tekst, QStringLiteral("#00ffff")); // preset: header colour
        // The clock preview follows a chosen colour at once: the header colour sets its face, the
        // hour hand colour its hour hand.
        QCOMPARE(d.klok()->wijzerplaat(), QColor(10, 20, 30));
        QCOMPARE(d.klok()->uurwijzer(), QColor(1, 2, 3));
        // Kept before the write-back, so the cancelled colour dialog can be shown to have left the
        // default untouched.
        const tkleur titelKleur = g.titelKleur;
        d.schrijfTerug(g);
        // Stored with red in the low byte: red 10 = 0x0A, green 20 = 0x14 and blue 30 = 0x1E give
        // 0x1E140A.
        QCOMPARE(g.kopKleur, tkleur(0x1E140A));
        QCOMPARE(g.titelKleur, titelKleur);
        // QColor(1, 2, 3) is stored the same way: 0x030201.
        QCOMPARE(g.kleurUurwijzer, tkleur(0x030201));
        QCOMPARE(g.fontRegel2.naam, std::string("Liberation Serif"));
        // A font chosen in pixels is stored as a negative height: 20 pixels becomes -20.
        QCOMPARE(g.fontRegel2.hoogte, -20);
        QCOMPARE(g.fontRegel2.stijl, std::int32_t(tlettertype::schuin));
        QCOMPARE(g.fontRegel2.kleur, clWindowText); // the colour was not changed
        // Editing the second line's font leaves the first line's font at its default.
        QVERIFY(g.fontRegel1 == tstartplanning().fontRegel1);
    }

    // Each flag cleared in turn disables exactly the controls it governs; all set enables all.
    void rechten_data() {
        QTest::addColumn<int>("index");
        // The names in uit must be listed in sorted order, because rechten compares them as one
        // joined string with its own sorted list.
        QTest::addColumn<QStringList>("uit");
        const auto rij = [](int i, std::initializer_list<const char*> namen) {
            QStringList lijst;
            for (const char* n : namen)
                lijst << QLatin1String(n);
            QTest::addRow("flag %d", i) << i << lijst;
        };
        // Flag 0 governs the picture buttons for the left, middle and right slots with their
        // Verwijder buttons, the clock checkbox and the clock colour buttons.
        rij(0, {"BitBtn1", "BitBtn6", "BitBtn7", "BitBtn8", "Button1", "Button2", "Button3",
                "CheckBox2", "SpeedButton7", "SpeedButton8"});
        rij(1, {"BitBtn2", "CheckBox1", "SpeedButton1", "SpeedButton2", "SpeedButton3"});
        rij(2, {"Edit1", "Edit2", "Edit6"});
        rij(3, {"Edit5"});
        rij(4, {"BitBtn3", "BitBtn4", "SpeedButton4", "SpeedButton5", "SpeedButton9"});
        rij(5, {"Edit3", "Edit4"});
        rij(6, {"BitBtn5", "Button4"});
        rij(7, {"SpeedButton6"});
        // Flags 8 to 16 govern none of this dialog's controls.
        for (int i = 8; i < 17; ++i)
            rij(i, {});
    }

    void rechten() {
        QFETCH(int, index);
        QFETCH(QStringList, uit);
        TForm2 d;
        // The array holds all 17 flags that verwerkrechten takes.
        std::array<bool, 17> r;
        r.fill(false);
        d.verwerkrechten(r); // everything off first: the next call must switch back on
        r.fill(true);
        // All flags on except the one under test.
        r[std::size_t(index)] = false;
        d.verwerkrechten(r);
        QStringList gezien;
        // Collects every disabled control that has a name. Unnamed widgets are skipped, as are
        // children of a QTabBar, such as its scroll buttons, whose enabled state Qt sets itself.
        for (QWidget* w : d.findChildren<QWidget*>())
            if (!w->isEnabled() && !w->objectName().isEmpty() &&
                !qobject_cast<QTabBar*>(w->parentWidget()))
                gezien << w->objectName();
        gezien.sort();
        QCOMPARE(gezien.join(QLatin1Char(' ')), uit.join(QLatin1Char(' ')));
        // No flag governs the date picker. It stays enabled in every row.
        QVERIFY(kind(d, "DateTimePicker1")->isEnabled());
    }
};

QTEST_MAIN(TstTform2)
#include "tst_tform2.moc"
