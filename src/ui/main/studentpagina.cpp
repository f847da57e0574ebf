/*
 * Builds the student page from docked background areas, splitters and two panels, then keeps them
 * in step with the item tree. Showing an item sizes the comment column and loads its comment, and
 * the filler under the tree is resized whenever entries are clicked, opened, closed or released.
 * An event filter on the tree and the comment view turns pointer and keyboard input into the
 * starten signal, entry hints and opened links. Layout sizes flow both ways: toonItem and
 * zetIndeling push stored widths into the widgets, while leesIndeling and slaIndelingOp read them
 * back.
 */
#include "ui/main/studentpagina.h"

#include "core/tstartplanning.h"
#include "launch/itemstarten.h"
#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/starter.h"
#include "richtext/geslotendocument.h"
#include "ui/main/commentaarweergave.h"
#include "ui/main/itemboom.h"
#include "ui/main/kopbalk.h"
#include "ui/main/startmelding.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <cmath>
#include <memory>

namespace kvp {

AchtergrondVlak::AchtergrondVlak(const QString& naam, Achtergrondbron achtergrond, QWidget* ouder)
    : QWidget(ouder), achtergrond_(std::move(achtergrond)) {
    setObjectName(naam);
    // Qt then skips clearing the area before painting, so paintEvent must cover every pixel
    // itself; the blue fill below does that when there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Maps this area's and the origin area's top-left corners into window coordinates and returns
// origin minus own. Example: origin at (0,0) and this area at (91,40) gives (-91,-40), so the
// picture's point (91,40) lands on this area's corner. Without an origin the offset is (0,0).
QPoint AchtergrondVlak::verschuiving() const {
    const QWidget* venster = window();
    const QPoint eigen = mapTo(venster, QPoint(0, 0));
    const QPoint oorsprong = oorsprong_ ? oorsprong_->mapTo(venster, QPoint(0, 0)) : eigen;
    return oorsprong - eigen;
}

void AchtergrondVlak::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // An empty source and a null image are both treated as no picture.
    const QImage* beeld = achtergrond_ ? &achtergrond_() : nullptr;
    if (!beeld || beeld->isNull()) {
        p.fillRect(event->rect(), Qt::blue);
        return;
    }
    // Drawn unscaled; the painter clips it to the area, so only this area's part of the shared
    // picture shows.
    p.drawImage(verschuiving(), *beeld);
}

StudentPagina::StudentPagina(Achtergrondbron achtergrond, QWidget* ouder)
    : DokPaneel(ouder, QStringLiteral("tester")) {
    // Each area gets its own copy of the background source; the lambdas only spare repeating it
    // and the parent.
    const auto vlak = [&](const char* naam, QWidget* in) {
        return new AchtergrondVlak(QLatin1String(naam), achtergrond, in);
    };
    const auto splitter = [&](const char* naam) { return new Splitter(QLatin1String(naam), this); };

    paintBox6 = vlak("PaintBox6", this);
    splitter2 = splitter("Splitter2");
    paintBox1 = vlak("PaintBox1", this);
    splitter4 = splitter("Splitter4");
    paintBox4 = vlak("PaintBox4", this);
    splitter1 = splitter("Splitter1");

    panel10 = new DokPaneel(this, QStringLiteral("Panel10"));
    label35 = new QLabel(panel10);
    label35->setObjectName(QStringLiteral("Label35"));
    label36 = new QLabel(panel10);
    label36->setObjectName(QStringLiteral("Label36"));
    // The guide's title, subtitle and item names are shown as text, whatever markup they hold.
    for (QLabel* l : {label35, label36})
        l->setTextFormat(Qt::PlainText);
    // A filled background keeps the page picture from showing through behind the label text.
    for (QLabel* l : {label35, label36}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
    }
    treeView2 = new ItemBoom(QStringLiteral("TreeView2"), panel10);
    treeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Move events without a pressed button reach the viewport only with tracking on;
    // TreeView2MouseMove needs them for the cursor and hints.
    treeView2->setMouseTracking(true);
    treeView2->viewport()->setMouseTracking(true);
    paintBox5 = vlak("PaintBox5", panel10);
    // Labels dock at their current text height; pasLabelsAan redoes this after a text or font
    // change.
    panel10->dok(label35, Dok::boven, label35->sizeHint().height());
    panel10->dok(label36, Dok::boven, label36->sizeHint().height());
    // The filler starts at height 0; pasVulvlakAan gives it the room the entries leave.
    panel10->dok(paintBox5, Dok::onder, 0);
    panel10->dok(treeView2, Dok::vullen);

    splitter7 = splitter("Splitter7");
    paintBox10 = vlak("PaintBox10", this);
    splitter9 = splitter("Splitter9");

    panel2 = new DokPaneel(this, QStringLiteral("Panel2"));
    panel3 = new DokPaneel(panel2, QStringLiteral("Panel3"));
    panel3->setAutoFillBackground(true);
    label11 = new QLabel(panel3);
    label11->setObjectName(QStringLiteral("Label11"));
    label11->setTextFormat(Qt::PlainText);
    label11->setAutoFillBackground(true);
    richedit5 = new QTextBrowser(panel3);
    richedit5->setObjectName(QStringLiteral("Richedit5"));
    // A comment shows only the pictures inside it: nothing it names is read from the disk.
    auto* commentaar = new GeslotenDocument(richedit5);
    // The font is read from the browser's current document before setDocument replaces it, so the
    // comment keeps the view's font.
    commentaar->setDefaultFont(richedit5->document()->defaultFont());
    richedit5->setDocument(commentaar);
    richedit5->setReadOnly(true);
    // Links neither navigate inside the view nor open by themselves; a left-button release over
    // one is caught in eventFilter and passed to Richedit5Jump.
    richedit5->setOpenLinks(false);
    richedit5->setOpenExternalLinks(false);
    richedit5->setContextMenuPolicy(Qt::NoContextMenu);
    panel3->dok(label11, Dok::boven, label11->sizeHint().height());
    panel3->dok(richedit5, Dok::vullen);
    splitter6 = new Splitter(QStringLiteral("Splitter6"), panel2);
    panel13 = new DokPaneel(panel2, QStringLiteral("Panel13"));
    panel13->setAutoFillBackground(true);
    paintBox8 = vlak("PaintBox8", panel13);
    panel13->dok(paintBox8, Dok::vullen);
    // A starting height only; toonItem sets Panel3 to the height of the comment's text.
    panel2->dok(panel3, Dok::boven, 150);
    panel2->dok(splitter6, Dok::boven);
    panel2->dok(panel13, Dok::vullen);

    splitter3 = splitter("Splitter3");
    paintBox2 = vlak("PaintBox2", this);

    // Page docking follows the header's outer-to-inner order, with PaintBox2 last to fill the
    // rest.
    dok(paintBox6, Dok::boven, 40);
    dok(splitter2, Dok::boven);
    dok(paintBox1, Dok::onder, 48);
    dok(splitter4, Dok::onder);
    dok(paintBox4, Dok::links, 91);
    dok(splitter1, Dok::links);
    dok(panel10, Dok::links, 220);
    dok(splitter7, Dok::links);
    dok(paintBox10, Dok::links, 105);
    dok(splitter9, Dok::links);
    dok(panel2, Dok::links, 301);
    dok(splitter3, Dok::links);
    dok(paintBox2, Dok::vullen);

    // All areas, PaintBox6 included, measure from PaintBox6, so together they show one continuous
    // picture and PaintBox6 itself gets offset (0,0).
    for (AchtergrondVlak* v : vlakken())
        v->zetOorsprong(paintBox6);

    // Read once; a later style change does not update it.
    schuifbalkBreedte_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Keys arrive at the tree widget, pointer events at the viewports, so the filter is installed
    // on both.
    treeView2->installEventFilter(this);
    treeView2->viewport()->installEventFilter(this);
    richedit5->viewport()->installEventFilter(this);
    connect(treeView2, &QTreeWidget::itemClicked, this, [this] { pasVulvlakAan(); });
    connect(treeView2, &QTreeWidget::itemExpanded, this, [this] { pasVulvlakAan(); });
    connect(treeView2, &QTreeWidget::itemCollapsed, this, [this] { pasVulvlakAan(); });
    // The remembered hint entry is dropped when the tree is emptied, so the next move does not
    // compare against an entry from before.
    connect(treeView2, &ItemBoom::geleegd, this, [this] { hintItem_ = nullptr; });
    connect(treeView2, &ItemBoom::itemDoubleClicked, this, [this] { emit starten(); });
}

void StudentPagina::pasLabelsAan() {
    panel10->zetMaat(label35, label35->sizeHint().height());
    panel10->zetMaat(label36, label36->sizeHint().height());
    panel3->zetMaat(label11, label11->sizeHint().height());
}

QList<Splitter*> StudentPagina::splitters() const {
    return {splitter1, splitter2, splitter3, splitter4, splitter6, splitter7, splitter9};
}

QList<AchtergrondVlak*> StudentPagina::vlakken() const {
    return {paintBox1, paintBox2, paintBox4, paintBox5, paintBox6, paintBox8, paintBox10};
}

// ---- the item shown
// ---------------------------------------------------------------------------------

void StudentPagina::toonItem(QTreeWidgetItem* ingang, tstartplanning& g) {
    // A null entry changes nothing. The filler is adjusted first because a click may just have
    // opened or closed entries.
    if (!ingang)
        return;
    pasVulvlakAan();
    tstarter* item = ItemBoom::itemVan(ingang);
    // An entry without a starter item takes the guide's stored widths and leaves the heading,
    // comment and guide untouched.
    if (!item) {
        zetMaat(panel2, g.commentaarBreedte);
        zetMaat(paintBox10, g.tussenruimte);
        return;
    }
    // The item's widths go both into the page and into the guide, so a following entry without an
    // item keeps these columns.
    zetMaat(panel2, item->commentaarBreedte);
    zetMaat(paintBox10, item->tussenruimte);
    g.maatC = item->maatC;
    g.commentaarBreedte = item->commentaarBreedte;
    g.tussenruimte = item->tussenruimte;

    label11->setText(QStringLiteral("   ") + ingang->text(0));
    pasLabelsAan();
    panel3->setHidden(!item->heeftCommentaar);
    // Panel2 is laid out again after the visibility change, before any heights below are read.
    panel2->schik();
    if (!panel3->isHidden()) {
        QTextBrowser* rv = richedit5;
        // An item marked as having a comment may hold none (items of old guides are all marked):
        // its panel then shows empty, not the text of the item shown before.
        rv->clear();
        // Links read from an old (RTF) comment stay links: they open on the student's click.
        if (item->commentaar)
            laadCommentaar(*rv->document(), *item->commentaar,
                           [this](const QString& doel) { emit hyperlinkGelezen(doel); });
        // The panel takes the height of its text, but never more than the column allows.
        const std::unique_ptr<QTextDocument> opgemaakt = kopieVan(*rv->document());
        // The copy is laid out at the view's content width to measure the height the text needs,
        // without touching the view's own document.
        opgemaakt->setTextWidth(rv->contentsRect().width());
        const int d = int(opgemaakt->size().height()) + 15;
        const int h = label11->height();
        // a is the tree column's height under its two labels. Example: Panel10 600 high, labels 30
        // and 20 give a = 550; heading h = 24 and text d = 200 give 224, which fits, so Panel3 is
        // 224 high; with d = 540, 564 does not fit and Panel3 becomes 600 - 24 = 576.
        const int a = panel10->height() - label35->height() - label36->height();
        panel2->zetMaat(panel3, a > h + d ? h + d : panel10->height() - h);
    }
}

tindeling StudentPagina::leesIndeling(const KopBalk& kop) const {
    // Sizes are read from the widgets, so the result includes whatever the author dragged; the
    // header line positions come from the header's widgets.
    tindeling uit;
    uit.boomBreedte = panel10->width();
    uit.margeLinks = paintBox4->width();
    uit.onderCommentaarHoogte = paintBox8->height();
    uit.commentaarBreedte = panel2->width();
    uit.tussenruimte = paintBox10->width();
    uit.margeOnder = paintBox1->height();
    uit.margeBoven = paintBox6->height();
    for (int i = 0; i < 3; ++i) {
        uit.regelLinks[std::size_t(i)] = kop.regel(i)->x();
        uit.regelBoven[std::size_t(i)] = kop.regel(i)->y();
    }
    return uit;
}

void StudentPagina::zetIndeling(const tindeling& indeling) {
    zetMaat(paintBox4, indeling.margeLinks);
    // Only stored, not applied: PaintBox8 fills Panel13, so its height follows from the panel.
    paintBox8Maat = indeling.onderCommentaarHoogte;
    zetMaat(paintBox6, indeling.margeBoven);
    zetMaat(paintBox1, indeling.margeOnder);
    zetMaat(panel10, indeling.boomBreedte);
}

void StudentPagina::slaIndelingOp(tstarter* item, tstartplanning& g) {
    // Without an item nothing is stored. The gap and comment widths go from the widgets into item
    // and guide; maatC goes from the guide to the item only.
    if (!item)
        return;
    item->tussenruimte = g.tussenruimte = paintBox10->width();
    item->maatC = g.maatC;
    item->commentaarBreedte = g.commentaarBreedte = panel2->width();
}

void StudentPagina::pasVulvlakAan() {
    ItemBoom& boom = *treeView2;
    // An empty tree leaves the filler as it is.
    if (boom.topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* ingang = boom.topLevelItem(boom.topLevelItemCount() - 1);
    QRect r = boom.visualItemRect(ingang);
    // Descends from the last top-level entry through last children while the entry reached is
    // visible, keeping the rectangle of the deepest visible one, which is the lowest entry shown.
    while (ingang->childCount() > 0 && isZichtbaar(ingang)) {
        ingang = ingang->child(ingang->childCount() - 1);
        if (isZichtbaar(ingang))
            r = boom.visualItemRect(ingang);
    }
    // Room under that entry after both labels and 30 pixels. Example: Panel10 600, labels 30 and
    // 20, last entry ending at 250 gives v = 600 - 250 - 50 - 30 = 270.
    const int v =
        panel10->height() - (r.top() + r.height()) - label35->height() - label36->height() - 30;
    // Without room the filler is hidden and Panel10 laid out again; otherwise it is docked at
    // height v.
    paintBox5->setHidden(v <= 0);
    if (v > 0)
        panel10->zetMaat(paintBox5, v);
    else
        panel10->schik();
}

// ---- pointer, keyboard and links
// ------------------------------------------------------------------

void StudentPagina::TreeView2MouseMove(const QPoint& punt) {
    ItemBoom& boom = *treeView2;
    QTreeWidgetItem* ingang = boom.itemAt(punt);
    const tstarter* item = ItemBoom::itemVan(ingang);
    const QRect r = ingang ? boom.visualItemRect(ingang) : QRect();
    // The hand shows only over a starter item with nonzero programmakeuze, right of the entry's
    // left edge, and, while the filler is hidden, not within the scroll-bar width plus 15 pixels
    // of the tree's right edge.
    const bool hand = item && item->programmakeuze != 0 && punt.x() > r.left() &&
                      (!paintBox5->isHidden() || punt.x() < boom.width() - schuifbalkBreedte_ - 15);
    boom.viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The cursor is updated on every move, but the hint is reconsidered only when the pointer
    // reaches another entry.
    if (ingang == hintItem_)
        return;
    QToolTip::hideText();
    // Only over the entry's own text (not its indent or expand button, nor right of it).
    const int tekstBreedte =
        boom.fontMetrics().horizontalAdvance(ingang ? ingang->text(0) : QString()) + 6;
    if (ingang && punt.x() >= r.left() && punt.x() < r.left() + tekstBreedte) {
        hintItem_ = ingang;
        boom.setToolTip(hand ? QStringLiteral("Dubbelklikken om item te starten")
                             : QStringLiteral("Dit item geeft informatie"));
    }
}

bool StudentPagina::eventFilter(QObject* object, QEvent* event) {
    ItemBoom* boom = treeView2;
    // Events not consumed here fall through to DokPaneel's filter.
    if (object == boom->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            TreeView2MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::ToolTip: {
            auto* hulp = static_cast<QHelpEvent*>(event);
            if (!boom->toolTip().isEmpty())
                QToolTip::showText(hulp->globalPos(), boom->toolTip(), boom->viewport());
            // The ToolTip event is always consumed, so the view's own tooltip handling never runs;
            // the text set by TreeView2MouseMove is shown at the pointer when there is one.
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            auto* muis = static_cast<QMouseEvent*>(event);
            QTreeWidgetItem* ingang = boom->itemAt(muis->position().toPoint());
            // On an entry the tree toggles it first; on the empty part only the action runs.
            if (!ingang) {
                emit starten();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            // A release may have toggled an expand button, changing which entries show, so the
            // filler is resized.
            pasVulvlakAan();
            break;
        default:
            break;
        }
    } else if (object == richedit5->viewport() && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A right-click in the comment view clears the selection.
        QTextCursor c = richedit5->textCursor();
        c.clearSelection();
        richedit5->setTextCursor(c);
        // Consumed, so the right-click reaches no further handling in the view.
        return true;
    } else if (object == richedit5->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* muis = static_cast<QMouseEvent*>(event);
        // The target as the text stores it (a web address or a file name).
        const QString doel = richedit5->anchorAt(muis->position().toPoint());
        // Only a left release on a link is consumed; other releases go on to the view's own
        // handling.
        if (muis->button() == Qt::LeftButton && !doel.isEmpty()) {
            Richedit5Jump(doel);
            return true;
        }
    } else if (object == boom && event->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        // Both Enter keys start the selected item; the key is consumed so the tree does not act on
        // it too.
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            emit starten();
            return true;
        }
    }
    return DokPaneel::eventFilter(object, event);
}

void StudentPagina::Richedit5Jump(const QString& doel) {
    const double moment = nu();
    // The moment is a date-time counted in days, so 1.0/86400 is one second; a click within a
    // second of the last one followed is dropped.
    if (std::abs(moment - laatsteSprong_) < 1.0 / 86400)
        return;
    // Stored before opening, so a failed open also holds off the next click for a second.
    laatsteSprong_ = moment;
    // The target is opened as 8-bit text; if that fails, the page's notice reports it and blocks
    // nothing.
    if (!starter().shellOpen(toAnsi(doel)))
        startMelding(this).toon(meldingNietGeopend(toAnsi(doel)));
}

} // namespace kvp
