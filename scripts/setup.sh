#!/usr/bin/env bash
# Installs the Debian packages Cubenor needs: what building and running the program takes,
# and with --tests also what the tests and benchmarks take (GoogleTest, Google Benchmark, an X
# server for the OpenGL tests, tools that act from outside the program, a French locale).
# Further arguments are extra packages (the fuzzing script adds clang).
# Quick when everything is there; asks apt-get only for what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6opengl6-dev
  # The program asks the X server whether it can be reached before the toolkit tries.
  libxcb1-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  # The toolkit's own texts in French (standard buttons, field menus), and a font.
  qt6-translations-l10n fonts-dejavu-core
)
tests=0
if [[ ${1:-} == --tests ]]; then
  tests=1
  shift
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool xclip openbox locales
    # xwd reads the screen as screen readers do, through each window's colormap.
    x11-apps
    # The install test validates the desktop entry; the layout test, the code's format.
    desktop-file-utils clang-format
    # The save's tests: access lists and extended attributes to keep, and FUSE mounts that
    # refuse chmod or extended attributes as network shares do.
    acl attr bindfs
  )
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# A French locale, so the tests can show that numbers never follow the C locale.
has_french_locale() { grep -qix 'fr_FR.utf8' <<<"$(locale -a 2>/dev/null)"; }
needs_locale() { [[ $tests -eq 1 ]] && ! has_french_locale; }
[[ ${#missing[@]} -eq 0 ]] && ! needs_locale && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi

# Another package run (an automatic upgrade, another set-up) may hold apt's locks: wait for
# it, up to five minutes, rather than fail at once. apt-get waits for the dpkg lock itself;
# the package lists' and the download cache's locks it does not wait for, so a run refused
# for a lock is tried again until the five minutes are up.
lock_wait=300
deadline=$((SECONDS + lock_wait))
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_get() {
  while true; do
    if $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=$lock_wait "$@" 2>&1 | tee "$log"; then
      return 0
    fi
    if grep -q "Could not get lock" "$log" && ((SECONDS < deadline)); then
      echo "Waiting for another package run to finish..."
      sleep 5
      continue
    fi
    return 1
  done
}

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
if needs_locale; then $sudo localedef -i fr_FR -f UTF-8 fr_FR.UTF-8; fi
