#!/usr/bin/env bash
# Starts Kolverpad in author mode with the bundled demo guide (written by the build into
# <build>/demo).
set -euo pipefail
build=${1:-build}
app="$build/src/app/kolverpad"
args=(ZEVANT)
demo="$build/demo/demo.kvp"
# The program resolves a relative name against its own folder, so the guide goes by its full name.
if [ -f "$demo" ]; then args+=("$(realpath "$demo")"); fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kolverpad needs a display and none is available (DISPLAY is not set)."
  echo "Start it under a virtual display instead, for example:"
  echo "  xvfb-run -a -s '-screen 0 1280x800x24' $app ${args[*]}"
  exit 1
fi
exec "$app" "${args[@]}"
