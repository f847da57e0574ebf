#!/usr/bin/env bash
# Screenshots under a virtual display, into shots/, each at 1280x800 and at 800x600:
#   maakomgeving-*   author mode, the authoring page          (kolverpad ZEVANT guide)
#   testomgeving-*   author mode, the student page
#   leerling-*       student mode                               (kolverpad guide)
#   voorpagina-*     the front page of a start without a guide
#   locaties-*, relatief-*, aanpassen-*   the three path dialogs ("Plek Basissoftware",
#                    "Relatieve paden", "Paden aanpassen") opened from the menu in author mode
#   overzicht-*, overzichtvenster-*, fontachtergrond-*, einddatum-*, kopieer-*, controle-*
#                    "Overzicht maken" and the overview it makes, "Aanpassen font en achtergrond",
#                    "Einddatum", "Kopieer vanuit andere kolverpad" and the file check's report
#   snelkoppeling-*  the message after "Snelkoppeling maken" (on the desktop of a scratch HOME)
#   bewerken-*       the menu "Bewerken" after a move of an item, naming the step to undo
#   kalender-*, lettertype-*, updateadres-*, tellox-*, zip-*, verlopen-*   "Einddatum" with its
#                    calendar open, the font dialog "Lettertype", "Update adres", the property
#                    panel of a Tellox item, "Zipbestand maken" of a linked guide, and the
#                    author's warning for an expired guide
#   paneel/paneel-<kind>-*   the property panel for every item kind, and paneel/editorvenster
#                    the RVF editor window with a formatted document (taken by the two
#                    screen tests, run here on the virtual display)
# The program saves the picture itself (KOLVERPAD_SCREENSHOT) shortly after start-up and quits.
#
# Usage: scripts/screenshots.sh [build folder] [guide file]
# Without a guide the demo guide of the build is used.
set -euo pipefail

build=${1:-build}
app="$build/src/app/kolverpad"
gids=${2:-$build/demo/demo.kvp}
uit=shots
mkdir -p "$uit"

if [ ! -x "$app" ]; then
  echo "screenshots: $app is missing; build first (make build)." >&2
  exit 1
fi
if [ ! -f "$gids" ]; then
  echo "screenshots: no guide at $gids; build first (make build) or name one." >&2
  exit 1
fi
# The program resolves a relative name against its own folder.
gids=$(realpath "$gids")

afdruk() { # size page file [arguments...]
  local maat=$1 pagina=$2 bestand=$3
  shift 3
  KOLVERPAD_SCREENSHOT="$bestand" KOLVERPAD_SCREENSHOT_PAGINA="$pagina" \
    xvfb-run -a -s "-screen 0 ${maat}x24" "$app" "$@"
  echo "screenshots: $bestand"
}

for maat in 1280x800 800x600; do
  afdruk "$maat" maak "$uit/maakomgeving-$maat.png" ZEVANT "$gids"
  afdruk "$maat" student "$uit/testomgeving-$maat.png" ZEVANT "$gids"
  afdruk "$maat" maak "$uit/leerling-$maat.png" "$gids"
  # Started without a guide (and no begin*.kvp beside the program) the front page shows.
  afdruk "$maat" voor "$uit/voorpagina-$maat.png"
  afdruk "$maat" locaties "$uit/locaties-$maat.png" ZEVANT "$gids"
  afdruk "$maat" relatief "$uit/relatief-$maat.png" ZEVANT "$gids"
  afdruk "$maat" aanpassen "$uit/aanpassen-$maat.png" ZEVANT "$gids"
  afdruk "$maat" bewerken "$uit/bewerken-$maat.png" ZEVANT "$gids"
  for pagina in overzicht overzichtvenster fontachtergrond einddatum kalender kopieer controle \
    lettertype updateadres tellox; do
    afdruk "$maat" "$pagina" "$uit/$pagina-$maat.png" ZEVANT "$gids"
  done
  # The package of a linked guide of the demo (whose items need no base program), and the
  # warning an author gets when a guide has expired (a copy whose end date is in the past).
  genest="$(dirname "$gids")/verdieping/genest1.kvp"
  [ -f "$genest" ] && afdruk "$maat" zip "$uit/zip-$maat.png" ZEVANT "$genest"
  verlopen=$(mktemp -d)
  python3 scripts/verlopen.py "$gids" "$verlopen/verlopen.kvp" &&
    afdruk "$maat" melding "$uit/verlopen-$maat.png" ZEVANT "$verlopen/verlopen.kvp"
  rm -rf "$verlopen"
  thuis=$(mktemp -d)
  HOME="$thuis" XDG_DATA_HOME="$thuis/.local/share" XDG_CONFIG_HOME="$thuis/.config" \
    afdruk "$maat" snelkoppeling "$uit/snelkoppeling-$maat.png" ZEVANT "$gids"
  rm -rf "$thuis"
done

# The panel per kind and the editor window come from the screen tests, on the same display kind.
mkdir -p "$uit/paneel"
for test in ui_tst_itempaneel_scherm ui_tst_editorscherm; do
  KVP_SCREENSHOT_DIR="$(realpath "$uit/paneel")" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/tests/$test" >/dev/null
done
echo "screenshots: $uit/paneel/ ($(ls "$uit/paneel" | wc -l) pictures)"
