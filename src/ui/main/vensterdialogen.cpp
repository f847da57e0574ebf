/*
 * Builds the program's dialogs from Qt widgets: an input box laid out in the platform's dialog
 * units, Windows-style file filters turned into Qt's form, message boxes assembled from button
 * flags, file, folder, colour, font and date pickers, and a progress window that runs long work on
 * a worker thread. The VensterDialogen methods each set up one dialog, run it modally and hand
 * back its answer; the pickers give std::nullopt when it is cancelled. Paths leave through
 * hostPath and come back through windowsPath and fromAnsi, so callers keep seeing Windows-style
 * paths. berichtVenster and foutMelding share maakBerichtVenster, which tags each button with its
 * flag in a "knop" property.
 */
#include "ui/main/vensterdialogen.h"

#include "core/tstartplanning.h"

#include "platform/ansi.h"
#include "platform/paden.h"
#include "ui/main/hulpvenster.h"
#include "ui/main/lettertypevenster.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>

namespace kvp {

// ---- input box ----------------------------------------------------------------------------------

QSize InvoerVenster::dialoogEenheden(const QFont& font) {
    // The average width of the 52 letters, as the platform's dialog units are defined.
    const QFontMetrics fm(font);
    // The advance of all 52 letters is divided by 52 below; an advance of 312 pixels gives a base
    // width of 6, and the font's height is the base height.
    const int breedte = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {breedte / 52, fm.height()};
}

namespace {

/// a * b / c rounded to the nearest integer, as the platform's MulDiv.
int mulDiv(int a, int b, int c) {
    // The product is taken in 64 bits so that large coordinates times a base unit cannot overflow
    // int before the division.
    const long long t = static_cast<long long>(a) * b;
    // Rounds half away from zero: mulDiv(7, 6, 4) is (42 + 2) / 4 = 11 for 10.5, and mulDiv(-7, 6,
    // 4) is (-42 - 2) / 4 = -11.
    return static_cast<int>((t >= 0 ? t + c / 2 : t - c / 2) / c);
}

} // namespace

InvoerVenster::InvoerVenster(const QString& titel, const QString& prompt, const QString& waarde,
                             QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("InvoerVenster"));
    setWindowTitle(titel);
    const QSize du = dialoogEenheden(font());
    // Four horizontal units make one average character width and eight vertical units one line
    // height; with a base width of 6, x(180) is 270 pixels.
    const auto x = [&](int d) { return mulDiv(d, du.width(), 4); };
    const auto y = [&](int d) { return mulDiv(d, du.height(), 8); };

    prompt_ = new QLabel(prompt, this);
    prompt_->setObjectName(QStringLiteral("Prompt"));
    prompt_->move(x(8), y(8));
    prompt_->adjustSize();
    // A prompt longer than the box widens it (up to the screen), so it shows whole.
    int breedte = x(180);
    // The upper bound is never below the lower one, so the clamp is well formed; a prompt of 400
    // pixels with x(16) = 24 gives 424, capped at nine tenths of the screen's usable width.
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        breedte = std::clamp(prompt_->width() + x(16), breedte,
                             std::max(breedte, scherm->availableGeometry().width() * 9 / 10));
    // The extra width over the standard 180 units (424 - 270 = 154 in the example) lengthens the
    // edit field, and half of it moves both buttons so they stay centred.
    const int extra = breedte - x(180);

    invoer_ = new QLineEdit(this);
    invoer_->setObjectName(QStringLiteral("Edit"));
    invoer_->setMaxLength(255);
    invoer_->setText(waarde);
    invoer_->selectAll();
    invoer_->setGeometry(x(8), y(19), x(164) + extra, invoer_->sizeHint().height());

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    ok_->setGeometry(x(38) + extra / 2, y(41), x(50), y(14));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    annuleer_ = new QPushButton(QStringLiteral("Annuleer"), this);
    annuleer_->setObjectName(QStringLiteral("Annuleer"));
    annuleer_->setGeometry(x(92) + extra / 2, y(41), x(50), y(14));
    connect(annuleer_, &QPushButton::clicked, this, &QDialog::reject);

    // The height is always 63 units; only the width follows the prompt.
    setFixedSize(breedte, y(63));
    if (const QScreen* scherm = QGuiApplication::primaryScreen()) {
        const QRect s = scherm->availableGeometry();
        // Centres the box on the primary screen's usable area, not on its parent window.
        move(s.center() - rect().center());
    }
    invoer_->setFocus();
}

QString InvoerVenster::tekst() const {
    return invoer_->text();
}

// ---- file filters
// ---------------------------------------------------------------------------------

