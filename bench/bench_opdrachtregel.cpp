// Builds 10,000 launch command lines of every kind that has one and prints the cost per line,
// against copying the same number of finished lines of the same length (the floor any builder
// pays for producing the bytes).
//
//   bench_opdrachtregel [lines]

#include "core/tstartplanning.h"
#include "launch/opdrachtregel.h"
#include "platform/paden.h"
#include "settings/instellingen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace kvp;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Takes the line count from the first argument, at least 1, so a zero, negative or unreadable
    // count still builds one line; without an argument it builds 10,000.
    const int aantal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("c/Gids"));
    QDir(tmp.path()).mkpath(QStringLiteral("c/Kolverpad"));
    // Maps drive C: onto the temporary folder's c, so the Windows paths below (C:\Gids,
    // C:\Kolverpad) resolve to the two folders just made.
    setDriveMap({{'C', tmp.path() + QStringLiteral("/c")}});
    zetProgrammaBestand("C:\\Kolverpad\\kolverpad.exe");
    leesInstellingen();
    telloxNaam = "C:\\Program Files\\Tellox\\TELLOX.EXE";
    berekenPaden();

    tstartplanning gids;
    // Stays set only while gids lives; it is cleared again before main returns.
    huidigeGids = &gids;
    setCurrentFolder("C:\\Gids");
    const std::int32_t soorten[] = {soortTellox,     soortPlotrix,    soortBreinveld,
                                    soortLessen,     soortKaart,      soortExtraProgramma,
                                    soortAssociatie, soortBeeldGeluid};
    std::vector<tstarter*> items;
    // Every item gets the fields of all eight kinds, so its line has files whatever kind it is
    // given; i % 8 cycles the kinds, e.g. item 10 gets soorten[2], soortBreinveld.
    for (int i = 0; i < aantal; ++i) {
        tstarter* it = gids.nieuwItem();
        it->programmakeuze = soorten[i % 8];
        it->startTellox = 6002;
        it->startPlotrix = 2001;
        it->telloxBestand = it->plotrixBestand = "data\\som " + std::to_string(i) + ".tlx";
        it->telloxIni = it->plotrixIni = "C:\\Lessen\\instellingen.ini";
        it->telloxOntop = it->plotrixOntop = "uitleg.rvf";
        it->telloxLes = "http://school.nl\\les.les";
        it->mindmapBestand = it->lessenBestand = it->kaartBestand = "..\\kaart.brm";
        it->kaartNummer = 4;
        it->extraProgramma = "notepad.exe";
        it->extraBestand = it->associatieBestand = it->beeldGeluidBestand = "verslag 1.doc";
        items.push_back(it);
    }

    const int rondes = 5;
    qint64 besteBouw = -1, besteKopie = -1;
    std::size_t bytes = 0;
    for (int r = 0; r < rondes; ++r) {
        herstelTijdsControleVoorTest();
        std::vector<std::string> regels;
        // Reserving up front keeps the vector's own growth out of the timed building, and likewise
        // for the copies.
        regels.reserve(items.size());
        QElapsedTimer t;
        t.start();
        for (const tstarter* it : items)
            regels.push_back(opdrachtregel(*it));
        const qint64 bouw = t.nsecsElapsed();
        // -1 marks "no round yet", so the first round's time is taken as it is and later rounds
        // keep the smallest.
        besteBouw = besteBouw < 0 ? bouw : std::min(besteBouw, bouw);

        std::vector<std::string> kopie;
        kopie.reserve(regels.size());
        t.restart();
        for (const std::string& regel : regels)
            kopie.push_back(std::string(regel.data(), regel.size()));
        const qint64 kop = t.nsecsElapsed();
        besteKopie = besteKopie < 0 ? kop : std::min(besteKopie, kop);
        bytes = 0;
        for (const std::string& k : kopie)
            bytes += k.size();
    }
    std::printf("%d command lines (%zu bytes): %.2f us per line; %.1fx the cost of copying the "
                "finished lines\n",
                aantal, bytes, besteBouw / 1e3 / aantal, double(besteBouw) / double(besteKopie));
    huidigeGids = nullptr;
    return 0;
}
