/*
 * Walks the bytes once. At each position it first tries a run of 16-bit little-endian text, then a
 * run of readable 8-bit bytes, and otherwise skips one byte. Each run found passes through
 * voegRegelsToe, which keeps only runs long enough to hold a letter or digit and splits them into
 * non-blank lines.
 */
#include "richtext/leesbaretekst.h"

#include "platform/ansi.h"

namespace kvp {

namespace {

constexpr qsizetype kortsteRun = 4;

// Bytes 0x80 to 0xFF count as readable, except the five listed.
bool isLeesbaar(unsigned char c) {
    if (c == '\t' || c == '\r' || c == '\n')
        return true;
    if (c < 0x20 || c == 0x7F)
        return false;
    // The five bytes Windows-1252 leaves undefined are not text.
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

bool heeftLetterOfCijfer(const QString& s) {
    for (const QChar c : s) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

// Both "\r\n" and a lone "\r" become "\n" before the split, so each line break yields one line.
void voegRegelsToe(QStringList& uit, const QString& run) {
    if (run.size() < kortsteRun || !heeftLetterOfCijfer(run))
        return;
    QString tekst = run;
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& regel : tekst.split(QLatin1Char('\n'))) {
        if (!regel.trimmed().isEmpty())
            uit.append(regel);
    }
}

// The length in characters of a run of 16-bit little-endian text (high byte 0) starting at i.
qsizetype lengte16(const QByteArray& b, qsizetype i) {
    // Example: "H\0i\0!\0" gives 3. A last byte without a following zero byte does not count.
    qsizetype n = 0;
    while (i + 1 < b.size() && b.at(i + 1) == 0 &&
           isLeesbaar(static_cast<unsigned char>(b.at(i))) &&
           static_cast<unsigned char>(b.at(i)) != 0) {
        ++n;
        i += 2;
    }
    return n;
}

} // namespace

QString onbekendFormaatMelding() {
    return QStringLiteral("Deze tekst is in een onbekend formaat opgeslagen; alleen de leesbare "
                          "tekst wordt getoond.");
}

QStringList leesbareTekst(const QByteArray& bytes) {
    QStringList uit;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        const qsizetype n16 = lengte16(bytes, i);
        // Example: "A\0B\0C\0D\0" becomes the run "ABCD", and i moves 8 bytes forward.
        if (n16 >= kortsteRun) {
            QString run;
            run.reserve(n16);
            for (qsizetype k = 0; k < n16; ++k)
                run += QChar(char16_t(static_cast<unsigned char>(bytes.at(i + 2 * k))));
            voegRegelsToe(uit, run);
            i += 2 * n16;
            continue;
        }
        qsizetype j = i;
        while (j < n && isLeesbaar(static_cast<unsigned char>(bytes.at(j)))) {
            // A 16-bit run starting inside this one ends it.
            if (j > i && lengte16(bytes, j) >= kortsteRun)
                break;
            ++j;
        }
        if (j > i) {
            // The 8-bit run is decoded as Windows-1252 through the application's codec.
            voegRegelsToe(uit, fromAnsi(std::string_view(bytes.constData() + i, size_t(j - i))));
            i = j;
        } else {
            // An unreadable byte is skipped on its own.
            ++i;
        }
    }
    return uit;
}

} // namespace kvp
