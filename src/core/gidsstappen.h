#pragma once
// The steps of the guide document's undo stacks: each edit of a guide is one of these, done when
// it is pushed and undone and redone by the stack. A step works on the guide that was current
// when it was made (only the current guide's stack is ever undone) and sends the signals of
// GidsDocument, so the views follow an undo as they follow the edit itself. A step leaves the
// guide's `gewijzigd` mark as the edit it stands for leaves it (the tree edits that add or remove
// items and most field edits set it; a move does not), and puts back the mark it had when it is
// undone.
//
// Made by GidsDocument's edit functions only.

#include "core/gidsdocument.h"
#include "core/tstartplanning.h"

#include <QUndoCommand>
#include <utility>
#include <vector>

namespace kvp {

class GidsStap : public QUndoCommand {
protected:
    /// `markeert`: the step sets the guide's `gewijzigd` mark.
    GidsStap(GidsDocument& document, const QString& tekst, bool markeert);

    /// `gewijzigd` as the edit leaves it, or as it was before.
    void markeer();
    void herstelMarkering();
    /// The mark the edit leaves: the one the work on the guide gave it.
    void zetMarkeringNa(bool gewijzigd) { gewijzigdNa_ = gewijzigd; }

    // The document's tree operations.
    bool neemUit(tstarter* item) { return document_.neemUit(item); }
    void zetIn(tstarter* item, tstarter* ouder, std::size_t plek) {
        document_.zetIn(item, ouder, plek);
    }

    GidsDocument& document_;
    tstartplanning& gids_;

private:
    bool gewijzigdVoor_;
    bool gewijzigdNa_;
};

/// New items, copied items and removals: items put into the tree or taken out with their
/// subtrees. Items out of the tree stay alive in the step; they are released when the step goes
/// while they are out.
class ItemPlaatsing : public GidsStap {
public:
    struct Plek {
        tstarter* item;
        tstarter* ouder;
        std::size_t plek;
    };
    enum Richting { erin, eruit };
    ItemPlaatsing(GidsDocument& document, const QString& tekst, Richting richting,
                  std::vector<Plek> plekken);
    ~ItemPlaatsing() override;
    void redo() override;
    void undo() override;

private:
    void zetErin();
    void haalEruit();

    Richting richting_;
    std::vector<Plek> plekken_;
    bool inBoom_;
    /// The guide's `terugItem` when a removal took it along.
    tstarter* terugItem_ = nullptr;
};

/// An item moved (with its subtree) from one place to another.
class ItemVerplaatsing : public GidsStap {
public:
    using Plaats = std::pair<tstarter*, std::size_t>;
    ItemVerplaatsing(GidsDocument& document, const QString& tekst, tstarter* item, Plaats van,
                     Plaats naar);
    void redo() override { zet(naar_); }
    void undo() override { zet(van_); }

private:
    void zet(Plaats plaats);
    tstarter* item_;
    Plaats van_, naar_;
};

/// A new name for an item.
class ItemHernoeming : public GidsStap {
public:
    ItemHernoeming(GidsDocument& document, tstarter* item, std::string naam);
    void redo() override { zet(nieuw_); }
    void undo() override { zet(oud_); }

private:
    void zet(const std::string& naam);
    tstarter* item_;
    std::string oud_, nieuw_;
};

/// Fields of one item. Steps of the same name on the same item right after each other are one.
class ItemWijziging : public GidsStap {
public:
    ItemWijziging(GidsDocument& document, const QString& tekst, tstarter* item, titemvelden na,
                  bool markeert);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* ander) override;

private:
    tstarter* item_;
    titemvelden voor_, na_;
};

/// The guide's own fields. Joins the step right before it of the same name when asked to.
class GidsWijziging : public GidsStap {
public:
    GidsWijziging(GidsDocument& document, const QString& tekst, tgidsvelden voor, tgidsvelden na,
                  bool samenvoegen);
    void redo() override { zet(na_); }
    void undo() override;
    int id() const override { return samenvoegen_ ? 2 : -1; }
    bool mergeWith(const QUndoCommand* ander) override;

private:
    void zet(const tgidsvelden& velden);
    tgidsvelden voor_, na_;
    bool samenvoegen_;
};

/// Whole-guide work: the guide's fields and those of every item it changed.
class AllesWijziging : public GidsStap {
public:
    struct Item {
        tstarter* item;
        titemvelden voor, na;
    };
    using Items = std::vector<Item>;
    AllesWijziging(GidsDocument& document, const QString& tekst, tgidsvelden voor, tgidsvelden na,
                   Items items);
    void redo() override;
    void undo() override;

private:
    tgidsvelden voor_, na_;
    Items items_;
};

} // namespace kvp
