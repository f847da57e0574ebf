/*
 * Produces the texts of the demo. rijkeTekst lays an HTML snippet out in a QTextDocument with a
 * fixed default font and stylesheet, then stores it with bewaarDocument; commentaar wraps those
 * bytes in a tRVF. uitlegPagina and opgavenTekst return fixed file contents as byte arrays.
 */
#include "demoteksten.h"

#include "richtext/tekstdocument.h"

#include <QFont>
#include <QTextDocument>

namespace kvp::demo {

QByteArray rijkeTekst(const QString& html) {
    QTextDocument doc;
    // The default font and stylesheet are set before setHtml, because QTextDocument applies a
    // default stylesheet only to HTML inserted after it. The h3, .let and a rules give each
    // comment the same heading, letter and link colours.
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    doc.setDefaultStyleSheet(QStringLiteral("h3 { color: #1f4e9c; } .let { color: #a03020; "
                                            "font-weight: bold; } a { color: #10803a; }"));
    doc.setHtml(html);
    return bewaarDocument(doc);
}

tRVF commentaar(const QString& html) {
    return tRVF{rijkeTekst(html)};
}

QByteArray uitlegPagina() {
    // A complete UTF-8 page with its own stylesheet. Its table lists the same nine class counts
    // that histogram() draws, totalling 28.
    return QByteArrayLiteral(
        "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Gemiddelde en mediaan</title>\n"
        "<style>body{font-family:Arial,sans-serif;max-width:44em;margin:2em auto;line-height:1.45}"
        "h1{color:#1f4e9c}table{border-collapse:collapse}td,th{border:1px solid #99a;padding:.2em "
        ".7em}"
        ".kader{background:#eef4fb;border-left:4px solid #1f4e9c;padding:.5em 1em}</style>\n"
        "</head>\n<body>\n<h1>Gemiddelde en mediaan</h1>\n"
        "<p>Een klas van 28 leerlingen heeft haar lengtes gemeten. Hoe vat je zo&rsquo;n rij "
        "getallen "
        "samen in &eacute;&eacute;n getal?</p>\n"
        "<h2>Het gemiddelde</h2>\n"
        "<p>Tel alle lengtes op en deel door het aantal leerlingen:</p>\n"
        "<p class=\"kader\">gemiddelde = som van de waarnemingen / aantal waarnemingen</p>\n"
        "<h2>De mediaan</h2>\n"
        "<p>Zet de lengtes op volgorde. De mediaan is de middelste waarde; bij een even aantal het "
        "gemiddelde van de twee middelste.</p>\n"
        "<table>\n<tr><th>Klasse (cm)</th><th>Aantal</th></tr>\n"
        "<tr><td>150 &ndash; 155</td><td>1</td></tr>\n<tr><td>155 &ndash; 160</td><td>2</td></tr>\n"
        "<tr><td>160 &ndash; 165</td><td>4</td></tr>\n<tr><td>165 &ndash; 170</td><td>6</td></tr>\n"
        "<tr><td>170 &ndash; 175</td><td>7</td></tr>\n<tr><td>175 &ndash; 180</td><td>4</td></tr>\n"
        "<tr><td>180 &ndash; 185</td><td>2</td></tr>\n<tr><td>185 &ndash; 190</td><td>1</td></tr>\n"
        "<tr><td>190 &ndash; 195</td><td>1</td></tr>\n</table>\n"
        "<h2>Opdracht</h2>\n"
        "<ol>\n<li>In welke klasse ligt de mediaan?</li>\n"
        "<li>Schat het gemiddelde met de klassenmiddens.</li>\n"
        "<li>Waarom verschillen gemiddelde en mediaan hier weinig?</li>\n</ol>\n"
        "</body>\n</html>\n");
}

// Only ASCII characters are used, so the bytes read the same under any single-byte encoding or
// UTF-8.
QByteArray opgavenTekst() {
    // Windows line ends: the file is meant for a Windows editor.
    return QByteArrayLiteral("Opgaven verbanden\r\n"
                             "=================\r\n\r\n"
                             "1. Gegeven is f(x) = 0,5(x - 1)^2 - 3.\r\n"
                             "   a. Geef de coordinaten van de top.\r\n"
                             "   b. Bereken de nulpunten exact.\r\n\r\n"
                             "2. Een bedrag van 500 euro groeit met 4% per jaar.\r\n"
                             "   a. Stel een formule op voor het bedrag B na t jaar.\r\n"
                             "   b. Na hoeveel jaar is het bedrag verdubbeld?\r\n\r\n"
                             "3. Schrijf bij elke opgave op welke stappen je hebt gezet.\r\n");
}

} // namespace kvp::demo
