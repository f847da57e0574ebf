#include "platform/bureaublad.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

// The icon files are compiled into this library; a static library's resources are registered
// by hand, outside any namespace.
static void laadPictogrammen() {
    Q_INIT_RESOURCE(pictogrammen);
}

namespace kvp {

namespace {

const char* const gidsType = "KVPfile";

QString dataMap() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configMap() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString kleineLetterNaam(const std::string& typenaam) {
    QString uit;
    for (QChar c : fromAnsi(typenaam).toLower())
        uit += (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ? c : QChar(u'-');
    return uit;
}

/// A value of a desktop entry key: backslash and line breaks escaped.
QString entryWaarde(const QString& tekst) {
    QString uit;
    for (QChar c : tekst) {
        if (c == u'\\')
            uit += QStringLiteral("\\\\");
        else if (c == u'\n')
            uit += QStringLiteral("\\n");
        else if (c == u'\r')
            uit += QStringLiteral("\\r");
        else
            uit += c;
    }
    return uit;
}

void schrijf(const QString& naam, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(naam).path());
    QSaveFile bestand(naam);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size() ||
        !bestand.commit())
        throw SchrijfFout(QStringLiteral("%1 kan niet worden geschreven.").arg(naam));
}

/// The globs of a MIME package written before, so a new extension adds to them.
QStringList bestaandeGlobs(const QString& pakket) {
    QFile bestand(pakket);
    QStringList globs;
    if (!bestand.open(QIODevice::ReadOnly))
        return globs;
    QXmlStreamReader xml(&bestand);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("glob"))
            globs << xml.attributes().value(QLatin1String("pattern")).toString();
    }
    return globs;
}

QByteArray mimePakket(const QString& mimeType, const QString& omschrijving,
                      const QStringList& globs) {
    QByteArray uit;
    QXmlStreamWriter xml(&uit);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), mimeType);
    xml.writeTextElement(QStringLiteral("comment"), omschrijving);
    for (const QString& glob : globs) {
        xml.writeEmptyElement(QStringLiteral("glob"));
        xml.writeAttribute(QStringLiteral("pattern"), glob);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return uit;
}

/// Sets the default handler of a MIME type in mimeapps.list, keeping every other line.
void zetStandaardProgramma(const QString& mimeType, const QString& entry) {
    const QString naam = configMap() + QStringLiteral("/mimeapps.list");
    QStringList regels;
    if (QFile bestand(naam); bestand.open(QIODevice::ReadOnly))
        regels = QString::fromUtf8(bestand.readAll()).split(QLatin1Char('\n'));
    while (!regels.isEmpty() && regels.last().trimmed().isEmpty())
        regels.removeLast();
    const QString kop = QStringLiteral("[Default Applications]");
    const QString regel = mimeType + QLatin1Char('=') + entry;
    qsizetype sectie = regels.indexOf(kop);
    if (sectie < 0) {
        if (!regels.isEmpty())
            regels << QString();
        regels << kop << regel;
    } else {
        qsizetype i = sectie + 1;
        bool gezet = false;
        for (; i < regels.size() && !regels[i].startsWith(QLatin1Char('[')); ++i) {
            if (regels[i].section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
                regels[i] = regel;
                gezet = true;
            }
        }
        if (!gezet)
            regels.insert(sectie + 1, regel);
    }
    schrijf(naam, (regels.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

/// Runs one of the desktop's database tools; false when it is not installed or fails.
bool draaiHulpmiddel(const QString& naam, const QStringList& argumenten) {
    const QString programma = QStandardPaths::findExecutable(naam);
    if (programma.isEmpty())
        return false;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programma, argumenten);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/// The program's icon in the icon theme: when no installed copy is found, the one compiled in is
/// put into the user's own theme folder.
void zorgVoorPictogram() {
    const QString scalable = QStringLiteral("icons/hicolor/scalable/apps/kolverpad.svg");
    if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, scalable).isEmpty())
        return;
    laadPictogrammen();
    for (const auto& [bron, doel] :
         {std::pair{QStringLiteral(":/pictogrammen/kolverpad.svg"), scalable},
          std::pair{QStringLiteral(":/pictogrammen/kolverpad-48.png"),
                    QStringLiteral("icons/hicolor/48x48/apps/kolverpad.png")}}) {
        QFile f(bron);
        if (f.open(QIODevice::ReadOnly))
            schrijf(dataMap() + QLatin1Char('/') + doel, f.readAll());
    }
}

/// Marks a desktop entry on the desktop as trusted where the desktop keeps that mark in the file
/// metadata (GNOME's desktop icons, Xfce's checksum). Needs the session's metadata service, so
/// only when there is a session bus; a failure leaves the executable bit as the only mark.
void markeerVertrouwd(const QString& naam, const QByteArray& inhoud) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    draaiHulpmiddel(
        QStringLiteral("gio"),
        {QStringLiteral("set"), naam, QStringLiteral("metadata::trusted"), QStringLiteral("true")});
    const QString controle =
        QString::fromLatin1(QCryptographicHash::hash(inhoud, QCryptographicHash::Sha256).toHex());
    draaiHulpmiddel(QStringLiteral("gio"),
                    {QStringLiteral("set"), QStringLiteral("-t"), QStringLiteral("string"), naam,
                     QStringLiteral("metadata::xfce-exe-checksum"), controle});
}

} // namespace

