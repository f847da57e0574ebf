#pragma once
// The restyling walk's work place: one QTextDocument into which each text is loaded, given the
// font name and background, and saved in the program's own format. It reads nothing a text
// names from the disk (geslotendocument.h).

#include "core/aanpassenteksten.h"
#include "richtext/geslotendocument.h"

#include <QTextDocument>

namespace kvp {

class DocumentWerkplaats : public TekstWerkplaats {
public:
    /// A text that is only recovered readable text (the document of another rich-text component)
    /// is refused, so its original bytes are never replaced by what could be read of them.
    bool laad(const QByteArray& bytes, bool alsRtf) override;
    void zetStijl(const std::string& lettertype, tkleur achtergrond) override;
    QByteArray bewaar() override;

    QTextDocument& document() { return doc_; }

private:
    GeslotenDocument doc_;
};

/// The colour of a model colour value 0x00BBGGRR (a system colour gives its palette colour).
QColor alsQKleur(tkleur kleur);

} // namespace kvp
