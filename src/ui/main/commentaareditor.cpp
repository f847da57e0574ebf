#include "ui/main/commentaareditor.h"

#include "core/trvf.h"
#include "richtext/leegdocument.h"
#include "richtext/tekstdocument.h"
#include "ui/editor/hintknop.h"
#include "ui/editor/lettertypekeuze.h"
#include "ui/editor/liniaal.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontComboBox>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace kvp {

CommentaarEditor::CommentaarEditor(QWidget* ouder)
    : DokPaneel(ouder, QStringLiteral("Panel9")), acties_(richViewActies()),
      stijlblad_(commentaarStijlblad(QColor(Qt::white))) {
    // The three bands, one under the other.
    coolBar1_ = new QWidget(this);
    coolBar1_->setObjectName(QStringLiteral("CoolBar1"));
    balken_ = maakWerkbalken(acties_, coolBar1_);
    auto* banden = new QVBoxLayout(coolBar1_);
    banden->setContentsMargins(0, 0, 0, 0);
    banden->setSpacing(0);
    for (QToolBar* band : {balken_.ToolBar1, balken_.ToolBar2, balken_.ToolBar3}) {
        // Smaller buttons than in the editor window: the page holds the panel above them.
        band->setIconSize(QSize(16, 16));
        // Close together: on a small screen every pixel the bands take is a line of text less.
        band->setStyleSheet(
            QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 1px; }"));
        band->setMovable(false);
        band->setFloatable(false);
        banden->addWidget(band);
    }
    // The panel is narrower than the editor window: the font box shows fewer letters.
    balken_.cmbFont->setMinimumContentsLength(12);
    // The authoring page shows the short hint of this button alone.
    for (HintKnop* knop : balken_.knoppen)
        if (knop->objectName() == QLatin1String("ToolButton53"))
            knop->zetHint(QStringLiteral("Inspringen verkleinen"));

    liniaal_ = new Liniaal(this);
    liniaal_->setObjectName(QStringLiteral("RVRuler1"));
    editor_ = new RvEditor(this);
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->document()->setDocumentMargin(6);
    liniaal_->koppel(editor_);
    liniaal_->zetMarges(marge, marge);
    // A page set-up moves the margins (RVAControlPanel1MarginsChanged).
    connect(&acties_, &RichViewActies::margesGewijzigd, liniaal_, &Liniaal::zetMarges);
    liniaal_->zetTabbreedte(tabbreedte);

    dok(coolBar1_, Dok::boven, coolBar1_->sizeHint().height());
    dok(liniaal_, Dok::boven, liniaal_->sizeHint().height());
    dok(editor_, Dok::vullen);

    acties_.registreer(editor_);
    connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
        if (vullen_)
            return;
        gewijzigd_ = true;
        emit bewerkt();
    });
    editor_->installEventFilter(this);
    keuze_ = new LettertypeKeuze(balken_.cmbFont, balken_.cmbFontSize, editor_, acties_, this);
    connect(editor_, &RvEditor::linkGevolgd, this, &CommentaarEditor::editorJump);
    maakPopup();
    zetAchtergrond(stijlblad_.achtergrond);
    maakLeeg();
}

CommentaarEditor::~CommentaarEditor() {
    acties_.afmelden(editor_);
}

void CommentaarEditor::resizeEvent(QResizeEvent* e) {
    // On a short screen (800x600) the ruler gives its room to the text, which would otherwise
    // show only about three lines.
    const bool kort = height() < kortHoogte;
    if (liniaal_->isHidden() != kort)
        liniaal_->setVisible(!kort);
    DokPaneel::resizeEvent(e);
}

bool CommentaarEditor::eventFilter(QObject* o, QEvent* e) {
    if (o == editor_ && e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        emit verlaten();
    return DokPaneel::eventFilter(o, e);
}

void CommentaarEditor::maakPopup() {
    using A = RichViewActies;
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("RVAPopupMenu1"));
    const int stukken[] = {A::knippen,
                           A::kopieren,
                           A::plakken,
                           A::plakkenSpeciaal,
                           -1,
                           A::lettertype,
                           A::paragraaf,
                           A::opsommingEnNummering,
                           -1,
                           A::hyperlink,
                           A::objectEigenschappen,
                           A::tabelEigenschappen};
    for (int a : stukken) {
        if (a < 0)
            popup_->addSeparator();
        else
            popup_->addAction(acties_.actie(A::Actie(a)));
    }
    editor_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The commands act on this editor, also when another one had the focus.
        acties_.zetDoel(editor_);
        popup_->popup(editor_->viewport()->mapToGlobal(p));
    });
}

