// The restrictions: the dialog that edits the flags ("Beperking wijzigingsmogelijkheden").

#include "support/modaaldialoog.h"
#include "support/scriptdialogen.h"

#include "ui/main/trechtenform.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

// Each test builds a fresh Trechtenform and drives it through prepareform, then FormClose, on a
// 17-element flag array, although the dialog has only 14 boxes.
class TstRechten : public QObject {
    Q_OBJECT

private slots:
    void vakjes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        const auto rij = [](int i, const char* naam, const char* tekst) {
            QTest::addRow("%d", i) << i << QString::fromLatin1(naam) << QString::fromLatin1(tekst);
        };
        // Flag indexes do not follow the object names' numbering: index 8 is CheckBox11, and 11 to
        // 13 are CheckBox13, CheckBox14 and CheckBox12.
        rij(0, "checkbox1", "Plaatjes kop en klok");
        rij(1, "checkbox2", "Layout titels kop");
        rij(2, "checkbox3", "Titels");
        rij(3, "checkbox4", "www adres");
        rij(4, "CheckBox5", "Lay-out titels");
        rij(5, "CheckBox6", "Titels items");
        rij(6, "CheckBox7", "Achtergrond");
        rij(7, "CheckBox8", "Layout items");
        rij(8, "CheckBox11", "Positie lijst en item tekst");
        rij(9, "CheckBox9", "Items");
        rij(10, "CheckBox10", "Vanuit andere kolverpaden kopieren");
        rij(11, "CheckBox13", "Bestanden wijzigen");
        rij(12, "CheckBox14", "Item teksten");
        rij(13, "CheckBox12", "Gebruik andere kolverpaden");
    }

    // Each box shows its own flag and, on OK, writes only that flag.
    void vakjes() {
        QFETCH(int, index);
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        Trechtenform f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Beperking wijzigingsmogelijkheden"));
        auto* box = f.findChild<QCheckBox*>(naam);
        QVERIFY(box);
        QCOMPARE(box->text(), tekst);
        QCOMPARE(f.vakje(index), box);

        std::array<bool, 17> rechten;
        rechten.fill(true);
        // Clearing one flag while all others are set shows that prepareform maps index to exactly
        // this box and no other.
        rechten[std::size_t(index)] = false;
        f.prepareform(rechten);
        QVERIFY(!box->isChecked());
        QCOMPARE(f.findChildren<QCheckBox*>().size(), 14);
        for (QCheckBox* b : f.findChildren<QCheckBox*>())
            QCOMPARE(b->isChecked(), b != box);

        // The array is refilled with true so that any flag FormClose writes as false can only come
        // from the box unchecked here.
        rechten.fill(true);
        box->setChecked(false);
        // done sets the Accepted result without running exec, which is the state FormClose reads.
        f.done(QDialog::Accepted);
        f.FormClose(rechten);
        for (int i = 0; i < 17; ++i)
            QCOMPARE(rechten[std::size_t(i)], i != index);
    }

    // Annuleren writes nothing; OK never touches indexes 14 to 16.
    void annulerenEnOngebruikteVlaggen() {
        Trechtenform f;
        std::array<bool, 17> rechten;
        rechten.fill(false);
        // Only index 15 is set, so an OK that wrote the unused indexes 14 to 16 would show up in
        // either direction.
        rechten[15] = true;
        f.prepareform(rechten);
        for (QCheckBox* b : f.findChildren<QCheckBox*>())
            b->setChecked(true);
        BijModaal<Trechtenform> annuleer([](Trechtenform& d) {
            d.findChild<QPushButton*>(QStringLiteral("Annuleren"))->click();
        });
        QCOMPARE(f.exec(), int(QDialog::Rejected));
        f.FormClose(rechten);
        // All 14 boxes were checked, yet the count stays at 1 (index 15), so a rejected dialog
        // copied nothing back.
        QCOMPARE(std::count(rechten.begin(), rechten.end(), true), 1);

        BijModaal<Trechtenform> ok([](Trechtenform& d) {
            QVERIFY(d.findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());
            d.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        QCOMPARE(f.exec(), int(QDialog::Accepted));
        f.FormClose(rechten);
        for (int i = 0; i < 14; ++i)
            QVERIFY(rechten[std::size_t(i)]);
        // Indexes 14 and 16 stay false and 15 stays true.
        QVERIFY(!rechten[14] && rechten[15] && !rechten[16]);
    }
};

QTEST_MAIN(TstRechten)
#include "tst_rechten.moc"
