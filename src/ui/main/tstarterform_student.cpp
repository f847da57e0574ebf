// The main window's student page: the tab switch, the student tree and the item shown beside it,
// the filler under the tree, the hand cursor and hints, and starting an item.

#include "ui/main/tstarterform.h"

#include "launch/itemstarten.h"
#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "ui/look/tpictureform.h"
#include "ui/main/commentaarweergave.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/startmelding.h"
#include "ui/main/studentpagina.h"

#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <cmath>
#include <memory>

namespace kvp {

ItemBoom* TstarterForm::treeView2() const {
    return student_->treeView2;
}

bool TstarterForm::studentpaginaToont() const {
    return notebook1_->currentIndex() == 1;
}

// ---- tab switch
// --------------------------------------------------------------------------------------

void TstarterForm::TabSet1Change(int tab) {
    if (tab == 0)
        toonMaakomgeving();
    else if (tab == 1)
        toonTestomgeving();
}

void TstarterForm::toonTestomgeving() {
    afsluitenstarter();
    notebook1_->setCurrentIndex(1);
    vulStudentBoom();
    toonstarter2();
}

void TstarterForm::toonMaakomgeving() {
    afsluitenstarter2();
    notebook1_->setCurrentIndex(0);
    treeView1_->setUpdatesEnabled(false);
    bewaarBoomstand(*student_->treeView2);
    zetBoomstand(*treeView1_);
    if (auto* pagina = qobject_cast<DokPaneel*>(panel4_->parentWidget()))
        pagina->zetMaat(panel4_, student_->panel10->width());
    treeView1_->setUpdatesEnabled(true);
    toonstarter();
}

void TstarterForm::vulStudentBoom() {
    ItemBoom& boom = *student_->treeView2;
    boom.setUpdatesEnabled(false);
    boomOpbouw_ = true;
    bewaarBoomstand(*treeView1_);
    hintItem_ = nullptr;
    vultreeview(boom, gids());
    boom.setUpdatesEnabled(true);
    zetBoomstand(boom);
    boomOpbouw_ = false;
}

// ---- the item shown on the student page
// ------------------------------------------------------------------

void TstarterForm::TreeView2Change(QTreeWidgetItem*, QTreeWidgetItem* vorig) {
    if (boomOpbouw_)
        return;
    slaIndelingOp(ItemBoom::itemVan(vorig));
    toonstarter2();
}

void TstarterForm::afsluitenstarter2() {
    slaIndelingOp(ItemBoom::itemVan(student_->treeView2->currentItem()));
}

void TstarterForm::slaIndelingOp(tstarter* item) {
    if (!item)
        return;
    tstartplanning& g = gids();
    item->tussenruimte = g.tussenruimte = student_->paintBox10->width();
    item->maatC = g.maatC;
    item->commentaarBreedte = g.commentaarBreedte = student_->panel2->width();
}

void TstarterForm::toonstarter2() {
    ItemBoom& boom = *student_->treeView2;
    QTreeWidgetItem* ingang = boom.currentItem();
    if (boomOpbouw_ || !ingang)
        return;
    pasVulvlakAan();
    tstartplanning& g = gids();
    tstarter* item = ItemBoom::itemVan(ingang);
    if (!item) {
        student_->zetMaat(student_->panel2, g.commentaarBreedte);
        student_->zetMaat(student_->paintBox10, g.tussenruimte);
        return;
    }
    student_->zetMaat(student_->panel2, item->commentaarBreedte);
    student_->zetMaat(student_->paintBox10, item->tussenruimte);
    g.maatC = item->maatC;
    g.commentaarBreedte = item->commentaarBreedte;
    g.tussenruimte = item->tussenruimte;

    student_->label11->setText(QStringLiteral("   ") + ingang->text(0));
    student_->pasLabelsAan();
    student_->panel3->setHidden(!item->heeftCommentaar);
    student_->panel2->schik();
    if (!student_->panel3->isHidden()) {
        QTextBrowser* rv = student_->richedit5;
        // An item marked as having a comment may hold none (items of old guides are all marked):
        // its panel then shows empty, not the text of the item shown before.
        rv->clear();
        // Links read from an old (RTF) comment stay links: they open on the student's click.
        if (item->commentaar)
            laadCommentaar(*rv->document(), *item->commentaar,
                           [this](const QString& doel) { Richedit5ReadHyperlink(doel); });
        // The panel takes the height of its text, but never more than the column allows.
        std::unique_ptr<QTextDocument> opgemaakt(rv->document()->clone());
        opgemaakt->setTextWidth(rv->contentsRect().width());
        const int d = int(opgemaakt->size().height()) + 15;
        const int h = student_->label11->height();
        const int a =
            student_->panel10->height() - student_->label35->height() - student_->label36->height();
        student_->panel2->zetMaat(student_->panel3,
                                  a > h + d ? h + d : student_->panel10->height() - h);
    }
}

void TstarterForm::pasVulvlakAan() {
    ItemBoom& boom = *student_->treeView2;
    if (boom.topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* ingang = boom.topLevelItem(boom.topLevelItemCount() - 1);
    QRect r = boom.visualItemRect(ingang);
    while (ingang->childCount() > 0 && isZichtbaar(ingang)) {
        ingang = ingang->child(ingang->childCount() - 1);
        if (isZichtbaar(ingang))
            r = boom.visualItemRect(ingang);
    }
    const int v = student_->panel10->height() - (r.top() + r.height()) -
                  student_->label35->height() - student_->label36->height() - 30;
    student_->paintBox5->setHidden(v <= 0);
    if (v > 0)
        student_->panel10->zetMaat(student_->paintBox5, v);
    else
        student_->panel10->schik();
}

void TstarterForm::naSplitter() {
    pasVulvlakAan();
    paintagain();
}

// ---- pointer, keyboard and double-click on the student tree
// ---------------------------------------------------

void TstarterForm::TreeView2MouseMove(const QPoint& punt) {
    ItemBoom& boom = *student_->treeView2;
    QTreeWidgetItem* ingang = boom.itemAt(punt);
    const tstarter* item = ItemBoom::itemVan(ingang);
    const QRect r = ingang ? boom.visualItemRect(ingang) : QRect();
    const bool hand =
        item && item->programmakeuze != 0 && punt.x() > r.left() &&
        (!student_->paintBox5->isHidden() || punt.x() < boom.width() - schuifbalkBreedte_ - 15);
    boom.viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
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

bool TstarterForm::eventFilter(QObject* object, QEvent* event) {
    ItemBoom* boom = student_ ? student_->treeView2 : nullptr;
    if (!boom)
        return QMainWindow::eventFilter(object, event);
    if (object == boom->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            TreeView2MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::ToolTip: {
            auto* hulp = static_cast<QHelpEvent*>(event);
            if (!boom->toolTip().isEmpty())
                QToolTip::showText(hulp->globalPos(), boom->toolTip(), boom->viewport());
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            auto* muis = static_cast<QMouseEvent*>(event);
            QTreeWidgetItem* ingang = boom->itemAt(muis->position().toPoint());
            // On an entry the tree toggles it first; on the empty part only the action runs.
            if (!ingang) {
                TreeView2DblClick();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            pasVulvlakAan();
            break;
        default:
            break;
        }
    } else if (object == student_->richedit5->viewport() &&
               event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A right-click in the comment view clears the selection.
        QTextCursor c = student_->richedit5->textCursor();
        c.clearSelection();
        student_->richedit5->setTextCursor(c);
        return true;
    } else if (object == student_->richedit5->viewport() &&
               event->type() == QEvent::MouseButtonRelease) {
        auto* muis = static_cast<QMouseEvent*>(event);
        // The target as the text stores it (a web address or a file name).
        const QString doel = student_->richedit5->anchorAt(muis->position().toPoint());
        if (muis->button() == Qt::LeftButton && !doel.isEmpty()) {
            Richedit5Jump(doel);
            return true;
        }
    } else if (object == boom && event->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            TreeView2DblClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(object, event);
}

void TstarterForm::Richedit5Jump(const QString& doel) {
    const double moment = nu();
    if (std::abs(moment - laatsteSprong_) < 1.0 / 86400)
        return;
    laatsteSprong_ = moment;
    if (!starter().shellOpen(toAnsi(doel)))
        startMelding(student_).toon(meldingNietGeopend(toAnsi(doel)));
}

void TstarterForm::Richedit5ReadHyperlink(const QString& doel) {
    emit hyperlinkGelezen(doel);
}

void TstarterForm::TreeView2DblClick() {
    if (!gids().gidsMap.empty()) {
        try {
            setCurrentFolder(gids().gidsMap);
        } catch (const Fout& fout) {
            dialogen().berichtVenster(fout.melding(), QString(), Dialogen::Soort::fout,
                                      Dialogen::knopOk);
            return;
        }
    }
    ItemBoom& boom = *student_->treeView2;
    if (QTreeWidgetItem* ingang = boom.currentItem()) {
        tstarter* item = ItemBoom::itemVan(ingang);
        if (item)
            afsluitenstarter2();
        bewaarBoomstand(boom);
        if (item) {
            QString melding;
            switch (starteItem(*item, &melding)) {
            case StartGevolg::genesteGids:
                openGenesteGids(*item);
                break;
            case StartGevolg::einde:
                if (!gids().oudergids && !maakModus_) {
                    close();
                    return;
                }
                verlaatGids();
                break;
            case StartGevolg::mislukt:
                startMelding(student_).toon(melding);
                break;
            case StartGevolg::gestart:
            case StartGevolg::niets:
                break;
            }
        }
    }
    paintagain();
}

} // namespace kvp
