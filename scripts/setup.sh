#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Kolverpad needs,
# but only those that are missing. Safe to run again and again; when nothing is missing it asks
# dpkg once and returns at once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libzip-dev zlib1g-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation fonts-dejavu-core
  xvfb xauth imagemagick libxcb1-dev
  python3
  desktop-file-utils xdg-utils shared-mime-info libfile-mimeinfo-perl dpkg-dev
  unzip zip curl
  chromium tidy
)

# One dpkg query for the whole list: "<name> <status>" for every package dpkg knows.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed["$name"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
