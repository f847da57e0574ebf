// The printing module: Afdrukdienst on Qt's print support.

#include "platform/module.h"
#include "ui/editor/afdrukdienst.h"

#include <QAbstractPrintDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kvp {
namespace {

// Precondition: the device must come from this service's maakPrinter, because the static_cast is
// not checked at run time.
QPrinter& alsPrinter(QPagedPaintDevice& apparaat) {
    // Every device this service is given is one of its own printers.
    return static_cast<QPrinter&>(apparaat);
}

class QtAfdrukdienst final : public Afdrukdienst {
public:
    std::unique_ptr<QPagedPaintDevice> maakPrinter() const override {
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }

    bool isSysteemprinter(QPagedPaintDevice& printer) const override {
        // Native format means one of the system's printers, and PDF output reports a different
        // format.
        return alsPrinter(printer).outputFormat() == QPrinter::NativeFormat;
    }

    bool alleenSelectie(QPagedPaintDevice& printer) const override {
        return alsPrinter(printer).printRange() == QPrinter::Selection;
    }

    void zetDocumentnaam(QPagedPaintDevice& printer, const QString& naam) const override {
        alsPrinter(printer).setDocName(naam);
    }

    QString standaardPrinter() const override { return QPrinterInfo::defaultPrinterName(); }

    // Choosing a printer also resets the range to all pages, so a selection-only range left by an
    // earlier print dialog does not make alleenSelectie true for quick printing.
    void kiesPrinter(QPagedPaintDevice& printer, const QString& naam) const override {
        alsPrinter(printer).setPrinterName(naam);
        alsPrinter(printer).setPrintRange(QPrinter::AllPages);
    }

    std::unique_ptr<QDialog> paginaDialoog(QPagedPaintDevice& printer,
                                           QWidget* ouder) const override {
        return std::make_unique<QPageSetupDialog>(&alsPrinter(printer), ouder);
    }

    std::unique_ptr<QDialog>
    voorbeeldDialoog(QPagedPaintDevice& printer, QWidget* ouder,
                     std::function<void(QPagedPaintDevice&)> teken) const override {
        auto dialoog = std::make_unique<QPrintPreviewDialog>(&alsPrinter(printer), ouder);
        // The preview emits paintRequested whenever it needs the pages drawn. The lambda owns the
        // moved drawing function, and the connection ends with the dialog, which is its context
        // object.
        QObject::connect(dialoog.get(), &QPrintPreviewDialog::paintRequested, dialoog.get(),
                         [teken = std::move(teken)](QPrinter* p) { teken(*p); });
        return dialoog;
    }

    std::unique_ptr<QDialog> afdrukDialoog(QPagedPaintDevice& printer, QWidget* ouder,
                                           bool selectie) const override {
        auto dialoog = std::make_unique<QPrintDialog>(&alsPrinter(printer), ouder);
        // Qt's dialog offers the selection range only when this option is set.
        dialoog->setOption(QAbstractPrintDialog::PrintSelection, selectie);
        return dialoog;
    }
};

// One static instance serves every caller. tabel names it by its Afdrukdienst base, the type that
// afdrukdienst() casts the module's table back to.
const QtAfdrukdienst dienst;
const Afdrukdienst& tabel = dienst;

} // namespace
} // namespace kvp

KVP_MODULE_TABEL(kvp::tabel)
