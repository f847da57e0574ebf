#!/usr/bin/env bash
# Screenshots of the main window under a virtual display, into shots/: the authoring page, the
# student page and the front page, each at 1280x800 and at 800x600. The program saves the picture
# itself (KOLVERPAD_SCREENSHOT) shortly after start-up and quits.
#
# Usage: scripts/screenshots.sh [build folder] [guide file]
# Without a guide the demo guide of the build is used when there is one, else a new guide.
set -euo pipefail

build=${1:-build}
app="$build/src/app/kolverpad"
gids=${2:-}
if [ -z "$gids" ] && [ -f "$build/demo/demo.kvp" ]; then gids="$build/demo/demo.kvp"; fi
uit=shots
mkdir -p "$uit"

if [ ! -x "$app" ]; then
  echo "screenshots: $app is missing; build first (make build)." >&2
  exit 1
fi

afdruk() { # size page file [arguments...]
  local maat=$1 pagina=$2 bestand=$3
  shift 3
  KOLVERPAD_SCREENSHOT="$bestand" KOLVERPAD_SCREENSHOT_PAGINA="$pagina" \
    xvfb-run -a -s "-screen 0 ${maat}x24" "$app" "$@"
  echo "screenshots: $bestand"
}

for maat in 1280x800 800x600; do
  argumenten=(ZEVANT)
  if [ -n "$gids" ]; then argumenten+=("$gids"); fi
  afdruk "$maat" maak "$uit/maakomgeving-$maat.png" "${argumenten[@]}"
  afdruk "$maat" student "$uit/testomgeving-$maat.png" "${argumenten[@]}"
  # Started without a guide (and no begin*.kvp beside the program) the front page shows.
  afdruk "$maat" voor "$uit/voorpagina-$maat.png"
done
