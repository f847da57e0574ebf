#pragma once
// What bench_overzicht and bench_webexport share: the CPU time of the measuring thread, the best
// of three runs, and the guide they both measure — items with a comment of a few formatted
// paragraphs, in chapters of five, each item below the one before — with the time of its overview.

#include "core/overzicht.h"
#include "core/tstartplanning.h"
#include "richtext/tekstdocument.h"
#include "tools/overzichtdocument.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

namespace kvp::bench {

inline double cpuSeconden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

inline double besteVanDrie(const std::function<void()>& werk) {
    double beste = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        const double begin = cpuSeconden();
        werk();
        beste = std::min(beste, cpuSeconden() - begin);
    }
    return beste;
}

/// The comment of item n: a bold start, a sentence, and a coloured tip in a second paragraph.
inline QByteArray commentaar(int n) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat vet;
    vet.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Opdracht %1: ").arg(n), vet);
    c.insertText(QStringLiteral("lees de uitleg en maak de som in het werkblad."));
    c.insertBlock();
    QTextCharFormat kleur;
    kleur.setForeground(QColor(0, 0, 255));
    c.insertText(QStringLiteral("Tip: kijk eerst naar de grafiek van opgave %1.").arg(n % 37),
                 kleur);
    return bewaarDocument(doc);
}

/// Fills the guide with `aantal` commented items.
inline void vulMetCommentaren(tstartplanning& gids, int aantal) {
    gids.wortel->kinderen.clear();
    for (int i = 0; i < aantal; ++i) {
        tstarter* item = gids.nieuwItem();
        item->naam = "Item " + std::to_string(i);
        item->commentaar = tRVF{commentaar(i)};
        tstarter* ouder = gids.wortel;
        if (i % 5 != 0)
            ouder = gids.wortel->kinderen.back();
        ouder->kinderen.push_back(item);
    }
}

/// The best of three overviews of the guide (comments only); `alineas` receives its paragraphs.
inline double overzichtTijd(const tstartplanning& gids, int* alineas = nullptr) {
    OverzichtOpties opties;
    opties.ontopTeksten = false;
    return besteVanDrie([&] {
        QTextDocument doc;
        OverzichtDocument doel(doc);
        WandelVerslag verslag;
        maakoverzicht(
            gids, opties, doel, [](const QString&) {}, verslag);
        if (alineas)
            *alineas = doc.blockCount();
    });
}

} // namespace kvp::bench
