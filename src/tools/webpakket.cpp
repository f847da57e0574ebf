/*
 * Builds a SCORM 1.2 zip from a guide. publiceerPakket writes the site with schrijfWebsite into a
 * temporary folder beside the target, then adds the manifest from scormManifest, packs both into a
 * zip there and renames that zip onto the target. scormManifest rebuilds a nested item tree from
 * the report's flat list of items with depths. Each leaf item points to the single resource RES-1,
 * with its element id as a fragment. xmlTitel keeps titles to the characters XML accepts.
 */
#include "tools/webpakket.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/zippakket.h"
#include "tools/webbestanden.h"
#include "tools/webhtml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

namespace kvp {

namespace {

const QString cpNaamruimte = QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2");
const QString adlcpNaamruimte = QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2");
const QString xsiNaamruimte = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

/// A title as XML allows it: the characters HTML leaves out are left out here too.
QString xmlTitel(const QString& tekst, const QString& standaard) {
    QString t;
    for (char32_t c : tekst.toUcs4()) {
        // These are XML 1.0's character ranges; unlike htmlTekst, this keeps carriage return, C1
        // controls and most non-characters.
        const bool toegestaan = c == U'\t' || c == U'\n' || c == U'\r' ||
                                (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                                (c >= 0x10000 && c <= 0x10FFFF);
        if (toegestaan)
            t += QString::fromUcs4(&c, 1);
    }
    t = t.trimmed();
    // A title made only of spaces or dropped characters falls back to the default, so no title
    // element is empty.
    return t.isEmpty() ? standaard : t;
}

void schrijfOrganisatie(QXmlStreamWriter& xml, const QString& titel,
                        const std::vector<WebItem>& items) {
    xml.writeStartElement(QStringLiteral("organizations"));
    xml.writeAttribute(QStringLiteral("default"), QStringLiteral("ORG-1"));
    xml.writeStartElement(QStringLiteral("organization"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("ORG-1"));
    xml.writeTextElement(QStringLiteral("title"), titel);
    // With no items, a single leaf ITEM-0 carrying the guide's title gives the organisation
    // something to open.
    if (items.empty()) {
        // A guide without items still opens its page.
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("ITEM-0"));
        xml.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("RES-1"));
        xml.writeTextElement(QStringLiteral("title"), titel);
        xml.writeEndElement();
    }
    // open counts the item elements left open for items that have children. Elements are closed
    // until open equals the item's depth. For depths 0,1,1,0: the first item stays open (open 1),
    // the next two are written and closed, and the last closes one (open 0).
    int open = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const WebItem& item = items[i];
        for (; open > item.diepte; --open)
            xml.writeEndElement();
        // An item is a leaf when the next item is not deeper; the last item is always a leaf.
        const bool blad = i + 1 == items.size() || items[i + 1].diepte <= item.diepte;
        xml.writeStartElement(QStringLiteral("item"));
        // The element id "item-3" becomes the identifier "ITEM-3", and its parameters become
        // "#item-3".
        xml.writeAttribute(QStringLiteral("identifier"), item.id.toUpper());
        // Only leaves open a resource (SCORM's rule); each opens the start page at its item.
        if (blad) {
            xml.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("RES-1"));
            xml.writeAttribute(QStringLiteral("parameters"), QLatin1Char('#') + item.id);
        }
        xml.writeTextElement(QStringLiteral("title"),
                             xmlTitel(item.naam, QStringLiteral("(zonder naam)")));
        if (blad)
            xml.writeEndElement();
        else
            ++open;
    }
    // Closes the parents still open after the last item.
    for (; open > 0; --open)
        xml.writeEndElement();
    xml.writeEndElement(); // organization
    xml.writeEndElement(); // organizations
}