QStringList naarQtFilter(const QString& windowsFilter) {
    QStringList uit;
    const QStringList delen = windowsFilter.split(QLatin1Char('|'));
    // Parts come in name and pattern pairs; a trailing part without a partner is dropped. "Gidsen
    // (*.kvp)|*.kvp|Alle|*.*" gives "Gidsen (*.kvp)" kept as it is and "Alle (*)".
    for (int i = 0; i + 1 < delen.size(); i += 2) {
        const QString naam = delen[i].trimmed();
        QStringList patronen = delen[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patronen) {
            p = p.trimmed();
            // On Windows "*.*" matches every name; here it would hide names without a dot.
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        const QString lijst = patronen.join(QLatin1Char(' '));
        // Qt takes the patterns from the last bracketed part of the entry.
        uit << (naam.endsWith(QLatin1Char(')')) &&
                        naam.contains(QLatin1Char('(') + lijst + QLatin1Char(')'))
                    ? naam
                    : QStringLiteral("%1 (%2)").arg(naam.isEmpty() ? lijst : naam, lijst));
    }
    // A filter with no '|' forms no pair and is passed on whole as a single Qt filter.
    if (uit.isEmpty() && !windowsFilter.isEmpty())
        uit << windowsFilter;
    return uit;
}

QString metStandaardExtensie(const QString& naam, const QString& extensie) {
    // An empty name or extension comes back unchanged.
    if (naam.isEmpty() || extensie.isEmpty())
        return naam;
    const QFileInfo info(naam);
    // Only a name without any suffix is extended: "gids" with "kvp" becomes "gids.kvp", while
    // "gids.txt" stays.
    if (!info.suffix().isEmpty())
        return naam;
    return naam + QLatin1Char('.') + extensie;
}

// ---- message box
// ----------------------------------------------------------------------------------

std::unique_ptr<QMessageBox> maakBerichtVenster(const QString& tekst, const QString& titel,
                                                Dialogen::Soort soort, int knoppen,
                                                const QString& details) {
    using S = Dialogen::Soort;
    // Each kind gets its icon and, when no title is given, a default title naming the kind.
    auto box = std::make_unique<QMessageBox>();
    box->setObjectName(QStringLiteral("berichtVenster"));
    QString kop = titel;
    switch (soort) {
    case S::waarschuwing:
        box->setIcon(QMessageBox::Warning);
        if (kop.isEmpty())
            kop = QStringLiteral("Waarschuwing");
        break;
    case S::fout:
        box->setIcon(QMessageBox::Critical);
        if (kop.isEmpty())
            kop = QStringLiteral("Fout");
        break;
    case S::informatie:
        box->setIcon(QMessageBox::Information);
        if (kop.isEmpty())
            kop = QStringLiteral("Informatie");
        break;
    case S::bevestiging:
        box->setIcon(QMessageBox::Question);
        if (kop.isEmpty())
            kop = QStringLiteral("Bevestiging");
        break;
    }
    box->setWindowTitle(kop);
    box->setText(tekst);
    if (!details.isEmpty())
        box->setDetailedText(details);

    struct Knopsoort {
        int knop;
        const char* tekst;
        QMessageBox::ButtonRole rol;
    };
    // In the platform's order; Qt places them by role.
    static const Knopsoort soorten[] = {
        {Dialogen::knopJa, "Ja", QMessageBox::YesRole},
        {Dialogen::knopNee, "Nee", QMessageBox::NoRole},
        {Dialogen::knopOk, "OK", QMessageBox::AcceptRole},
        {Dialogen::knopAnnuleer, "Annuleer", QMessageBox::RejectRole},
        {Dialogen::knopAfbreken, "Annuleer", QMessageBox::RejectRole},
        {Dialogen::knopOpnieuw, "Opnieuw", QMessageBox::AcceptRole},
        {Dialogen::knopNegeren, "Laat maar", QMessageBox::AcceptRole},
    };
    // A request for no buttons still gets an OK button, so the box can always be answered.
    if (knoppen == Dialogen::knopGeen)
        knoppen = Dialogen::knopOk;
    QPushButton* eerste = nullptr;
    QPushButton* escape = nullptr;
    // Buttons are added in the table's order and the first one added becomes the default button.
    for (const Knopsoort& k : soorten) {
        if (!(knoppen & k.knop))
            continue;
        QPushButton* b = box->addButton(QLatin1String(k.tekst), k.rol);
        b->setProperty("knop", k.knop);
        if (!eerste)
            eerste = b;
        // Annuleer always becomes the escape button; Afbreken does so only if no escape button was
        // set before it, and since Annuleer comes first in the table it wins when both are asked
        // for.
        if (k.knop == Dialogen::knopAnnuleer || (!escape && k.knop == Dialogen::knopAfbreken))
            escape = b;
    }
    if (!escape) {
        // Without a cancel button, closing the box answers "Nee", or the only button there is.
        for (QAbstractButton* b : box->buttons())
            if (b->property("knop").toInt() == Dialogen::knopNee)
                escape = static_cast<QPushButton*>(b);
        // With no cancel and no Nee button, Escape is bound only when exactly one button exists;
        // otherwise Escape has no button to press.
        if (!escape && box->buttons().size() == 1)
            escape = eerste;
    }
    box->setDefaultButton(eerste);
    if (escape)
        box->setEscapeButton(escape);
    return box;
}

int VensterDialogen::berichtVenster(const QString& tekst, const QString& titel, Soort soort,
                                    int knoppen) {
    auto box = maakBerichtVenster(tekst, titel, soort, knoppen);
    box->exec();
    const QAbstractButton* gekozen = box->clickedButton();
    // The flag of the pressed button is read back from its "knop" property; when the box closed
    // without a pressed button the answer is knopAnnuleer.
    return gekozen ? gekozen->property("knop").toInt() : int(knopAnnuleer);
}

void VensterDialogen::foutMelding(const QString& tekst, const QString& details) {
    // Error messages always get the default error title and a single OK button, with the details
    // in the expandable part when given.
    maakBerichtVenster(tekst, QString(), Soort::fout, knopOk, details)->exec();
}

// Titled with the application's name and using a standard button, so its buttons carry no "knop"
// flag and nothing is returned.
void VensterDialogen::eenvoudigBericht(const QString& tekst) {
    QMessageBox box;
    box.setWindowTitle(QApplication::applicationName());
    box.setText(tekst);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// waarde is changed only when the box is accepted; on cancel the caller keeps its old value and
// gets false.
bool VensterDialogen::invoerVenster(const QString& titel, const QString& prompt, QString& waarde) {
    InvoerVenster venster(titel, prompt, waarde, QApplication::activeWindow());
    if (venster.exec() != QDialog::Accepted)
        return false;
    waarde = venster.tekst();
    return true;
}

// ---- file, colour, font and date dialogs
// ----------------------------------------------------------

std::string beginMapVan(const Dialogen::BestandVraag& vraag) {
    // The start folder is tried in order: the folder the caller asked for, the open guide's folder
    // if it exists on disk, the user's documents folder, and the home folder.
    if (!vraag.beginMap.isEmpty())
        return toAnsi(vraag.beginMap);
    // Not the program's own folder: the open guide's folder, else the user's documents.
    if (huidigeGids && !huidigeGids->gidsMap.empty() && directoryExists(huidigeGids->gidsMap))
        return huidigeGids->gidsMap;
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return windowsPath(QDir(documenten).exists() ? documenten : QDir::homePath());
}

std::optional<QString> VensterDialogen::bestandsDialoog(const BestandVraag& vraag, bool bewaren) {
    QFileDialog dlg(QApplication::activeWindow(), vraag.titel);
    dlg.setAcceptMode(bewaren ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(bewaren ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = naarQtFilter(vraag.filter);
    if (!filters.isEmpty())
        dlg.setNameFilters(filters);
    if (!vraag.standaardExtensie.isEmpty())
        dlg.setDefaultSuffix(vraag.standaardExtensie);

    // When hostPath gives an empty path the dialog keeps its own start folder.
    const QString beginHost = hostPath(beginMapVan(vraag));
    if (!beginHost.isEmpty())
        dlg.setDirectory(beginHost);
    if (!vraag.voorgesteldeNaam.isEmpty()) {
        const std::string naam = toAnsi(vraag.voorgesteldeNaam);
        // A suggested name with a folder part is converted to a host path; a bare file name is
        // selected as it is, inside the start folder.
        if (!extractFilePath(naam).empty()) {
            const QString host = hostPath(naam);
            if (!host.isEmpty())
                dlg.selectFile(host);
        } else {
            dlg.selectFile(vraag.voorgesteldeNaam);
        }
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first chosen file counts; the standard extension is added to a name without a
    // suffix before the path goes back to Windows form.
    const QString gekozen =
        metStandaardExtensie(dlg.selectedFiles().constFirst(), vraag.standaardExtensie);
    return fromAnsi(windowsPath(gekozen));
}

std::optional<QString> VensterDialogen::openBestand(const BestandVraag& vraag) {
    return bestandsDialoog(vraag, false);
}

std::optional<QString> VensterDialogen::bewaarBestand(const BestandVraag& vraag) {
    return bestandsDialoog(vraag, true);
}

std::optional<QString> VensterDialogen::kiesMap(const QString& titel, const QString& beginMap) {
    // Without a start folder the program's current folder is used.
    const std::string begin = beginMap.isEmpty() ? currentFolder() : toAnsi(beginMap);
    const QString gekozen = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), titel, hostPath(begin), QFileDialog::ShowDirsOnly);
    if (gekozen.isEmpty())
        return std::nullopt;
    return fromAnsi(windowsPath(gekozen));
}

std::optional<QColor> VensterDialogen::kiesKleur(const QColor& begin) {
    const QColor c = QColorDialog::getColor(begin, QApplication::activeWindow());
    // An invalid colour is how the colour dialog reports a cancel.
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

std::optional<QFont> VensterDialogen::kiesLettertype(const QFont& begin, const QColor& kleurBegin,
                                                     QColor* kleur) {
    LettertypeVenster venster(begin, kleurBegin, QApplication::activeWindow());
    if (venster.exec() != QDialog::Accepted)
        return std::nullopt;
    // The colour goes out only through a non-null pointer and only on acceptance.
    if (kleur)
        *kleur = venster.kleur();
    return venster.lettertype();
}

std::optional<QDate> VensterDialogen::kiesDatum(const QDate& begin) {
    QDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Datum"));
    auto* kalender = new QCalendarWidget(&dlg);
    // An invalid start date leaves the calendar on its own default date.
    if (begin.isValid())
        kalender->setSelectedDate(begin);
    auto* knoppen = new QDialogButtonBox(&dlg);
    knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knoppen->addButton(QStringLiteral("Annuleer"), QDialogButtonBox::RejectRole);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* vak = new QVBoxLayout(&dlg);
    vak->addWidget(kalender);
    vak->addWidget(knoppen);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return kalender->selectedDate();
}

void VensterDialogen::piep() {
    QApplication::beep();
}

void VensterDialogen::wachtcursor(bool aan) {
    // Qt stacks override cursors, so each call with true needs one matching call with false.
    if (aan)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void VensterDialogen::toonHulp(const QString& onderwerp) {
    // The manual belongs to the dialog that asks for it while one is open: a window of the main
    // window would open behind the dialog and stay blocked by it.
    QWidget* eigenaar = QApplication::activeModalWidget();
    if (!eigenaar)
        eigenaar = QApplication::activeWindow();
    toonHandleiding(eigenaar, onderwerp);
}

// Returns false whenever the user cancelled, even if the work ran to its end; the work must poll
// stoppen itself to end early.
bool VensterDialogen::langWerk(const QString& tekst,
                               const std::function<void(const std::atomic<bool>& stoppen)>& werk) {
    std::atomic<bool> stoppen{false};
    // A range of 0 to 0 makes the progress bar a busy indicator instead of a percentage.
    QProgressDialog venster(tekst, QStringLiteral("Annuleren"), 0, 0, QApplication::activeWindow());
    venster.setObjectName(QStringLiteral("Voortgang"));
    venster.setWindowTitle(QStringLiteral("Kolverpad"));
    venster.setWindowModality(Qt::ApplicationModal);
    venster.setAutoClose(false);
    venster.setAutoReset(false);
    // Shown only when the work takes a noticeable time, so a quick search does not flash.
    venster.setMinimumDuration(std::numeric_limits<int>::max());
    QEventLoop lus;
    // Cancelling only sets the flag and changes the text; the loop keeps running until the worker
    // thread has finished.
    QObject::connect(&venster, &QProgressDialog::canceled, &lus, [&] {
        stoppen = true;
        venster.setLabelText(QStringLiteral("Het zoeken wordt gestopt..."));
    });
    // The timer belongs to the progress window, so it cannot fire after the window is gone; a
    // cancel before 400 ms keeps it hidden.
    QTimer::singleShot(400, &venster, [&venster, &stoppen] {
        if (!stoppen)
            venster.show();
    });
    // The worker's end arrives as a queued call, also when it ends before the loop runs.
    // An error of the work is carried over to this thread and raised here, as if the work
    // had run on it.
    std::exception_ptr fout;
    // The worker captures locals by reference; that holds only because this function waits for the
    // thread before those locals end.
    std::unique_ptr<QThread> draad(QThread::create([&werk, &stoppen, &fout] {
        try {
            werk(stoppen);
        } catch (...) {
            fout = std::current_exception();
        }
    }));
    QObject::connect(draad.get(), &QThread::finished, &lus, &QEventLoop::quit,
                     Qt::QueuedConnection);
    // An arrow over the dialog: the cancel button must look clickable under a wait cursor.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    draad->start();
    lus.exec();
    // Waiting after the loop makes sure the thread has fully stopped before fout is read and the
    // locals go out of scope.
    draad->wait();
    // Undoes the busy cursor set before the thread started, before any error of the work is
    // raised.
    QApplication::restoreOverrideCursor();
    if (fout)
        std::rethrow_exception(fout);
    return !stoppen;
}

} // namespace kvp
