#pragma once
// The comment editor of the authoring page (Panel9): the three tool bands of CoolBar1 built from
// the shared rich-text action set, the ruler RVRuler1 and the editor itself, with the style sheet
// RVStyle1 ("Normal text", "Heading", "Subheading", "Keywords", "Jump 1", "Jump 2"; background
// the guide's item-list colour). It holds the comment of the item the property panel shows: it
// loads a comment in whatever form it was stored (the program's own format, RTF of old guides, or
// an unknown form shown as its readable text), reports whether the author changed it, and gives it
// back in the program's own format.

#include "richtext/stijlblad.h"
#include "ui/editor/werkbalken.h"
#include "ui/main/dokpaneel.h"

#include <QByteArray>
#include <optional>

class QMenu;

namespace kvp {

class LettertypeKeuze;
class Liniaal;
class RichViewActies;
class RvEditor;
struct tRVF;

class CommentaarEditor : public DokPaneel {
    Q_OBJECT
public:
    explicit CommentaarEditor(QWidget* ouder = nullptr);
    ~CommentaarEditor() override;

    /// Margins and default tab width of the ruler, in centimetres.
    static constexpr double marge = 2.54;
    static constexpr double tabbreedte = 1.27;
    /// Below this height the ruler is hidden so the editor keeps room for text.
    static constexpr int kortHoogte = 250;

    // ---- the document
    // ----------------------------------------------------------------------------
    /// Empties the editor and loads the comment (none: stays empty). The modified mark is cleared.
    void toon(const std::optional<tRVF>& commentaar);
    /// The modified mark: the author changed the document since it was shown or committed. The
    /// document's own mark is not enough: the tool bands' save, new and open commands clear it
    /// when they write the document to a file or replace it, and the item must still get it.
    bool gewijzigd() const;
    void wisGewijzigd();
    /// The empty-comment rule: nothing at all, or one empty piece of text in "Normal text".
    bool telktAlsLeeg() const;
    /// The document in the program's own format.
    QByteArray bewaar() const;

    // ---- look and state
    // ---------------------------------------------------------------------------------
    /// The style sheet's background (the guide's item-list colour), shown behind documents that
    /// bring no background of their own.
    void zetAchtergrond(const QColor& kleur);
    const Stijlblad& RVStyle1() const { return stijlblad_; }
    /// Read-only under the restriction on item texts.
    void zetAlleenLezen(bool alleenLezen);
    /// Prepares the editor and its actions; runs once, at the first activation.
    void rvfactiveren(const QColor& boomKleur);
    /// The captions of the two font commands get " (Standard)" and " (Advanced)" (once).
    void vertaalActies();

    // ---- handlers
    // -----------------------------------------------------------------------------------
    /// The font boxes take the font and size of the text at the cursor.
    void editorCurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    /// A Ctrl+click on a link: the action set's hyperlink command follows it.
    void editorJump(const QString& doel);
    /// True while the font boxes are being set from the text.
    bool stijlBijwerken() const;

    // ---- controls
    // -----------------------------------------------------------------------------------
    RvEditor* editor() const { return editor_; }
    QWidget* CoolBar1() const { return coolBar1_; }
    Liniaal* RVRuler1() const { return liniaal_; }
    QMenu* RVAPopupMenu1() const { return popup_; }
    const Werkbalken& werkbalken() const { return balken_; }

signals:
    /// The author changed the document.
    void bewerkt();
    /// The editor lost the focus to another control (not to its own pop-up menu): an edit ended.
    void verlaten();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void maakPopup();
    /// A new empty document in the style sheet's default font.
    void maakLeeg();

    RichViewActies& acties_;
    Stijlblad stijlblad_;
    QWidget* coolBar1_ = nullptr;
    Werkbalken balken_;
    Liniaal* liniaal_ = nullptr;
    RvEditor* editor_ = nullptr;
    QMenu* popup_ = nullptr;
    LettertypeKeuze* keuze_ = nullptr;
    bool geactiveerd_ = false;
    /// Set by any change of the document's content, cleared only by toon() and wisGewijzigd().
    bool gewijzigd_ = false;
    /// The editor itself is filling the document (a change then is no change by the author).
    bool vullen_ = false;
};

} // namespace kvp