void schrijfBron(QXmlStreamWriter& xml, const QStringList& bestanden) {
    xml.writeStartElement(QStringLiteral("resources"));
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RES-1"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    xml.writeAttribute(adlcpNaamruimte, QStringLiteral("scormtype"), QStringLiteral("asset"));
    xml.writeAttribute(QStringLiteral("href"), QStringLiteral("index.html"));
    for (const QString& b : bestanden) {
        xml.writeEmptyElement(QStringLiteral("file"));
        // Each path goes through siteLink, so a name with spaces still gives a valid href.
        xml.writeAttribute(QStringLiteral("href"), siteLink(b));
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

QByteArray scormManifest(const QString& titel, const QString& kenmerk,
                         const std::vector<WebItem>& items, const QStringList& bestanden) {
    QByteArray uit;
    QXmlStreamWriter xml(&uit);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(cpNaamruimte);
    xml.writeNamespace(adlcpNaamruimte, QStringLiteral("adlcp"));
    xml.writeNamespace(xsiNaamruimte, QStringLiteral("xsi"));
    xml.writeStartElement(cpNaamruimte, QStringLiteral("manifest"));
    // Because the identifier comes from the SHA-1 of kenmerk (its first 16 hex digits), the same
    // kenmerk always gives the same identifier.
    const QByteArray hash = QCryptographicHash::hash(kenmerk.toUtf8(), QCryptographicHash::Sha1);
    xml.writeAttribute(QStringLiteral("identifier"),
                       QStringLiteral("KOLVERPAD-") + QString::fromLatin1(hash.toHex().left(16)));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    // The value pairs each namespace with its schema file, separated by spaces.
    xml.writeAttribute(xsiNaamruimte, QStringLiteral("schemaLocation"),
                       cpNaamruimte + QStringLiteral(" imscp_rootv1p1p2.xsd ") + adlcpNaamruimte +
                           QStringLiteral(" adlcp_rootv1p2.xsd"));
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.2"));
    xml.writeEndElement();
    schrijfOrganisatie(xml, xmlTitel(titel, QStringLiteral("Kolverpad")), items);
    schrijfBron(xml, bestanden);
    xml.writeEndElement();
    xml.writeEndDocument();
    return uit;
}

WebVerslag publiceerPakket(const tstartplanning& gids, const QString& zipBestand,
                           const Melder& melder, const Voortgang& voortgang) {
    // Made absolute first, so the parent folder and the temporary name do not depend on the
    // current folder.
    const QFileInfo info(QFileInfo(zipBestand).absoluteFilePath());
    // Anything at the target other than a file is refused before anything is written; a missing
    // file is fine.
    if (info.exists() && !info.isFile())
        throw BestandFout(QStringLiteral("%1 is geen bestand.").arg(info.filePath()));
    const QString ouder = info.absolutePath();
    if (!QFileInfo(ouder).isDir())
        throw BestandFout(QStringLiteral("De map %1 bestaat niet.").arg(ouder));
    // The temporary folder sits in the target's own folder under a hidden name such as ".les.zip-"
    // plus six random characters. QTemporaryDir deletes it with all its contents when tijdelijk
    // goes out of scope, including after a throw or cancel.
    QTemporaryDir tijdelijk(ouder + QStringLiteral("/.") + info.fileName() +
                            QStringLiteral("-XXXXXX"));
    if (!tijdelijk.isValid())
        throw SchrijfFout(QStringLiteral("In de map %1 kan niet worden geschreven: %2.")
                              .arg(ouder, tijdelijk.errorString()));
    const QString site = tijdelijk.filePath(QStringLiteral("site"));
    if (!QDir().mkpath(site))
        throw SchrijfFout(QStringLiteral("De map %1 kan niet worden gemaakt.").arg(site));
    // An exception here, cancel included, leaves the target as it was.
    WebVerslag verslag = schrijfWebsite(gids, site, melder, voortgang);

    const QString manifest = QStringLiteral("imsmanifest.xml");
    // verslag.bestanden was filled before this call, so the manifest is not in it; it is added to
    // the zip on its own below.
    WebBestanden(site).schrijfSitebestand(
        manifest, scormManifest(fromAnsi(gids.titel), fromAnsi(gids.volledigPad), verslag.items,
                                verslag.bestanden));
    std::vector<ZipBestand> inhoud;
    // Entry names are site-relative, so the manifest and index.html sit at the root of the zip.
    inhoud.push_back({toAnsi(manifest), windowsPath(site + QLatin1Char('/') + manifest)});
    for (const QString& b : verslag.bestanden)
        inhoud.push_back({toAnsi(b), windowsPath(site + QLatin1Char('/') + b)});
    const QString pakket = tijdelijk.filePath(QStringLiteral("pakket.zip"));
    pakIn(windowsPath(pakket), inhoud, voortgang);
    // The target is replaced only after pakIn has finished the whole zip.
    if (!hernoemPad(pakket, info.filePath()))
        throw SchrijfFout(
            QStringLiteral("Het bestand %1 kan niet worden geschreven.").arg(info.filePath()));
    return verslag;
}

} // namespace kvp
