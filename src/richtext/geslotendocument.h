#pragma once
// The one resource rule of every rich-text document the program builds from a guide (comments,
// ontop texts, the overview, restyling, exports): it loads nothing from the disk or the network.
// A guide comes from anyone, and a comment naming <img src="/dev/zero">, a FIFO or a private
// file of the user must not read it, hang on it or copy it into an export. Only pictures inside
// the document itself ("data:" URIs) and resources added to the document are shown.
//
// A refused picture is a stand-in of one transparent pixel: Qt's picture handlers load a file by
// the picture's name themselves when a document gives no picture, so a document always gives
// one. Stand-ins are marked (isWeigering) so that nothing writes them into a saved document.

#include <QTextDocument>

#include <memory>

class QUrl;
class QVariant;

namespace kvp {

/// What a closed document gives for a resource: the content of a "data:" URI (a picture as a
/// picture; a picture that does not decode becomes the stand-in); for any other name the stand-in
/// when a picture is asked, else nothing.
QVariant ingeslotenBron(int soort, const QUrl& naam);

/// Whether a resource is the stand-in for a refused picture.
bool isWeigering(const QVariant& bron);

/// A QTextDocument that loads its resources by the rule above and keeps what it decoded.
class GeslotenDocument : public QTextDocument {
public:
    explicit GeslotenDocument(QObject* ouder = nullptr);

protected:
    QVariant loadResource(int soort, const QUrl& naam) override;
};

/// A copy of the document (QTextDocument::clone) that asks the document for its resources: it is
/// made a child of it, as Qt's own printing does, so it must not outlive the document (dropping
/// it first is fine). A copy of a GeslotenDocument so follows the same rule.
std::unique_ptr<QTextDocument> kopieVan(const QTextDocument& doc);

} // namespace kvp
