#pragma once
// The field encodings of a guide file: plain fields one after the other, no tags, no padding, all
// numbers little-endian. LeesStroom reads them with every count checked against the bytes that are
// left before anything is allocated; SchrijfStroom writes them into memory or, buffered, into a
// device. Positions count from the start of the guide record.

#include "core/itemtekst.h"
#include "core/tlettertype.h"
#include "core/trvf.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

namespace kvp {

/// The message of every LeesFout about a damaged guide record; what was wrong where is its detail.
QString meldingBeschadigd();

/// Reads the fields of a guide from a byte buffer or from a device of known size.
/// A field that cannot be read (the data ends, a count is impossible, a picture is damaged)
/// throws LeesFout with a message that names the field.
class LeesStroom {
public:
    /// Reads from memory; the bytes must outlive the stream.
    explicit LeesStroom(QByteArrayView data);
    /// Reads from an open device, from its current position up to `totaal` bytes further.
    LeesStroom(QIODevice& bron, qint64 totaal);
    LeesStroom(const LeesStroom&) = delete;
    LeesStroom& operator=(const LeesStroom&) = delete;

    /// Offset from the start of the stream.
    qint64 positie() const { return vensterBegin_ + (cur_ - venster_); }
    qint64 grootte() const { return totaal_; }
    qint64 over() const { return totaal_ - positie(); }
    bool opEinde() const { return over() <= 0; }

    /// The version of the guide being read; the reader of the item record and of JPEG pictures
    /// consult it.
    std::int32_t versie = 0;
    /// The name of the item being read, for messages ("van item 'Item 1'"); set by the item reader.
    const ItemTekst* item = nullptr;
    /// Where the item reader puts the texts of the items: the blocks of the guide being read.
    TekstBlokken* teksten = nullptr;

    // The fixed-size fields, inline: a guide holds many of them.
    std::int32_t leesgetal(const char* veld) { return leesVast<std::int32_t>("het getal", veld); }
    /// A number, named in messages as `wat` (e.g. "de lengte van de tekst").
    std::int32_t leesgetalAls(const char* wat, const char* veld) {
        return leesVast<std::int32_t>(wat, veld);
    }
    /// A flag: 0 is false, any other value true.
    bool leesvlag(const char* veld) { return leesVast<std::uint8_t>("de vlag", veld) != 0; }
    tkleur leeskleur(const char* veld) { return leesVast<std::uint32_t>("de kleur", veld); }
    double leesdatumtijd(const char* veld) { return leesVast<double>("de datum", veld); }
    /// Exactly n bytes; n is checked against what is left before anything is allocated.
    QByteArray leesbytes(qint64 n, const char* wat, const char* veld);
    /// Exactly n bytes into `doel`, which has room for them.
    void leesNaar(char* doel, qint64 n, const char* wat, const char* veld);
    /// The same, inline for the bytes that are in memory already.
    void lees(char* doel, qint64 n, const char* wat, const char* veld) {
        if (n >= 0 && eind_ - cur_ >= n) {
            std::memcpy(doel, cur_, std::size_t(n));
            cur_ += n;
        } else {
            leesNaar(doel, n, wat, veld);
        }
    }
    /// Exactly n bytes as the text `doel`, copied once, straight from the bytes read.
    void leesTekst(std::string& doel, qint64 n, const char* wat, const char* veld) {
        if (n >= 0 && eind_ - cur_ >= n) {
            doel.assign(cur_, std::size_t(n));
            cur_ += n;
        } else {
            leesTekstTraag(doel, n, wat, veld);
        }
    }
    /// Copies the next bytes without consuming them; fewer when the stream ends sooner.
    qint64 kijk(char* doel, qint64 n);
    void slaOver(qint64 n, const char* wat, const char* veld);

