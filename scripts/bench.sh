#!/usr/bin/env bash
# Runs the benchmarks: generates the synthetic guides (once) in <build>/bench-data and prints
# the measured ratios; then the drive search against find on a synthetic tree of 100,000 entries,
# the cost of building launch command lines, and building the
# two item trees of the main window for 10,000 items, and zip packing, unpacking and downloading
# against zip, unzip and curl; last the start-up time and memory of the program against a bare
# Qt window under Xvfb (bench/opstart.sh). Usage: scripts/bench.sh <build folder>
set -euo pipefail
bouw=${1:-build}
data="$bouw/bench-data"
if [ ! -f "$data/plaatjes.kvp" ]; then
  echo "Generating synthetic guides in $data"
  "$bouw/bench/maakgidsen" "$data"
fi
"$bouw/bench/bench_gids" "$data"
"$bouw/bench/bench_schijfzoeken" 100000
"$bouw/bench/bench_opdrachtregel" 10000
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bouw/bench/bench_bomen" "$data/items10k.kvp"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bouw/bench/bench_rtf"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bouw/bench/bench_overzicht" 10000
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bouw/bench/bench_webexport" 10000
"$bouw/bench/bench_zip"
# 15 rounds: on a shared machine the medians of 7 moved by a tenth from run to run.
bash "$(dirname "$0")/../bench/opstart.sh" "$bouw" 15
