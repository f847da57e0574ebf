#!/usr/bin/env bash
# Runs the guide benchmarks: generates the synthetic guides (once) in <build>/bench-data and
# prints the measured ratios. Usage: scripts/bench.sh <build folder>
set -euo pipefail
bouw=${1:-build}
data="$bouw/bench-data"
if [ ! -f "$data/plaatjes.kvp" ]; then
  echo "Generating synthetic guides in $data"
  "$bouw/bench/maakgidsen" "$data"
fi
"$bouw/bench/bench_gids" "$data"
