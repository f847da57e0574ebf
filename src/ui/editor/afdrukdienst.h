#pragma once
// Printing lives in a module (libkvp_afdrukken.so) that the first print command loads, so that
// starting the program does not load Qt's print support. The editor's actions hold the printer as
// the paged paint device it is (its page layout, and what a document prints on) and reach what
// only a printer has through this service.

#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace kvp {

class Afdrukdienst {
public:
    /// A new printer for high-resolution output; deleting the device deletes the printer.
    virtual std::unique_ptr<QPagedPaintDevice> maakPrinter() const = 0;
    /// True when the printer prints on one of the system's printers (not into a PDF file).
    virtual bool isSysteemprinter(QPagedPaintDevice& printer) const = 0;
    /// True when the user chose to print only the selection.
    virtual bool alleenSelectie(QPagedPaintDevice& printer) const = 0;
    /// The name the print job is known by.
    virtual void zetDocumentnaam(QPagedPaintDevice& printer, const QString& naam) const = 0;
    /// The name of the system's default printer; empty when there is none.
    virtual QString standaardPrinter() const = 0;
    /// Prints all pages on the named printer.
    virtual void kiesPrinter(QPagedPaintDevice& printer, const QString& naam) const = 0;

    /// Qt's page set-up dialog for a system printer.
    virtual std::unique_ptr<QDialog> paginaDialoog(QPagedPaintDevice& printer,
                                                   QWidget* ouder) const = 0;
    /// Qt's print preview, which calls `teken` to draw the pages on the printer it is given.
    virtual std::unique_ptr<QDialog>
    voorbeeldDialoog(QPagedPaintDevice& printer, QWidget* ouder,
                     std::function<void(QPagedPaintDevice&)> teken) const = 0;
    /// Qt's print dialog; it offers to print the selection only when `selectie` is true.
    virtual std::unique_ptr<QDialog> afdrukDialoog(QPagedPaintDevice& printer, QWidget* ouder,
                                                   bool selectie) const = 0;

protected:
    ~Afdrukdienst() = default;
};

/// The printing module's service, loaded on first use; null when the module cannot be loaded,
/// with `fout` saying why.
const Afdrukdienst* afdrukdienst(QString* fout = nullptr);

} // namespace kvp
