#pragma once
// "Plakken speciaal": in which of the clipboard's forms the content is pasted.

#include <QDialog>

class QListWidget;
class QMimeData;

namespace kvp {

class PlakkenSpeciaalDialoog : public QDialog {
    Q_OBJECT
public:
    enum class Vorm { opgemaakt, rtf, tekst, afbeelding, link };
    /// Lists the forms the data offers.
    explicit PlakkenSpeciaalDialoog(const QMimeData& data, QWidget* ouder = nullptr);
    /// The chosen form; nothing when the clipboard offers none.
    std::optional<Vorm> vorm() const;

    QListWidget* vormen;

private:
    QList<Vorm> aanbod_;
};

} // namespace kvp
