/*
 * Loads a stored comment into a view's document: the comment style sheet's font on white becomes
 * the default font first, then laadDocument reads the bytes and reports links to bijHyperlink.
 */
#include "ui/main/commentaarweergave.h"

#include "richtext/stijlblad.h"

#include <QTextDocument>

namespace kvp {

LaadResultaat laadCommentaar(QTextDocument& document, const tRVF& commentaar,
                             const std::function<void(const QString&)>& bijHyperlink) {
    document.setDefaultFont(standaardLettertype(commentaarStijlblad(QColor(Qt::white))));
    LaadOpties opties;
    opties.bijHyperlink = bijHyperlink;
    return laadDocument(commentaar.bytes, document, opties);
}

} // namespace kvp
