/*
 * Lists the forms the clipboard data offers and keeps aanbod_ in the same order as the list rows,
 * so vorm() can turn the selected row back into a form. A double click on a row accepts the
 * dialog.
 */
#include "ui/editor/plakkenspeciaaldialoog.h"

#include "ui/editor/dialoogknoppen.h"

#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QVBoxLayout>

namespace kvp {

PlakkenSpeciaalDialoog::PlakkenSpeciaalDialoog(const QMimeData& data, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("PlakkenSpeciaalDialoog"));
    setWindowTitle(QStringLiteral("Plakken speciaal"));
    vormen = new QListWidget(this);
    auto bied = [this](Vorm v, const QString& naam) {
        aanbod_.append(v);
        vormen->addItem(naam);
    };
    // Forms are shown in the order they are added here, and row 0, the first form offered, starts
    // selected.
    if (data.hasHtml())
        bied(Vorm::opgemaakt, QStringLiteral("Opgemaakte tekst"));
    if (data.hasFormat(QStringLiteral("text/rtf")) ||
        data.hasFormat(QStringLiteral("application/rtf")) ||
        data.hasFormat(QStringLiteral("text/richtext")))
        bied(Vorm::rtf, QStringLiteral("RTF-tekst"));
    if (data.hasText())
        bied(Vorm::tekst, QStringLiteral("Platte tekst"));
    if (data.hasImage())
        bied(Vorm::afbeelding, QStringLiteral("Afbeelding"));
    if (data.hasUrls())
        bied(Vorm::link, QStringLiteral("Koppeling"));
    vormen->setCurrentRow(0);
    auto* laag = new QVBoxLayout(this);
    laag->addWidget(new QLabel(QStringLiteral("&Plakken als:"), this));
    laag->addWidget(vormen);
    laag->addWidget(okAnnuleren(this));
    connect(vormen, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::optional<PlakkenSpeciaalDialoog::Vorm> PlakkenSpeciaalDialoog::vorm() const {
    const int i = vormen->currentRow();
    // With an empty list currentRow() is −1, which yields no form.
    if (i < 0 || i >= aanbod_.size())
        return std::nullopt;
    return aanbod_[i];
}

} // namespace kvp