    /// Throws the LeesFout for a field that could not be read; `wat` names the part ("de tekst"),
    /// and the field, item and position go into its detail.
    [[noreturn]] void beschadigd(const char* wat, const char* veld, const QString& waarom) const;
    /// Checks that n more bytes are there before a field of that length is read or allocated.
    void eis(qint64 n, const char* wat, const char* veld) const {
        if (n < 0 || n > over())
            tekort(n, wat, veld);
    }

private:
    template <typename T> T leesVast(const char* wat, const char* veld) {
        T waarde;
        if (eind_ - cur_ >= qint64(sizeof(T))) {
            std::memcpy(&waarde, cur_, sizeof(T));
            cur_ += sizeof(T);
        } else {
            eis(sizeof(T), wat, veld);
            leesTraag(reinterpret_cast<char*>(&waarde), sizeof(T), wat, veld);
        }
        return waarde;
    }
    [[noreturn]] void tekort(qint64 n, const char* wat, const char* veld) const;
    void leesTekstTraag(std::string& doel, qint64 n, const char* wat, const char* veld);
    void leesTraag(char* doel, qint64 n, const char* wat, const char* veld);
    void vul(const char* wat, const char* veld);

    QIODevice* bron_ = nullptr;
    QByteArray buffer_;
    const char* venster_ = nullptr; ///< start of the bytes in memory
    const char* cur_ = nullptr;
    const char* eind_ = nullptr;
    qint64 vensterBegin_ = 0; ///< stream offset of venster_
    qint64 totaal_ = 0;
};

/// Writes the fields of a guide into memory, or buffered into a device.
/// A device that refuses the bytes throws SchrijfFout.
class SchrijfStroom {
public:
    /// Collects everything in memory (bytes()).
    SchrijfStroom();
    /// Writes into an open device; call klaar() at the end.
    explicit SchrijfStroom(QIODevice& doel);
    SchrijfStroom(const SchrijfStroom&) = delete;
    SchrijfStroom& operator=(const SchrijfStroom&) = delete;

    qint64 positie() const { return geschreven_ + gevuld_; }
    /// The bytes written so far (memory form only).
    QByteArray bytes() const;
    /// The bytes written so far, taken out of the stream, which is empty after it (memory form).
    QByteArray neemBytes();
    /// Writes what is still buffered to the device.
    void klaar();
    /// The system's error number when the device refused bytes (then SchrijfFout was thrown).
    int systeemfout() const { return systeemfout_; }

    void schrijf(const char* data, qint64 n) {
        if (n <= 0)
            return;
        if (gevuld_ + n > ruimte_) {
            schrijfTraag(data, n);
            return;
        }
        std::memcpy(plek_ + gevuld_, data, std::size_t(n));
        gevuld_ += n;
    }
    void schrijf(QByteArrayView data) { schrijf(data.data(), data.size()); }
    /// The first n bytes of `data` (a picture or a text block). In memory form a large piece is
    /// kept as a shared copy of `data` until the bytes are taken, so that it is copied only once.
    void schrijf(const QByteArray& data, qint64 n);
    void schrijf(const QByteArray& data) { schrijf(data, data.size()); }

    /// The most that reserveer() hands out at once.
    static constexpr qint64 grootsteReservering = 64 * 1024;
    /// Room for the next n bytes (at most grootsteReservering), to be written straight through
    /// the pointer returned and then counted with gereserveerdTot(): the many small fields of one
    /// record cost one check together instead of one each.
    char* reserveer(qint64 n) {
        if (gevuld_ + n > ruimte_)
            maakRuimte(n);
        return plek_ + gevuld_;
    }
    /// Counts the bytes written into the reserved room, up to `eind`.
    void gereserveerdTot(const char* eind) { gevuld_ = eind - plek_; }
    void schrijfgetal(std::int32_t getal) { schrijfVast(getal); }
    void schrijfvlag(bool vlag) { schrijfVast(std::uint8_t(vlag ? 1 : 0)); }
    void schrijfkleur(tkleur kleur) { schrijfVast(kleur); }
    void schrijfdatumtijd(double dagen) { schrijfVast(dagen); }

private:
    template <typename T> void schrijfVast(T waarde) {
        static_assert(sizeof(T) <= 8);
        char b[sizeof(T)];
        std::memcpy(b, &waarde, sizeof(T));
        schrijf(b, sizeof(T));
    }
    /// A piece that does not fit in the buffer: empty the buffer into the device, or start a
    /// new piece of memory.
    void schrijfTraag(const char* data, qint64 n);
    void maakRuimte(qint64 n);
    void leeg();
    void nieuweBuffer(qint64 grootte);
    /// Memory form: what the buffer holds becomes a finished piece, and a new buffer with room
    /// for at least n bytes follows it. The memory written is never moved while writing: the
    /// pieces are put together once, when the bytes are taken.
    void nieuwStuk(qint64 n);
    void rondStukAf();
    [[noreturn]] void geweigerd();