QString mimeTypeVoor(const std::string& typenaam) {
    if (sameText(typenaam, gidsType))
        return QStringLiteral("application/x-kolverpad");
    return QStringLiteral("application/x-") + kleineLetterNaam(typenaam);
}

QString bureaubladNaamVoor(const std::string& typenaam) {
    if (sameText(typenaam, gidsType))
        return QStringLiteral("kolverpad");
    return QStringLiteral("kolverpad-") + kleineLetterNaam(typenaam);
}

QString execArgument(const QString& argument) {
    static const QString gereserveerd = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quoten = argument.isEmpty();
    QString binnen;
    for (QChar c : argument) {
        if (gereserveerd.contains(c))
            quoten = true;
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            binnen += QLatin1Char('\\');
        binnen += c;
    }
    binnen.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The quoting rules apply to the value after the general escapes, so a backslash is written
    // twice once more.
    return entryWaarde(quoten ? QLatin1Char('"') + binnen + QLatin1Char('"') : binnen);
}

QString bureaubladMap() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

BureaubladRegister::BureaubladRegister(QString kvpProgramma)
    : kvpProgramma_(std::move(kvpProgramma)) {}

QString BureaubladRegister::openRegel(const std::string& programma) const {
    const QString host = hostPath(programma);
    if (host.isEmpty())
        return {};
    if (!isWindowsProgram(programma))
        return execArgument(host) + QStringLiteral(" %f");
    QString kvp = kvpProgramma_;
    if (kvp.isEmpty())
        kvp = QCoreApplication::applicationDirPath() + QStringLiteral("/kvp");
    return execArgument(kvp) + QStringLiteral(" openmet ") + execArgument(host) +
           QStringLiteral(" %f");
}

