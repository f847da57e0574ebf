#pragma once
// The files of a published site: every file an item opens and every picture of a header or a
// comment is kept under "bestanden/", each under a plain name of its own (letters, digits, "-"
// and "_", a short lower-case extension) that no other file of the site has, compared without
// regard to case. A file that several items open is copied once. Pictures are published as PNG
// or JPEG: a BMP becomes a PNG.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace kvp {

/// Renames a file or folder, replacing a file of the target name; false when it could not.
bool hernoemPad(const QString& van, const QString& naar);

/// The plain form of a file name (its last part after "/" or "\"): letters and digits of other
/// scripts lose their accents or become "-", runs of other characters become one "-", the name
/// is at most 60 characters and its extension at most 10; "bestand" when nothing is left.
QString veiligeBestandsnaam(const QString& naam);

class WebBestanden {
public:
    /// The folder under which the site is written (host path); "bestanden" is made inside it.
    explicit WebBestanden(const QString& siteMap);

    /// Copies the file (its full Windows name) into the site, once however often it is asked for;
    /// gives its path in the site ("bestanden/naam.ext"). Empty when it is no readable plain file.
    /// Throws SchrijfFout when the copy cannot be written.
    QString kopieer(const std::string& windowsNaam);

    /// Writes a picture (the bytes of an image file) under a name made from `naam`, as PNG or
    /// JPEG; gives its path in the site, or empty when the bytes are no picture. The same bytes
    /// are written once.
    QString plaatje(const QByteArray& bytes, const QString& naam);

    /// Writes a file of the site outside "bestanden" (a page, the style sheet): `pad` is relative
    /// to the site with "/" between the parts. Throws SchrijfFout.
    void schrijfSitebestand(const QString& pad, const QByteArray& bytes);

    /// Every file written so far, relative to the site, in the order written.
    const QStringList& alle() const { return alle_; }

private:
    /// A name under "bestanden" that is not yet taken, made from the plain name and the extension.
    QString neemNaam(const QString& naam, const QString& extensie);
    QString schrijfBestand(const QString& naam, const QString& extensie, const QByteArray& bytes);

    QString map_;
    std::map<std::string, QString> gekopieerd_; ///< upper-case full name -> path in the site
    std::map<QByteArray, QString> plaatjes_;    ///< picture bytes -> path in the site
    QSet<QString> genomen_;                     ///< lower-case names under "bestanden"
    QStringList alle_;
};

} // namespace kvp
