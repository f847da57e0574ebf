#pragma once
// The small rules that keep a published web page safe: every text from a guide is written as
// text (never as markup), every link is one of a few harmless kinds and is percent-encoded, and
// colours become CSS values that cannot carry anything else.

#include "core/tlettertype.h"

#include <QString>

namespace kvp {

/// The text escaped for HTML content and attribute values: &, <, >, " and ' become character
/// references; characters HTML does not allow in a document (control characters other than tab
/// and line break, lone surrogates, non-characters) are left out.
QString htmlTekst(const QString& tekst);

/// A link that a published page may carry, percent-encoded and ready to be escaped into an
/// attribute: an http, https or mailto address, or a "www." address (which gets "http://").
/// Empty for anything else (javascript:, data:, file:, a local name, a malformed address).
QString veiligeWeblink(const QString& adres);

/// A relative link inside the published site (a page or a copied file): each part
/// percent-encoded. The names the export gives are plain already; this keeps them a link.
QString siteLink(const QString& relatiefPad);

/// A colour of a guide (0x00BBGGRR) as a CSS colour "#rrggbb"; empty for a system colour
/// (high byte 0x80) or anything else that is not a plain colour.
QString cssKleur(tkleur kleur);

} // namespace kvp