void BureaubladRegister::registreer(const std::vector<Bestandstype>& typen) {
    if (typen.empty())
        return;
    // One MIME type and one desktop entry per type name, with every extension registered for it
    // (registrations that share a type name write the same type again).
    std::vector<std::vector<const Bestandstype*>> groepen;
    for (const Bestandstype& t : typen) {
        auto groep = std::find_if(groepen.begin(), groepen.end(), [&t](const auto& g) {
            return sameText(g.front()->typenaam, t.typenaam);
        });
        if (groep == groepen.end())
            groepen.push_back({&t});
        else
            groep->push_back(&t);
    }
    bool gidsGeregistreerd = false;
    for (const auto& groep : groepen) {
        const Bestandstype& laatste = *groep.back();
        const QString exec = openRegel(laatste.programma);
        if (exec.isEmpty())
            continue; // a program on no drive cannot be started: skipped, as an unwritable key
        const QString mime = mimeTypeVoor(laatste.typenaam);
        const QString basis = bureaubladNaamVoor(laatste.typenaam);
        const bool gids = sameText(laatste.typenaam, gidsType);
        gidsGeregistreerd |= gids;
        const QString omschrijving = laatste.omschrijving.empty() ? fromAnsi(laatste.typenaam)
                                                                  : fromAnsi(laatste.omschrijving);

        const QString pakket =
            dataMap() + QStringLiteral("/mime/packages/") + basis + QStringLiteral(".xml");
        QStringList globs = bestaandeGlobs(pakket);
        for (const Bestandstype* t : groep) {
            const QString glob = QLatin1Char('*') + fromAnsi(t->extensie).toLower();
            if (!globs.contains(glob))
                globs << glob;
        }
        schrijf(pakket, mimePakket(mime, omschrijving, globs));

        QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
        if (gids) {
            // The same words as the installed entry: this one replaces it for the user.
            entry += QStringLiteral("Name=Kolverpad\nGenericName=Lesgids\n"
                                    "Comment=Lesgidsen voor wiskunde openen en maken\n"
                                    "Icon=kolverpad\nCategories=Education;Math;\n");
        } else {
            const QString programma =
                QFileInfo(fromAnsi(extractFileName(laatste.programma))).completeBaseName();
            entry += QStringLiteral("Name=%1\nComment=Opent bestanden van het type %2 (%3)\n"
                                    "NoDisplay=true\n")
                         .arg(entryWaarde(programma.isEmpty() ? omschrijving : programma),
                              entryWaarde(fromAnsi(laatste.typenaam)), mime);
        }
        entry += QStringLiteral("Exec=%1\nTerminal=false\nMimeType=%2;\n").arg(exec, mime);
        schrijf(dataMap() + QStringLiteral("/applications/") + basis + QStringLiteral(".desktop"),
                entry.toUtf8());
        zetStandaardProgramma(mime, basis + QStringLiteral(".desktop"));
    }
    if (gidsGeregistreerd)
        zorgVoorPictogram();

    const QString mimeMap = dataMap() + QStringLiteral("/mime");
    if (!draaiHulpmiddel(QStringLiteral("update-mime-database"), {mimeMap}))
        throw Fout(QStringLiteral("De bestandstypen kunnen niet worden bijgewerkt: "
                                  "update-mime-database (pakket shared-mime-info) ontbreekt of "
                                  "faalde voor %1.")
                       .arg(mimeMap));
    // Only some desktops read this cache; without the tool mimeapps.list still holds.
    draaiHulpmiddel(QStringLiteral("update-desktop-database"),
                    {dataMap() + QStringLiteral("/applications")});
}

bool maakSnelkoppeling(const std::string& doel, const std::string& programma) {
    const QString doelHost = hostPath(doel);
    const QString programmaHost = hostPath(programma);
    const std::string bestandsnaam = extractFileName(doel);
    if (doel.empty() || doelHost.isEmpty() || programmaHost.isEmpty() || bestandsnaam.empty())
        return false;
    const QString naam = fromAnsi(changeFileExt(bestandsnaam, ""));
    QString exec = BureaubladRegister().openRegel(programma);
    exec.chop(2); // the "%f" at the end becomes the guide itself
    exec += execArgument(doelHost);
    const QByteArray inhoud = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n"
                                             "Exec=%2\nIcon=kolverpad\nTerminal=false\n")
                                  .arg(entryWaarde(naam), exec)
                                  .toUtf8();
    const QString map = bureaubladMap();
    const QString bestand = map + QLatin1Char('/') + naam + QStringLiteral(".desktop");
    try {
        zorgVoorPictogram();
        schrijf(bestand, inhoud);
    } catch (const Fout&) {
        return false;
    }
    // Desktops start a launcher on the desktop only when it is executable.
    QFile::setPermissions(bestand, QFile::permissions(bestand) | QFileDevice::ExeOwner |
                                       QFileDevice::ExeGroup | QFileDevice::ExeOther);
    markeerVertrouwd(bestand, inhoud);
    return true;
}

} // namespace kvp
