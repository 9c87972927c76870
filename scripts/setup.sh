#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds, and then runs Melvore or its tests.
#   scripts/setup.sh run    build and start Melvore
#   scripts/setup.sh test   build and run every test
#   scripts/setup.sh package  build build/package/melvore_<version>_amd64.deb
# MELVORE_WERROR=ON turns compiler warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ ninja-build pkg-config git clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libqt6svg6-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
  libfluidsynth-dev fluidsynth timgm6mb-soundfont
  librtmidi-dev jackd2 libasound2-dev libjack-jackd2-dev
  xvfb xauth xdotool x11-utils poppler-utils openssl
  at-spi2-core dbus-x11 python3-pyatspi
  desktop-file-utils appstream man-db file dpkg-dev fakeroot lintian
)

install_packages() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  local preset=$1
  cmake --preset "$preset" -DMELVORE_WERROR="${MELVORE_WERROR:-OFF}" >/dev/null
  cmake --build --preset "$preset"
}

case "${1:-}" in
  run)
    install_packages
    build release
    exec ./build/release/src/melvore
    ;;
  test)
    install_packages
    build release
    ctest --preset release
    ;;
  package)
    install_packages
    build release
    rm -rf build/package
    (cd build/release && cpack -B ../package >/dev/null)
    rm -rf build/package/_CPack_Packages
    echo "Built $(ls build/package/melvore_*_amd64.deb)"
    ;;
  *)
    echo "usage: scripts/setup.sh run|test|package" >&2
    exit 2
    ;;
esac
