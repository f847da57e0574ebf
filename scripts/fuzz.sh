#!/usr/bin/env bash
# Builds every libFuzzer target fuzz/fuzz_*.cpp with clang (address and undefined-behaviour
# sanitizers, coverage for all of the program's code) and runs each for $1 seconds (default 600).
# The seeds in fuzz/corpus/<target>/ are copied to a work folder first, so the committed corpus
# stays as it is. Prints the executions and the findings of each target; exits 1 when anything
# was found.
set -euo pipefail

seconden=${1:-600}
wortel=$(cd "$(dirname "$0")/.." && pwd)
bouw="$wortel/build-fuzz"
werk="$wortel/fuzz-corpus-work"

cmake -S "$wortel" -B "$bouw" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKVP_FUZZ=ON \
      -DKVP_TESTS=OFF -DKVP_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null

doelen=()
for bron in "$wortel"/fuzz/fuzz_*.cpp; do
  doelen+=("$(basename "$bron" .cpp)")
done
cmake --build "$bouw" -j 2 --target "${doelen[@]}"

# Inputs up to 1 MB: a guide's item tree, its pictures and a long RTF table only show their
# costs in inputs of that size.
max_len=${FUZZ_MAX_LEN:-1048576}

gevonden=0
for doel in "${doelen[@]}"; do
  corpus="$werk/$doel"
  vondsten="$werk/$doel-vondsten"
  rm -rf "$corpus" "$vondsten"
  mkdir -p "$corpus" "$vondsten"
  if [ -d "$wortel/fuzz/corpus/$doel" ]; then
    cp -r "$wortel/fuzz/corpus/$doel/." "$corpus/"
  fi
  log="$werk/$doel.log"
  echo "== $doel: ${seconden}s, inputs up to $max_len bytes, $(ls "$corpus" | wc -l) seeds"
  set +e
  "$bouw/fuzz/$doel" -max_total_time="$seconden" -print_final_stats=1 -rss_limit_mb=2048 \
      -max_len="$max_len" \
      -artifact_prefix="$vondsten/" "$corpus" >"$log" 2>&1
  code=$?
  set -e
  uitvoeringen=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
  aantal=$(ls "$vondsten" | wc -l)
  echo "   executions: ${uitvoeringen:-?}, corpus now $(ls "$corpus" | wc -l) files, findings: $aantal (exit $code)"
  if [ "$aantal" -gt 0 ] || [ "$code" -ne 0 ]; then
    gevonden=1
    ls "$vondsten" | sed 's/^/     /'
    grep -m5 -E 'ERROR|SUMMARY|runtime error' "$log" | sed 's/^/     /' || true
  fi
done
exit $gevonden
