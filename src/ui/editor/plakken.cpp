/*
 * Inserts clipboard or drag data at a text cursor. plak() uses the form passed in, or else picks
 * the richest form the data offers. It then dispatches to fragment, image, text or link insertion.
 * URLs go through plakUrls(), which hands local files to voegBestandIn(), and kanPlakken() is the
 * matching availability test.
 */
#include "ui/editor/plakken.h"

#include "ui/editor/editordocument.h"
#include "ui/editor/editorpaden.h"
#include "ui/editor/invoegen.h"

#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace kvp::rv {

namespace {

// Checked in this order; the first format present is the one used.
const QStringList rtfSoorten = {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"),
                                QStringLiteral("text/richtext")};

QByteArray rtfVan(const QMimeData& data) {
    for (const QString& s : rtfSoorten)
        if (data.hasFormat(s))
            return data.data(s);
    return {};
}

// False for an empty list, so data without URLs never counts as files only.
bool alleenBestanden(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    return !urls.isEmpty() &&
           std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
}

bool plakUrls(QTextCursor& cursor, const QList<QUrl>& urls) {
    bool iets = false;
    // One edit block makes a paste of several items a single undo step.
    cursor.beginEditBlock();
    for (const QUrl& url : urls) {
        // Items are separated by a space, but not before the first inserted item and not at the
        // start of a paragraph.
        if (iets && !cursor.atBlockStart())
            cursor.insertText(QStringLiteral(" "));
        if (url.isLocalFile())
            iets |= voegBestandIn(cursor, naarWindows(url.toLocalFile()));
        else {
            voegLinkIn(cursor, QString(), url.toString());
            iets = true;
        }
    }
    cursor.endEditBlock();
    return iets;
}

} // namespace

bool kanPlakken(const QMimeData& data) {
    return data.hasUrls() || data.hasImage() || data.hasHtml() || data.hasText() ||
           !rtfVan(data).isEmpty();
}

bool voegBestandIn(QTextCursor& cursor, const QString& windowsNaam) {
    QFile f(naarHost(windowsNaam));
    const QString ext = extensieVan(windowsNaam);
    // Pictures and the two document formats are read and inserted as content; any other file
    // becomes a link showing its file name.
    const bool inhoud = isAfbeeldingBestand(windowsNaam) || ext == QLatin1String(".rvf") ||
                        ext == QLatin1String(".rtf");
    if (!inhoud) {
        voegLinkIn(cursor, bestandsnaamDeel(windowsNaam), windowsNaam);
        return true;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // A picture that cannot be inserted as an image falls through to document insertion of the
    // same bytes.
    if (isAfbeeldingBestand(windowsNaam) && voegAfbeeldingIn(cursor, bytes))
        return true;
    voegDocumentIn(cursor, bytes);
    return true;
}

bool plak(QTextCursor& cursor, const QMimeData& data,
          std::optional<PlakkenSpeciaalDialoog::Vorm> vorm) {
    using Vorm = PlakkenSpeciaalDialoog::Vorm;
    if (!vorm) {
        // Links win when there is no HTML, or when every URL is a local file. Data with HTML
        // beside remote links therefore falls to the RTF or HTML branches below.
        if (data.hasUrls() && (!data.hasHtml() || alleenBestanden(data)))
            vorm = Vorm::link;
        else if (!rtfVan(data).isEmpty())
            vorm = Vorm::rtf;
        else if (data.hasHtml())
            vorm = Vorm::opgemaakt;
        else if (data.hasImage())
            vorm = Vorm::afbeelding;
        else if (data.hasText())
            vorm = Vorm::tekst;
        else
            return false;
    }
    // With an explicit form, each case first checks that the data really offers it and returns
    // false otherwise.
    switch (*vorm) {
    case Vorm::link:
        return plakUrls(cursor, data.urls());
    case Vorm::rtf: {
        const QByteArray rtf = rtfVan(data);
        if (rtf.isEmpty())
            return false;
        cursor.insertFragment(rtfFragment(rtf));
        return true;
    }
    case Vorm::opgemaakt:
        if (!data.hasHtml())
            return false;
        cursor.insertFragment(QTextDocumentFragment::fromHtml(data.html(), cursor.document()));
        return true;
    case Vorm::afbeelding: {
        const QImage beeld = qvariant_cast<QImage>(data.imageData());
        if (beeld.isNull())
            return false;
        voegAfbeeldingIn(cursor, beeld);
        return true;
    }
    case Vorm::tekst:
        if (!data.hasText())
            return false;
        cursor.insertText(data.text());
        return true;
    }
    return false;
}

} // namespace kvp::rv
