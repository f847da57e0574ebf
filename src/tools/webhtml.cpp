/*
 * Four independent helpers for writing guide content into web pages: escaping text for HTML,
 * reducing an address to an http, https or mailto link, percent-encoding a relative path within
 * the site, and turning a guide colour into a CSS hex value.
 */
#include "tools/webhtml.h"

#include <QStringList>
#include <QUrl>

namespace kvp {

namespace {

/// Whether HTML allows the code point in a document's text.
bool toegestaan(char32_t c) {
    if (c == U'\t' || c == U'\n')
        return true;
    // C0 controls other than tab and line feed, DEL and the C1 range 0x80 to 0x9F are dropped.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return false;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    // The non-characters FDD0 to FDEF and the last two code points of every plane are dropped; for
    // example, 0x1FFFE & 0xFFFE gives 0xFFFE.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return false;
    return c <= 0x10FFFF;
}

} // namespace

QString htmlTekst(const QString& tekst) {
    QString uit;
    // Adds an eighth of the length as room for the longer character references.
    uit.reserve(tekst.size() + tekst.size() / 8);
    for (char32_t c : tekst.toUcs4()) {
        switch (c) {
        case U'&':
            uit += QLatin1String("&amp;");
            break;
        case U'<':
            uit += QLatin1String("&lt;");
            break;
        case U'>':
            uit += QLatin1String("&gt;");
            break;
        case U'"':
            uit += QLatin1String("&quot;");
            break;
        // A numeric reference lets the result stand inside single-quoted as well as double-quoted
        // attribute values.
        case U'\'':
            uit += QLatin1String("&#39;");
            break;
        // Both carriage return and line feed come out as a line feed, so "\r\n" gives two line
        // feeds.
        case U'\r':
            uit += QLatin1Char('\n');
            break;
        default:
            if (toegestaan(c))
                uit += QString::fromUcs4(&c, 1);
        }
    }
    return uit;
}

QString veiligeWeblink(const QString& adres) {
    QString a = adres.trimmed();
    if (a.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        a.prepend(QLatin1String("http://"));
    const QUrl url(a, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    const QString schema = url.scheme().toLower();
    // An http or https link must have a host, and a mailto link must have a path holding the
    // address; every other scheme gives an empty result.
    if (schema == QLatin1String("http") || schema == QLatin1String("https")) {
        if (url.host().isEmpty())
            return {};
    } else if (schema != QLatin1String("mailto") || url.path().isEmpty()) {
        return {};
    }
    return QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
}

QString siteLink(const QString& relatiefPad) {
    QStringList delen;
    // Each part is encoded on its own so the "/" separators survive; "bestanden/a b.png" becomes
    // "bestanden/a%20b.png".
    for (const QString& deel : relatiefPad.split(QLatin1Char('/')))
        delen.append(QString::fromLatin1(QUrl::toPercentEncoding(deel)));
    return delen.join(QLatin1Char('/'));
}

QString cssKleur(tkleur kleur) {
    if (kleur & 0xFF000000u)
        return {};
    // Red is the lowest byte: 0x00336699 gives "#996633".
    const unsigned rood = kleur & 0xFF, groen = (kleur >> 8) & 0xFF, blauw = (kleur >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3")
        .arg(rood, 2, 16, QLatin1Char('0'))
        .arg(groen, 2, 16, QLatin1Char('0'))
        .arg(blauw, 2, 16, QLatin1Char('0'));
}

} // namespace kvp
