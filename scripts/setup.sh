#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Cubenor need.
# Quick when everything is there; asks apt-get only for what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6opengl6-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  xvfb xauth xclip fonts-dejavu-core locales
  libgtest-dev libgmock-dev libbenchmark-dev
)
# Extra packages asked for by the caller (the fuzzing script adds clang).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# A French locale, so the tests can show that numbers never follow the C locale.
has_french_locale() { grep -qix 'fr_FR.utf8' <<<"$(locale -a 2>/dev/null)"; }
[[ ${#missing[@]} -eq 0 ]] && has_french_locale && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]} fr_FR.UTF-8" >&2; exit 1; }
  sudo="sudo"
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
has_french_locale || $sudo localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
