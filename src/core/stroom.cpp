/*
 * Reads and writes the binary fields of a guide. LeesStroom keeps a window of bytes in memory:
 * either the whole buffer, or up to 512 KiB read ahead from a device. Inline fast paths take bytes
 * from that window, and out-of-line slow paths refill it. Every count passes eis() before anything
 * is allocated, and every failure goes through beschadigd() as a LeesFout. SchrijfStroom fills a
 * buffer that is either flushed to a device or, in memory form, closed off as a piece, and the
 * pieces are joined once when the bytes are taken. Texts, fonts, blobs, JPEG pictures and BMP
 * bitmaps are encoded on top of these streams, with a BMP's length taken from its headers alone.
 */
#include "core/stroom.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/veiligschrijven.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <limits>

namespace kvp {

// The fixed fields are copied with memcpy straight into and out of integers and doubles, which
// gives the file's little-endian order only on a little-endian machine.
static_assert(std::endian::native == std::endian::little,
              "the guide file is little-endian and is read and written by copying bytes");

namespace {

/// Bytes read from a device at a time; larger pieces go straight into their destination.
constexpr qint64 vensterGrootte = 64 * 1024;
/// Bytes read ahead from a device into the window at once: few reads (each a system call), and
/// still small enough for the window to stay in the processor's cache.
constexpr qint64 leesVooruit = 512 * 1024;

QString tekstVan(const char* veld) {
    return QString::fromLatin1(veld);
}

constexpr const char* deTekst = "de tekst";

} // namespace

// ---- LeesStroom ----------------------------------------------------------------------------

LeesStroom::LeesStroom(QByteArrayView data)
    : venster_(data.data()), cur_(data.data()), eind_(data.data() + data.size()),
      totaal_(data.size()) {}

// In device form the window pointers stay null, so the first read finds zero bytes in memory and
// takes the slow path, which fills the window.
LeesStroom::LeesStroom(QIODevice& bron, qint64 totaal) : bron_(&bron), totaal_(totaal) {}

QString meldingBeschadigd() {
    return QStringLiteral("Het bestand is beschadigd of is geen gids van Kolverpad.");
}

// The detail names the part, the field, the item when one is being read, the reason and the byte
// position; the user sees only the general message.
void LeesStroom::beschadigd(const char* wat, const char* veld, const QString& waarom) const {
    // The user learns that the file cannot be used; which field, item and byte is detail.
    const QString plaats = item ? QStringLiteral(" van item '%1'").arg(fromAnsi(*item)) : QString();
    throw LeesFout(meldingBeschadigd(),
                   QStringLiteral("%1 van veld '%2'%3 %4 (bij byte %5).")
                       .arg(QString::fromUtf8(wat), tekstVan(veld), plaats, waarom)
                       .arg(positie()));
}

// A negative count gets its own message. Otherwise the detail gives the bytes needed, the position
// and what is left, shown as 0 when the position is already past the end.
void LeesStroom::tekort(qint64 n, const char* wat, const char* veld) const {
    if (n < 0)
        beschadigd(wat, veld, QStringLiteral("heeft een onmogelijke lengte (%1)").arg(n));
    beschadigd(
        wat, veld,
        QStringLiteral("kon niet worden gelezen (%1 bytes nodig vanaf positie %2, nog %3 over)")
            .arg(n)
            .arg(positie())
            .arg(std::max<qint64>(over(), 0)));
}

void LeesStroom::vul(const char* wat, const char* veld) {
    // Keep the unread bytes, move them to the front, and read up to a window's worth behind them.
    const qint64 rest = eind_ - cur_;
    // begin is the stream offset of the first unread byte and becomes the new window's start.
    // gewenst includes those unread bytes, as over() counts them. Example: 3 unread bytes and 10
    // left in the stream give gewenst 10, so 7 more bytes are read.
    const qint64 begin = positie();
    const qint64 gewenst = std::min<qint64>(leesVooruit, over());
    if (buffer_.size() < gewenst) {
        QByteArray nieuw(gewenst, Qt::Uninitialized);
        // The unread bytes are copied out before buffer_ is replaced, because cur_ may point into
        // the old buffer that the assignment releases.
        if (rest > 0)
            std::memcpy(nieuw.data(), cur_, rest);
        buffer_ = std::move(nieuw);
    } else if (rest > 0) {
        // memmove rather than memcpy, because the unread bytes and the front of the same buffer
        // can overlap.
        std::memmove(buffer_.data(), cur_, rest);
    }
    char* data = buffer_.data();
    qint64 gelezen = rest;
    // A device may return fewer bytes than asked for; reading stops only at gewenst or when the
    // device gives nothing more.
    while (gelezen < gewenst) {
        const qint64 n = bron_->read(data + gelezen, gewenst - gelezen);
        if (n <= 0)
            break;
        gelezen += n;
    }
    venster_ = cur_ = data;
    eind_ = data + gelezen;
    vensterBegin_ = begin;
    // Nothing new arrived although the stream's size says more bytes follow: the device ended
    // early, so the record counts as damaged.
    if (gelezen == rest && over() > 0)
        beschadigd(wat, veld,
                   QStringLiteral("kon niet worden gelezen (het bestand houdt op bij byte %1)")
                       .arg(positie()));
}

// Called when the window holds fewer than n bytes; callers have passed eis(), so n lies within the
// stream. The window's bytes are used first. After that, a memory stream can only fail, while a
// device stream either reads a large rest directly or refills the window.
void LeesStroom::leesTraag(char* doel, qint64 n, const char* wat, const char* veld) {
    while (n > 0) {
        const qint64 hier = std::min<qint64>(n, eind_ - cur_);
        if (hier > 0) {
            std::memcpy(doel, cur_, hier);
            cur_ += hier;
            doel += hier;
            n -= hier;
            continue;
        }
        if (!bron_)
            tekort(n, wat, veld);
        if (n >= vensterGrootte) {
            // A large piece goes straight from the device into its destination.
            const qint64 gelezen = bron_->read(doel, n);
            if (gelezen <= 0)
                beschadigd(
                    wat, veld,
                    QStringLiteral("kon niet worden gelezen (het bestand houdt op bij byte %1)")
                        .arg(positie()));
            // The window is used up at this point, so moving vensterBegin_ by the bytes read
            // directly keeps positie() right, since cur_ - venster_ does not change. A short read
            // leaves the rest for the next pass of the loop.
            vensterBegin_ += gelezen;
            doel += gelezen;
            n -= gelezen;
        } else {
            vul(wat, veld);
        }
    }
}

// The count is checked before resize, so an impossible length throws instead of allocating that
// many bytes.
void LeesStroom::leesTekstTraag(std::string& doel, qint64 n, const char* wat, const char* veld) {
    eis(n, wat, veld);
    doel.resize(std::size_t(n));
    leesNaar(doel.data(), n, wat, veld);
}

// Same order: the count is checked against what is left before an array of n bytes is allocated.
QByteArray LeesStroom::leesbytes(qint64 n, const char* wat, const char* veld) {
    eis(n, wat, veld);
    QByteArray uit(n, Qt::Uninitialized);
    leesNaar(uit.data(), n, wat, veld);
    return uit;
}

void LeesStroom::leesNaar(char* doel, qint64 n, const char* wat, const char* veld) {
    eis(n, wat, veld);
    if (n == 0)
        return;
    // Fast path: the whole piece is already in the window.
    if (eind_ - cur_ >= n) {
        std::memcpy(doel, cur_, n);
        cur_ += n;
    } else {
        leesTraag(doel, n, wat, veld);
    }
}

// Never throws and never moves the read position. In memory form only the window's bytes can be
// seen, so a short stream returns fewer bytes.
qint64 LeesStroom::kijk(char* doel, qint64 n) {
    n = std::min(n, over());
    if (eind_ - cur_ < n && bron_) {
        // Grow the window until it holds the n bytes (n is small: a picture's headers).
        const qint64 rest = eind_ - cur_;
        // The new window is at least vensterGrootte bytes, so the reads that follow the peek are
        // served from it.
        QByteArray nieuw(std::max(n, vensterGrootte), Qt::Uninitialized);
        std::memcpy(nieuw.data(), cur_, rest);
        qint64 gelezen = rest;
        const qint64 gewenst = std::min<qint64>(nieuw.size(), over());
        while (gelezen < gewenst) {
            const qint64 m = bron_->read(nieuw.data() + gelezen, gewenst - gelezen);
            if (m <= 0)
                break;
            gelezen += m;
        }
        // positie() is taken while venster_ and cur_ still describe the old window; after they are
        // reset it would count from the wrong start.
        vensterBegin_ = positie();
        buffer_ = std::move(nieuw);
        venster_ = cur_ = buffer_.constData();
        eind_ = cur_ + gelezen;
        n = std::min(n, gelezen);
    }
    // Clamped again for the memory form and for a device that gave fewer bytes. A negative result,
    // as when the position is past the end, is returned as 0.
    n = std::min<qint64>(n, eind_ - cur_);
    if (n > 0)
        std::memcpy(doel, cur_, n);
    return std::max<qint64>(n, 0);
}

// Skips without copying: the window's bytes are passed over, then vul() brings in the next ones
// until n is used up.
void LeesStroom::slaOver(qint64 n, const char* wat, const char* veld) {
    eis(n, wat, veld);
    while (n > 0) {
        const qint64 hier = std::min<qint64>(n, eind_ - cur_);
        cur_ += hier;
        n -= hier;
        if (n > 0) {
            if (!bron_)
                tekort(n, wat, veld);
            vul(wat, veld);
        }
    }
}

// ---- SchrijfStroom -------------------------------------------------------------------------

SchrijfStroom::SchrijfStroom() {
    // The memory form starts with a 4 KiB buffer; nieuwStuk() makes the later pieces larger.
    nieuweBuffer(4096);
}

SchrijfStroom::SchrijfStroom(QIODevice& doel) : doel_(&doel) {
    // The device form uses one buffer of vensterGrootte, emptied into the device whenever a write
    // does not fit.
    nieuweBuffer(vensterGrootte);
}

void SchrijfStroom::nieuweBuffer(qint64 grootte) {
    buffer_ = QByteArray(grootte, Qt::Uninitialized);
    plek_ = buffer_.data();
    ruimte_ = grootte;
    gevuld_ = 0;
}

// Moves the filled buffer into stukken_ together with its used length, so no bytes are copied. An
// empty buffer is kept in place instead. ruimte_ is left as it was.
void SchrijfStroom::rondStukAf() {
    if (gevuld_ == 0)
        return;
    stukken_.push_back({std::move(buffer_), gevuld_});
    geschreven_ += gevuld_;
    buffer_ = QByteArray();
    plek_ = nullptr;
    gevuld_ = 0;
}

void SchrijfStroom::nieuwStuk(qint64 n) {
    // Each piece twice the size of the one before, so that a large record takes few pieces.
    const qint64 grootte = std::max({qint64(4096), 2 * ruimte_, n});
    rondStukAf();
    nieuweBuffer(grootte);
}

void SchrijfStroom::geweigerd() {
    // errno is read first, before building the message and calling errorString() can change it.
    systeemfout_ = errno;
    throw SchrijfFout(QStringLiteral("Het bestand kan niet worden bewaard: %1.")
                          .arg(redenVanSysteemfout(systeemfout_)),
                      doel_->errorString());
}

void SchrijfStroom::leeg() {
    if (!doel_ || gevuld_ == 0)
        return;
    // A short write counts as a refusal; geschreven_ grows only after the device has taken every
    // byte.
    if (doel_->write(plek_, gevuld_) != gevuld_)
        geweigerd();
    geschreven_ += gevuld_;
    gevuld_ = 0;
}

// In memory form a new piece with room for n is started. In device form the buffer is emptied
// first, so the bytes reach the device in order. Then a piece at least as large as the buffer goes
// straight through, and a smaller one is copied into the empty buffer. Example: with 65000 of
// 65536 bytes filled, a 1000-byte write sends the 65000 bytes to the device and buffers the 1000.
void SchrijfStroom::schrijfTraag(const char* data, qint64 n) {
    if (!doel_) {
        nieuwStuk(n);
    } else {
        leeg();
        if (n >= ruimte_) {
            // A large piece goes straight to the device.
            if (doel_->write(data, n) != n)
                geweigerd();
            geschreven_ += n;
            return;
        }
    }
    std::memcpy(plek_ + gevuld_, data, std::size_t(n));
    gevuld_ += n;
}

void SchrijfStroom::schrijf(const QByteArray& data, qint64 n) {
    // The device form and small pieces are copied as usual; only a large piece in memory form is
    // kept as the caller's array.
    if (doel_ || n < vensterGrootte) {
        schrijf(data.constData(), n);
        return;
    }
    // Held as it is (the bytes are shared, not copied) until the stream's bytes are taken.
    const qint64 grootte = ruimte_;
    rondStukAf();
    stukken_.push_back({data, n});
    geschreven_ += n;
    if (!plek_)
        nieuweBuffer(grootte);
}

// In memory form a new piece of at least n bytes is started. In device form the buffer is emptied,
// so the reserved bytes start at its front, and it is replaced by a larger one only when n exceeds
// its size.
void SchrijfStroom::maakRuimte(qint64 n) {
    Q_ASSERT(n <= grootsteReservering);
    if (!doel_) {
        nieuwStuk(n);
        return;
    }
    leeg();
    if (n > ruimte_)
        nieuweBuffer(n);
}

void SchrijfStroom::klaar() {
    leeg();
}

// With no finished pieces, the buffer's first gevuld_ bytes are the whole stream. Otherwise
// positie() bytes are allocated, and the pieces and then the open buffer are copied in order, the
// open buffer being reached through plek_.
QByteArray SchrijfStroom::bytes() const {
    if (stukken_.empty())
        return buffer_.first(gevuld_);
    QByteArray uit(positie(), Qt::Uninitialized);
    char* p = uit.data();
    for (const Stuk& stuk : stukken_) {
        std::memcpy(p, stuk.bytes.constData(), std::size_t(stuk.lengte));
        p += stuk.lengte;
    }
    if (gevuld_ > 0)
        std::memcpy(p, plek_, std::size_t(gevuld_));
    return uit;
}

// With no pieces, the buffer is shrunk to its used length and moved out without copying.
// Everything is then reset to zero room, so the next write takes the slow path and starts a new
// piece.
QByteArray SchrijfStroom::neemBytes() {
    QByteArray uit;
    if (stukken_.empty()) {
        buffer_.resize(gevuld_);
        uit = std::move(buffer_);
    } else {
        uit = bytes();
    }
    stukken_.clear();
    buffer_ = QByteArray();
    plek_ = nullptr;
    ruimte_ = gevuld_ = geschreven_ = 0;
    return uit;
}

// ---- texts and fonts -----------------------------------------------------------------------

namespace {

// Reads a count and then that many bytes. A count of 0 or below reads as the empty text, with no
// bytes after it.
void leestekstAls(LeesStroom& s, std::string& doel, const char* wat, const char* lengte,
                  const char* veld) {
    const std::int32_t n = s.leesgetalAls(lengte, veld);
    if (n <= 0) {
        doel.clear();
        return;
    }
    s.leesTekst(doel, n, wat, veld);
}

} // namespace

std::string leestekst(LeesStroom& s, const char* veld) {
    std::string tekst;
    leestekst(s, tekst, veld);
    return tekst;
}

void leestekst(LeesStroom& s, std::string& doel, const char* veld) {
    leestekstAls(s, doel, deTekst, deLengteVanDeTekst, veld);
}

// With text blocks, the bytes are read straight into room taken from the blocks and handed to
// zetInBlok with that place and length; without them, the bytes go through a string. Checking the
// count first means an impossible count throws before the blocks grow by it.
void leesItemTekst(LeesStroom& s, ItemTekst& doel, std::int32_t n, const char* veld) {
    if (s.teksten) {
        s.eis(n, deTekst, veld); // before the room is taken
        char* plaats = s.teksten->plaats(std::size_t(n));
        s.lees(plaats, n, deTekst, veld);
        doel.zetInBlok(plaats, std::size_t(n));
        return;
    }
    std::string tekst;
    s.leesTekst(tekst, n, deTekst, veld);
    doel = tekst;
}

void schrijftekst(SchrijfStroom& s, std::string_view tekst) {
    // The count is written as a 32-bit number, so a longer text cannot be stored and is refused
    // before anything is written.
    if (tekst.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
        throw SchrijfFout(QStringLiteral("Een tekst is te lang om te bewaren."));
    s.schrijfgetal(std::int32_t(tekst.size()));
    s.schrijf(tekst.data(), qint64(tekst.size()));
}

tlettertype leesfont(LeesStroom& s, const char* veld) {
    tlettertype f;
    leestekstAls(s, f.naam, "de naam van het lettertype",
                 "de lengte van de naam van het lettertype", veld);
    // Only the four known style bits are kept from the stored number; the pitch keeps its low
    // byte.
    f.stijl = s.leesgetal(veld) & (tlettertype::vet | tlettertype::schuin |
                                   tlettertype::onderstreept | tlettertype::doorgehaald);
    f.hoogte = s.leesgetal(veld);
    f.pitch = s.leesgetal(veld) & 0xFF;
    f.kleur = s.leeskleur(veld);
    return f;
}

void schrijffont(SchrijfStroom& s, const tlettertype& f) {
    schrijftekst(s, f.naam);
    // The style is rebuilt from the flags as the file's bits 1, 2, 4 and 8, whatever values the
    // flags have in tlettertype.
    std::int32_t stijl = 0;
    if (f.stijl & tlettertype::vet)
        stijl += 1;
    if (f.stijl & tlettertype::schuin)
        stijl += 2;
    if (f.stijl & tlettertype::onderstreept)
        stijl += 4;
    if (f.stijl & tlettertype::doorgehaald)
        stijl += 8;
    s.schrijfgetal(stijl);
    s.schrijfgetal(f.hoogte);
    s.schrijfgetal(f.pitch & 0x7F);
    s.schrijfkleur(f.kleur);
}

// ---- blobs and pictures --------------------------------------------------------------------

tRVF tRVF::uitStroom(LeesStroom& s, const char* veld) {
    tRVF blob;
    // A count of 0 or below gives an empty block, and no bytes are read.
    const std::int32_t n = s.leesgetalAls("de lengte van het tekstblok", veld);
    if (n > 0)
        blob.bytes = s.leesbytes(n, "het tekstblok", veld);
    return blob;
}

void tRVF::schrijfnaar(SchrijfStroom& s) const {
    // Written through the sharing overload, so a large block is not copied again in memory form.
    s.schrijfgetal(std::int32_t(bytes.size()));
    s.schrijf(bytes);
}

tjpegplaatje tjpegplaatje::uitStroom(LeesStroom& s, const char* veld) {
    tjpegplaatje plaatje;
    const char* wat = "de JPEG-afbeelding";
    if (s.versie >= 7) {
        const std::int32_t n = s.leesgetalAls("de lengte van de JPEG-afbeelding", veld);
        if (n > 0)
            plaatje.bytes = s.leesbytes(n, wat, veld);
    } else {
        // Versions 5 and 6 wrote the picture without a byte count: it runs to the end.
        plaatje.bytes = s.leesbytes(s.over(), wat, veld);
    }
    return plaatje;
}

void tjpegplaatje::store(SchrijfStroom& s) const {
    // The count is always written, so a picture read from a version 5 or 6 guide is saved in the
    // counted form.
    s.schrijfgetal(std::int32_t(bytes.size()));
    s.schrijf(bytes);
}

// ---- BMP images ----------------------------------------------------------------------------

namespace {

// The BMP file header is 14 bytes. The info header follows it at offset 14, and the info header's
// first 4 bytes give its size.
constexpr qint64 bestandsKop = 14;
constexpr qint64 grootsteKop = 124; // BITMAPV5HEADER

// Unaligned little-endian reads at offset op; callers make sure the bytes are there.
std::uint32_t u32(QByteArrayView d, qint64 op) {
    std::uint32_t v;
    std::memcpy(&v, d.data() + op, 4);
    return v;
}
std::uint16_t u16(QByteArrayView d, qint64 op) {
    std::uint16_t v;
    std::memcpy(&v, d.data() + op, 2);
    return v;
}

// The compression codes of the BMP info header.
enum Compressie : std::uint32_t {
    biRgb = 0,
    biRle8 = 1,
    biRle4 = 2,
    biBitfields = 3,
    biJpeg = 4,
    biPng = 5,
    biAlphaBitfields = 6,
};

std::optional<qint64> bmpLengteVan(QByteArrayView d, QString* waarom) {
    auto fout = [&](const QString& w) -> std::optional<qint64> {
        if (waarom)
            *waarom = w;
        return std::nullopt;
    };
    // From here on the size checks make sure that every fixed offset read below lies within d: 18
    // bytes for the header size, then the whole info header.
    if (d.size() < 2 || d[0] != 'B' || d[1] != 'M')
        return fout(QStringLiteral("is geen BMP-afbeelding (begint niet met \"BM\")"));
    if (d.size() < bestandsKop + 4)
        return fout(QStringLiteral("is onvolledig (de kop ontbreekt)"));
    const qint64 kop = u32(d, bestandsKop);
    const bool kern = kop == 12; // BITMAPCOREHEADER
    // Only these info header sizes are accepted. A core header keeps 16-bit fields at other
    // offsets, read below.
    if (!kern && kop != 40 && kop != 52 && kop != 56 && kop != 64 && kop != 108 && kop != 124)
        return fout(QStringLiteral("heeft een onbekende kop (%1 bytes)").arg(kop));
    if (d.size() < bestandsKop + kop)
        return fout(QStringLiteral("is onvolledig (de kop ontbreekt)"));

    qint64 breedte, hoogte;
    std::uint32_t bits, compressie = biRgb, kleurenGebruikt = 0, beeldGrootte = 0;
    if (kern) {
        breedte = u16(d, 18);
        hoogte = u16(d, 20);
        bits = u16(d, 24);
    } else {
        breedte = std::int32_t(u32(d, 18));
        hoogte = std::int32_t(u32(d, 22));
        bits = u16(d, 28);
        compressie = u32(d, 30);
        beeldGrootte = u32(d, 34);
        kleurenGebruikt = u32(d, 46);
    }

    // Colour masks behind a 40-byte header, then the colour table.
    qint64 maskers = 0;
    // Only a 40-byte header puts the masks behind itself: 12 bytes for three masks, or 16 with
    // alpha.
    if (kop == 40 && compressie == biBitfields)
        maskers = 12;
    else if (kop == 40 && compressie == biAlphaBitfields)
        maskers = 16;
    // Example: a 40-byte header with 8 bits and colours-used 0 gives 256 entries of 4 bytes, so
    // berekend = 14 + 40 + 0 + 1024 = 1078. A core header has 3-byte entries and no table above 8
    // bits.
    qint64 kleuren = kleurenGebruikt;
    if (kleuren == 0 && bits <= 8)
        kleuren = qint64(1) << bits;
    if (kern && bits > 8)
        kleuren = 0;
    const qint64 berekend = bestandsKop + kop + maskers + kleuren * (kern ? 3 : 4);
    // The stored pixel offset is used when it is plausible: behind the info header, and within
    // the stored file size or before the offset that the headers give. Only the headers decide,
    // so an image read back from a guide has the same length as when it was written.
    const qint64 opgegeven = u32(d, 10);
    const qint64 bestandsGrootte = u32(d, 2);
    const bool aannemelijk =
        opgegeven >= bestandsKop + kop && (opgegeven <= bestandsGrootte || opgegeven <= berekend);
    // Example: with a 40-byte header, a stored offset of 1078 and a file size of 1100, the stored
    // offset is used; a stored offset of 10 lies inside the headers and is replaced by berekend.
    const qint64 pixelBegin = aannemelijk ? opgegeven : berekend;

    qint64 lengte;
    switch (compressie) {
    case biRgb:
    case biBitfields:
    case biAlphaBitfields: {
        const bool geldigeBits = compressie == biRgb ? (bits == 1 || bits == 4 || bits == 8 ||
                                                        bits == 16 || bits == 24 || bits == 32)
                                                     : (bits == 16 || bits == 32);
        if (!geldigeBits)
            return fout(
                QStringLiteral("heeft een ongeldig aantal bits per beeldpunt (%1)").arg(bits));
        if (breedte < 0)
            return fout(QStringLiteral("heeft een ongeldige breedte (%1)").arg(breedte));
        // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes. A
        // negative height marks top-down rows and counts as its absolute value.
        const qint64 rij = (breedte * bits + 31) / 32 * 4;
        const qint64 rijen = hoogte < 0 ? -hoogte : hoogte;
        // The product is checked against the largest qint64 before it is formed, so a huge width
        // or height ends in this message instead of an overflowing length.
        if (rij > 0 && rijen > (std::numeric_limits<qint64>::max() - pixelBegin) / rij)
            return fout(QStringLiteral("is groter dan het bestand"));
        lengte = pixelBegin + rij * rijen;
        break;
    }
    case biRle8:
    case biRle4:
    case biJpeg:
    case biPng:
        // Compressed pixels: only the stored image size tells how many bytes they take.
        if (beeldGrootte == 0)
            return fout(QStringLiteral("is gecomprimeerd zonder opgegeven grootte"));
        lengte = pixelBegin + beeldGrootte;
        break;
    default:
        return fout(QStringLiteral("heeft een onbekende compressie (%1)").arg(compressie));
    }

    // A version-5 header may embed a colour profile, usually behind the pixels.
    if (kop == 124 && u32(d, bestandsKop + 56) == 0x4D424544 /* 'MBED' */) {
        // The V5 header's fields at 112 and 116 give the profile's offset from the header start
        // and its size; the length then covers the profile when it ends behind the pixels.
        const qint64 profielEind =
            bestandsKop + qint64(u32(d, bestandsKop + 112)) + qint64(u32(d, bestandsKop + 116));
        lengte = std::max(lengte, profielEind);
    }
    return lengte;
}

} // namespace

std::optional<qint64> bmpLengte(QByteArrayView data, QString* waarom) {
    return bmpLengteVan(data, waarom);
}

// Fails when the headers cannot be read or claim more bytes than the file has. Bytes after the
// image are cut off, because left() keeps only the first lengte.
tbitmap bitmapUitBestand(const QByteArray& bestand) {
    QString waarom;
    const std::optional<qint64> lengte = bmpLengte(bestand, &waarom);
    if (!lengte)
        throw LeesFout(QStringLiteral("De afbeelding %1.").arg(waarom));
    if (*lengte > bestand.size())
        throw LeesFout(QStringLiteral("De afbeelding is onvolledig (%1 bytes nodig, %2 aanwezig).")
                           .arg(*lengte)
                           .arg(bestand.size()));
    return tbitmap{bestand.left(*lengte)};
}

namespace {

bool isGecomprimeerd(QByteArrayView bmp) {
    // A core header has no compression field and counts as uncompressed, as does data too short to
    // hold one.
    if (bmp.size() < bestandsKop + 20 || u32(bmp, bestandsKop) == 12)
        return false;
    const std::uint32_t compressie = u32(bmp, 30);
    return compressie != biRgb && compressie != biBitfields && compressie != biAlphaBitfields;
}

/// The same picture with its pixel rows uncompressed, through the platform's BMP codec;
/// nothing when the compressed pixels cannot be decoded.
std::optional<QByteArray> zonderCompressie(QByteArrayView bmp) {
    // Decodes through QImage and encodes the result as BMP again into a byte array; if either step
    // fails, the result is nothing.
    const QImage beeld = QImage::fromData(bmp, "BMP");
    if (beeld.isNull())
        return std::nullopt;
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    if (!beeld.save(&buffer, "BMP"))
        return std::nullopt;
    return uit;
}

} // namespace

tbitmap tbitmap::uitStroom(LeesStroom& s, const char* veld) {
    const char* wat = "de bitmap";
    // Room for the file header and the largest info header, so that the headers can be seen before
    // the image's length is known.
    char kop[bestandsKop + grootsteKop];
    // Peeked, not consumed, so leesbytes() below reads the whole image from the same position.
    // When fewer bytes are left, only those are passed, and bmpLengteVan reports the image as
    // incomplete.
    const qint64 n = s.kijk(kop, sizeof kop);
    QString waarom;
    const std::optional<qint64> lengte = bmpLengteVan(QByteArrayView(kop, n), &waarom);
    if (!lengte)
        s.beschadigd(wat, veld, waarom);
    // leesbytes checks the length against what is left, so an image longer than the rest of the
    // stream throws here.
    tbitmap bitmap{s.leesbytes(*lengte, wat, veld)};
    // Compressed pixels are written uncompressed, so they must decode: a picture that cannot be
    // decoded is damaged now, rather than a guide that opens and can never be saved.
    if (isGecomprimeerd(bitmap.bytes) && !zonderCompressie(bitmap.bytes))
        s.beschadigd(wat, veld, QStringLiteral("is gecomprimeerd en kan niet worden gelezen"));
    return bitmap;
}

void tbitmap::schrijfnaar(SchrijfStroom& s) const {
    QString waarom;
    const std::optional<qint64> lengte = bmpLengte(bytes, &waarom);
    auto fout = [](const QString& w) {
        return SchrijfFout(
            QStringLiteral("Een afbeelding van de gids kan niet worden bewaard: de bitmap %1.")
                .arg(w));
    };
    // A header length beyond the bytes held means the picture is cut short and cannot be written.
    if (!lengte || *lengte > bytes.size())
        throw fout(lengte ? QStringLiteral("is onvolledig") : waarom);
    const QByteArrayView beeld(bytes.constData(), *lengte);
    // Pixels are always stored uncompressed: other readers of guide files size the picture from
    // its header alone, which only works for uncompressed rows.
    if (isGecomprimeerd(beeld)) {
        const std::optional<QByteArray> plat = zonderCompressie(beeld);
        if (!plat)
            throw fout(QStringLiteral("is gecomprimeerd en kan niet worden gelezen"));
        s.schrijf(*plat);
        return;
    }
    // Only the first lengte bytes are written, so anything after the image in the array is
    // dropped.
    s.schrijf(bytes, *lengte);
}

} // namespace kvp
