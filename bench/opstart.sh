#!/usr/bin/env bash
# Start-up of Kolverpad against a bare Qt window (bench/kaalvenster: a QMainWindow with a menu and
# a QTreeWidget, maximised), side by side under one Xvfb server: the bare window, author mode with
# the demo guide, student mode with the demo guide and author mode with an empty (new) guide are
# started in turns, RUNS rounds (default 7) after one round that warms the caches and is not
# counted. bench/venstertijd times each from the start of the process until the server maps its
# first top-level window, and reads its resident memory (VmRSS) once its event loop has settled.
# Prints the medians and the ratios against the bare window, each with its goal, and, coarser, the
# time until each has gone quiet (its window drawn and its start-up work done).
#
# Usage: bench/opstart.sh <build folder> [RUNS]
set -euo pipefail
binnen=0
if [ "${1:-}" = "--binnen" ]; then
  # The script itself, again, inside the virtual display: it only runs the rounds.
  binnen=1
  shift
fi
bouw=${1:-build}
rondes=${2:-7}
klok="$bouw/bench/venstertijd"
kaal="$bouw/bench/kaalvenster"
app="$bouw/src/app/kolverpad"
demo="$bouw/demo/demo.kvp"
for nodig in "$klok" "$kaal" "$app" "$demo"; do
  if [ ! -e "$nodig" ]; then
    echo "opstart: $nodig is missing; build first (make build)." >&2
    exit 1
  fi
done
# The program resolves a relative name against its own folder, so the guide goes by its full name.
demo=$(realpath "$demo")

# Each case: a name and its command line.
gevallen=(kaal maak student leeg)
opdracht() {
  case $1 in
  kaal) echo "$kaal" ;;
  maak) echo "$app ZEVANT $demo" ;;
  student) echo "$app $demo" ;;
  leeg) echo "$app ZEVANT" ;;
  esac
}

# Inside the virtual display: one line per start, "<case> <ms> <KiB> <ms until settled>".
if [ "$binnen" = 1 ]; then
  for ((ronde = 0; ronde <= rondes; ronde++)); do
    for geval in "${gevallen[@]}"; do
      # shellcheck disable=SC2046 # the command line is split into its words on purpose
      regel=$("$klok" $(opdracht "$geval")) || {
        echo "opstart: the start of '$(opdracht "$geval")' could not be measured" >&2
        exit 1
      }
      # Round 0 fills the page cache and the font cache; it is not counted.
      if [ "$ronde" -gt 0 ]; then echo "$geval $regel"; fi
    done
  done
  exit 0
fi

metingen=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$metingen" "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s '-screen 0 1280x800x24' bash "$0" --binnen "$bouw" "$rondes" >"$metingen"

# The median of one column (2: milliseconds, 3: KiB, 4: milliseconds until settled) of one case.
mediaan() {
  awk -v g="$1" -v k="$2" '$1 == g { print $k }' "$metingen" | sort -n |
    awk '{ w[NR] = $1 } END { if (NR % 2) print w[(NR + 1) / 2]; else print (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}
declare -A tijd geheugen klaar
for geval in "${gevallen[@]}"; do
  tijd[$geval]=$(mediaan "$geval" 2)
  geheugen[$geval]=$(mediaan "$geval" 3)
  klaar[$geval]=$(mediaan "$geval" 4)
done

tijdregel() { # case description goal
  awk -v t="${tijd[$1]}" -v k="${tijd[kaal]}" -v o="$2" -v d="$3" \
    'BEGIN { printf "  %s: %.1f ms, ratio %.2f%s\n", o, t, t / k, d == "" ? "" : " (goal <= " d ")" }'
}
geheugenregel() { # case description goal
  awk -v m="${geheugen[$1]}" -v k="${geheugen[kaal]}" -v o="$2" -v d="$3" \
    'BEGIN { printf "  %s: %.1f MiB, ratio %.2f%s\n", o, m / 1024, m / k, d == "" ? "" : " (goal <= " d ")" }'
}

printf 'start-up until the first window is mapped, median of %d starts each in turns under one Xvfb: bare Qt window %.1f ms\n' \
  "$rondes" "${tijd[kaal]}"
tijdregel maak "author mode, demo guide" 1.15
tijdregel student "student mode, demo guide" 1.15
tijdregel leeg "author mode, empty guide" ""
# Until the process goes quiet: its first picture and start-up work are done (coarse: tens of ms).
printf 'until settled (no processor time for 0.4 s; coarse), median: bare Qt window %.0f ms; author mode, demo guide %.0f ms; student mode, demo guide %.0f ms; author mode, empty guide %.0f ms\n' \
  "${klaar[kaal]}" "${klaar[maak]}" "${klaar[student]}" "${klaar[leeg]}"
printf 'resident memory (VmRSS) once settled, median of the same starts: bare Qt window %.1f MiB\n' \
  "$(awk -v m="${geheugen[kaal]}" 'BEGIN { print m / 1024 }')"
geheugenregel leeg "author mode, empty guide" 1.4
geheugenregel maak "author mode, demo guide" 1.6
geheugenregel student "student mode, demo guide" ""
