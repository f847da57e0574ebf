#pragma once
// The RVF text editor window: a word processor for the application's rich-text documents
// (ontop texts and any other document), and, as a temporary instance, the viewer of a guide's
// overview. Its commands are the shared rich-text action set; the window adds its menus, tool
// bars, hints, title, font boxes, hyperlinks, the document named on the command line and the
// close check.
//
// Use:
//   kvp::toonTekstverwerker(hoofdvenster);           // the text editor, modal, kept between uses
//   auto v = kvp::maakOverzichtvenster(hoofdvenster); // a viewer of its own
//   ... write into v->editor()->document() ...; v->toonModaal();

#include <QMainWindow>
#include <memory>

#include "ui/editor/werkbalken.h"

class QMenu;
class QStatusBar;
class QTextEdit;

namespace kvp {

class LettertypeKeuze;
class Liniaal;
class RichViewActies;
class RvEditor;

class Trichviewform : public QMainWindow {
    Q_OBJECT
public:
    enum class Gebruik {
        tekstverwerker, ///< the editor of Tekstopdracht1Click; loads an .rvf named on the command
                        ///< line
        overzicht,      ///< the viewer of an overview; shows what the caller wrote into it
        gidsCommentaar  ///< the editor of the guide's comment: its document is the comment,
                        ///< which goes back into the guide when the window closes
    };

    explicit Trichviewform(Gebruik gebruik = Gebruik::tekstverwerker, QWidget* ouder = nullptr);
    ~Trichviewform() override;

    Gebruik gebruik() const { return gebruik_; }
    RvEditor* editor() const { return editor_; }
    const Werkbalken& werkbalken() const { return balken_; }
    Liniaal* RVRuler1() const { return liniaal_; }
    QStatusBar* StatusBar1() const;

    /// Shows the window modally and returns when it has been closed.
    void toonModaal();

    // Handlers under the names the window's design uses.
    /// First activation: loads an .rvf document named as the program's first argument.
    void FormActivate();
    void editorCurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    /// A hyperlink was followed (Ctrl+click): the action set's hyperlink command opens it.
    void editorJump(const QString& doel);
    void mitExitClick();

    bool eersteActivering() const { return eersteActivering_; }
    bool stijlBijwerken() const;

signals:
    /// The window has been closed (the close check allowed it).
    void gesloten();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void maakMenus();
    void maakSneltoetsen();
    /// The first showing: the window fits the screen and lies centred on its owner.
    void plaatsBijEigenaar();
    /// The save action's document-file-change notification: file name and modified state.
    void titelBijwerken(QTextEdit* editor, const QString& bestandsnaam, bool gewijzigd);

    Gebruik gebruik_;
    RichViewActies& acties_;
    RvEditor* editor_ = nullptr;
    Liniaal* liniaal_ = nullptr;
    Werkbalken balken_;
    LettertypeKeuze* keuze_ = nullptr;
    bool eersteActivering_ = true;
    bool geplaatst_ = false;
    QList<QMetaObject::Connection> haken_;
};

/// The one text-editor instance, created the first time it is asked for (as a window of the
/// owner, which keeps it until it is destroyed itself) so that its document, file name and
/// modified state stay between uses.
Trichviewform& tekstverwerker(QWidget* eigenaar = nullptr);
/// Releases the text-editor instance (tests; the program leaves it to its owner).
void geefTekstverwerkerVrij();
/// Shows the text editor modally with white as the background of new documents, and puts the
/// action set's previous default background back afterwards (Tekstopdracht1Click).
void toonTekstverwerker(QWidget* eigenaar = nullptr);
/// A viewer instance of its own for the overview; released by the caller after showing it.
std::unique_ptr<Trichviewform> maakOverzichtvenster(QWidget* ouder = nullptr);

} // namespace kvp