// ---- the document ----------------------------------------------------------------------------

void CommentaarEditor::maakLeeg() {
    const QScopedValueRollback vullen(vullen_, true);
    QTextDocument* doc = editor_->document();
    editor_->clear();
    doc->setDefaultFont(standaardLettertype(stijlblad_));
    editor_->setCurrentCharFormat(QTextCharFormat());
    doc->clearUndoRedoStacks();
    doc->setModified(false);
}

void CommentaarEditor::toon(const std::optional<tRVF>& commentaar) {
    const QScopedValueRollback vullen(vullen_, true);
    maakLeeg();
    QTextDocument* doc = editor_->document();
    if (commentaar)
        laadDocument(commentaar->bytes, *doc);
    doc->clearUndoRedoStacks();
    doc->setModified(false);
    gewijzigd_ = false;
    editor_->moveCursor(QTextCursor::Start);
    editorCurTextStyleChanged();
}

bool CommentaarEditor::gewijzigd() const {
    return gewijzigd_ || editor_->document()->isModified();
}

void CommentaarEditor::wisGewijzigd() {
    gewijzigd_ = false;
    editor_->document()->setModified(false);
}

bool CommentaarEditor::telktAlsLeeg() const {
    return kvp::telktAlsLeeg(*editor_->document(), stijlblad_);
}

QByteArray CommentaarEditor::bewaar() const {
    return bewaarDocument(*editor_->document());
}

// ---- look and state
// ---------------------------------------------------------------------------------

void CommentaarEditor::zetAchtergrond(const QColor& kleur) {
    stijlblad_.achtergrond = kleur;
    // The sheet's colour is what the editor shows behind the text; it is not written into the
    // comments, so a later change of the guide's colour reaches every comment.
    QPalette p = editor_->palette();
    p.setColor(QPalette::Base, kleur);
    editor_->setPalette(p);
}

void CommentaarEditor::zetAlleenLezen(bool alleenLezen) {
    editor_->setReadOnly(alleenLezen);
}

void CommentaarEditor::rvfactiveren(const QColor& boomKleur) {
    if (geactiveerd_)
        return;
    geactiveerd_ = true;
    // The button of a colour action stays down while its picker is open.
    houdKleurknoppenVast(balken_, acties_, editor_);
    acties_.zetStandaardAchtergrond(boomKleur);
    vertaalActies();
    acties_.zetDoel(editor_);
    {
        const QScopedValueRollback vullen(vullen_, true);
        acties_.nieuwDocument(editor_);
    }
    // The new-document command gives the editor window's sheet; this editor keeps its own.
    QTextDocument* doc = editor_->document();
    doc->setDefaultFont(standaardLettertype(stijlblad_));
    doc->clearUndoRedoStacks();
    wisGewijzigd();
    editorCurTextStyleChanged();
}

void CommentaarEditor::vertaalActies() {
    // The actions carry Dutch captions already, and Qt text needs no character set; what is
    // left is marking the two font commands.
    acties_.voegLettertypeSoortenToe();
}

// ---- handlers -----------------------------------------------------------------------------------

void CommentaarEditor::editorCurTextStyleChanged() {
    keuze_->toonHuidigeStijl();
}

void CommentaarEditor::cmbFontClick() {
    keuze_->lettertypeGekozen();
}

void CommentaarEditor::cmbFontSizeClick() {
    keuze_->grootteGekozen();
}

bool CommentaarEditor::stijlBijwerken() const {
    return keuze_->stijlBijwerken();
}

void CommentaarEditor::editorJump(const QString& doel) {
    acties_.zetDoel(editor_);
    acties_.volgLink(doel);
}

} // namespace kvp
