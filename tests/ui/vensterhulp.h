#pragma once
// Helpers of the main-window tests: a window in author mode on the screen (offscreen), small
// guides made in memory, and the tree written as text ("A(A1,A2),B(B1),C").

#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "ui/main/itemboom.h"
#include "ui/main/tstarterform.h"

#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <initializer_list>
#include <memory>

namespace kvp::test {

/// A window shown at a fixed size whose first activation has run in the given mode, showing a
/// new guide (in student mode through an argument that names no guide and is ignored).
inline std::unique_ptr<TstarterForm> maakVenster(bool maakModus = true, QSize maat = {1024, 700}) {
    auto venster = std::make_unique<TstarterForm>();
    venster->zetArgumenten(maakModus ? QStringList{QStringLiteral("ZEVANT")}
                                     : QStringList{QStringLiteral("leerling")});
    venster->setWindowState(Qt::WindowNoState);
    venster->resize(maat);
    venster->starteerstekeer();
    venster->show();
    if (!QTest::qWaitForWindowExposed(venster.get()))
        qWarning("window not exposed");
    venster->FormResize();
    return venster;
}

/// The window's title as the desktop shows it: "[*]" becomes "*" while the window says it holds
/// unsaved edits, and disappears otherwise.
inline QString getoondeTitel(const QWidget& venster) {
    QString titel = venster.windowTitle();
    return titel.replace(QStringLiteral("[*]"),
                         venster.isWindowModified() ? QStringLiteral("*") : QString());
}

/// One item with its children, for building a guide: {"A", {{"A1"}, {"A2"}}}.
struct Knoop {
    QString naam;
    std::vector<Knoop> kinderen{};
    std::int32_t soort = soortGeen;
};

inline void voegToe(tstartplanning& gids, tstarter& ouder, const std::vector<Knoop>& knopen) {
    for (const Knoop& k : knopen) {
        tstarter* item = gids.nieuwItem();
        item->naam = toAnsi(k.naam);
        item->programmakeuze = k.soort;
        ouder.kinderen.push_back(item);
        voegToe(gids, *item, k.kinderen);
    }
}

/// A guide whose root holds the given items (child lists filled, as a reader leaves them).
inline std::unique_ptr<tstartplanning> maakGids(const std::vector<Knoop>& knopen) {
    auto gids = std::make_unique<tstartplanning>();
    for (tstarter* k : gids->wortel->kinderen)
        gids->geefVrij(k);
    gids->wortel->kinderen.clear();
    voegToe(*gids, *gids->wortel, knopen);
    return gids;
}

/// The fixture of the tree commands: A (A1, A2), B (B1), C.
inline std::unique_ptr<tstartplanning> maakBoomGids() {
    return maakGids({{QStringLiteral("A"), {{QStringLiteral("A1")}, {QStringLiteral("A2")}}},
                     {QStringLiteral("B"), {{QStringLiteral("B1")}}},
                     {QStringLiteral("C")}});
}

inline QString ingangTekst(const QTreeWidgetItem* i) {
    QString t = i->text(0);
    if (i->childCount() > 0) {
        QStringList kinderen;
        for (int k = 0; k < i->childCount(); ++k)
            kinderen << ingangTekst(i->child(k));
        t += QLatin1Char('(') + kinderen.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return t;
}

/// The tree as text: "A(A1,A2),B(B1),C".
inline QString boomTekst(const QTreeWidget& boom) {
    QStringList delen;
    for (int i = 0; i < boom.topLevelItemCount(); ++i)
        delen << ingangTekst(boom.topLevelItem(i));
    return delen.join(QLatin1Char(','));
}

inline QTreeWidgetItem* zoek(const QTreeWidget& boom, const QString& naam) {
    const auto gevonden = boom.findItems(naam, Qt::MatchExactly | Qt::MatchRecursive);
    return gevonden.isEmpty() ? nullptr : gevonden.first();
}

/// True when the guide's child lists hold exactly the tree the view shows: the root's children
/// are the top entries' items, each entry's item has its child entries' items as children, in
/// order, under the names shown.
inline bool lijstenVolgenBoom(const ItemBoom& boom, const tstartplanning& gids) {
    if (!gids.wortel)
        return boom.topLevelItemCount() == 0;
    std::function<bool(const tstarter&, const QTreeWidgetItem*)> gelijk =
        [&](const tstarter& item, const QTreeWidgetItem* ingang) {
            const int aantal = ingang ? ingang->childCount() : boom.topLevelItemCount();
            if (item.kinderen.size() != std::size_t(aantal))
                return false;
            for (int k = 0; k < aantal; ++k) {
                const QTreeWidgetItem* kind = ingang ? ingang->child(k) : boom.topLevelItem(k);
                const tstarter* kindItem = ItemBoom::itemVan(kind);
                if (kindItem != item.kinderen[std::size_t(k)] ||
                    fromAnsi(kindItem->naam) != kind->text(0) || !gelijk(*kindItem, kind))
                    return false;
            }
            return true;
        };
    return gelijk(*gids.wortel, nullptr);
}

} // namespace kvp::test
