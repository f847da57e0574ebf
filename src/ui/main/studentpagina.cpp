#include "ui/main/studentpagina.h"

#include "ui/main/itemboom.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBrowser>

namespace kvp {

AchtergrondVlak::AchtergrondVlak(const QString& naam, const QImage* achtergrond, QWidget* ouder)
    : QWidget(ouder), achtergrond_(achtergrond) {
    setObjectName(naam);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint AchtergrondVlak::verschuiving() const {
    const QWidget* venster = window();
    const QPoint eigen = mapTo(venster, QPoint(0, 0));
    const QPoint oorsprong = oorsprong_ ? oorsprong_->mapTo(venster, QPoint(0, 0)) : eigen;
    return oorsprong - eigen;
}

void AchtergrondVlak::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!achtergrond_ || achtergrond_->isNull()) {
        p.fillRect(event->rect(), Qt::blue);
        return;
    }
    p.drawImage(verschuiving(), *achtergrond_);
}

StudentPagina::StudentPagina(const QImage* achtergrond, QWidget* ouder)
    : DokPaneel(ouder, QStringLiteral("tester")) {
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
    for (QLabel* l : {label35, label36}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
    }
    treeView2 = new ItemBoom(QStringLiteral("TreeView2"), panel10);
    treeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView2->setMouseTracking(true);
    treeView2->viewport()->setMouseTracking(true);
    paintBox5 = vlak("PaintBox5", panel10);
    panel10->dok(label35, Dok::boven, label35->sizeHint().height());
    panel10->dok(label36, Dok::boven, label36->sizeHint().height());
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
    label11->setAutoFillBackground(true);
    richedit5 = new QTextBrowser(panel3);
    richedit5->setObjectName(QStringLiteral("Richedit5"));
    richedit5->setReadOnly(true);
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
    panel2->dok(panel3, Dok::boven, 150);
    panel2->dok(splitter6, Dok::boven);
    panel2->dok(panel13, Dok::vullen);

    splitter3 = splitter("Splitter3");
    paintBox2 = vlak("PaintBox2", this);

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

    for (AchtergrondVlak* v : vlakken())
        v->zetOorsprong(paintBox6);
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

} // namespace kvp
