#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the catalogue need.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format clang-tidy pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libxcb1-dev
  unixodbc-dev odbcinst libsqliteodbc libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 poppler-utils qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  xvfb
)
# Running without a desktop: xwininfo, xwd and netpbm for pictures of the virtual X server.
if [ "${1:-}" = "--run" ]; then packages+=(x11-utils x11-apps netpbm); fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${packages[@]}"
