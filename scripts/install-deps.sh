#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, testing and running need on Debian 12.
set -euo pipefail
PKGS="cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev libarchive-dev zlib1g-dev pkg-config xvfb xauth desktop-file-utils appstream poppler-utils fonts-dejavu-core dpkg-dev file lintian pandoc gzip clang libclang-rt-14-dev python3 libcups2-dev cups-daemon cups-client"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