    struct Stuk {
        QByteArray bytes;
        qint64 lengte; ///< the first bytes of `bytes` that belong to the stream
    };

    QIODevice* doel_ = nullptr;
    QByteArray buffer_;    ///< its first gevuld_ bytes are written; its size is the room
    char* plek_ = nullptr; ///< buffer_'s bytes
    qint64 ruimte_ = 0;    ///< buffer_'s size
    qint64 gevuld_ = 0;
    qint64 geschreven_ = 0;     ///< bytes handed to the device, or held in stukken_
    std::vector<Stuk> stukken_; ///< memory form: the finished pieces, in order
    int systeemfout_ = 0;
};

/// Writes fields into room that SchrijfStroom::reserveer() gave, without a check per field; the
/// same calls as on SchrijfStroom, so that one list of fields serves both (and Schrijfmaat).
class Schrijfplek {
public:
    explicit Schrijfplek(char* plek) : plek_(plek) {}
    void schrijfgetal(std::int32_t getal) { schrijfVast(getal); }
    void schrijfvlag(bool vlag) { *plek_++ = vlag ? 1 : 0; }
    void schrijfkleur(tkleur kleur) { schrijfVast(kleur); }
    /// The text's length must fit a number: Schrijfmaat counts it, and a record that holds a
    /// longer text is too large for reserveer().
    void schrijftekst(std::string_view tekst) {
        schrijfVast(std::int32_t(tekst.size()));
        if (tekst.empty())
            return; // most texts of an item
        std::memcpy(plek_, tekst.data(), tekst.size());
        plek_ += tekst.size();
    }
    char* eind() const { return plek_; }

private:
    template <typename T> void schrijfVast(T waarde) {
        std::memcpy(plek_, &waarde, sizeof(T));
        plek_ += sizeof(T);
    }
    char* plek_;
};

/// Counts the bytes that a list of fields takes, with the calls of Schrijfplek.
struct Schrijfmaat {
    std::size_t bytes = 0;
    void schrijfgetal(std::int32_t) { bytes += 4; }
    void schrijfvlag(bool) { bytes += 1; }
    void schrijfkleur(tkleur) { bytes += 4; }
    void schrijftekst(std::string_view tekst) { bytes += 4 + tekst.size(); }
};

// ---- texts and fonts -----------------------------------------------------------------------

/// A text: the byte count N, then N bytes of Windows-1252 text. N <= 0 reads as the empty text.
std::string leestekst(LeesStroom& s, const char* veld);
/// The same into an existing string (no allocation for the many empty texts of a guide).
void leestekst(LeesStroom& s, std::string& doel, const char* veld);
/// How messages name a text's byte count, for every text reader.
inline constexpr const char* deLengteVanDeTekst = "de lengte van de tekst";
/// A text of n > 0 bytes into an item's text.
void leesItemTekst(LeesStroom& s, ItemTekst& doel, std::int32_t n, const char* veld);
/// The same into an item's text, in the stream's text blocks when it has them. Inline: an item
/// has 27 texts, most of them empty.
inline void leestekst(LeesStroom& s, ItemTekst& doel, const char* veld) {
    const std::int32_t n = s.leesgetalAls(deLengteVanDeTekst, veld);
    if (n <= 0)
        doel.clear();
    else
        leesItemTekst(s, doel, n, veld);
}
void schrijftekst(SchrijfStroom& s, std::string_view tekst);

/// A font: face name, style bits, height, pitch, colour.
tlettertype leesfont(LeesStroom& s, const char* veld);
void schrijffont(SchrijfStroom& s, const tlettertype& font);

// ---- bitmaps -------------------------------------------------------------------------------

/// The length of the BMP image at the start of the data, as its headers give it: the pixel data
/// offset plus the rows (stride times height), or the stored image size for compressed pixels.
/// Nothing when the data is not a BMP image whose length can be told from the headers; `waarom`
/// then says why (in Dutch). The result may exceed data.size() when the data is cut short.
std::optional<qint64> bmpLengte(QByteArrayView data, QString* waarom = nullptr);

/// The first image of a BMP file's bytes, without anything that follows it; throws LeesFout when
/// the bytes are not a BMP image (used when a picture file is loaded into a guide).
tbitmap bitmapUitBestand(const QByteArray& bestand);

} // namespace kvp
