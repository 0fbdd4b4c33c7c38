#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Vondle and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target vondle
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Vondle is a desktop program and needs one." >&2
  echo "On a machine without a screen, run it under a virtual display:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' build/src/app/vondle" >&2
  exit 1
fi
exec build/src/app/vondle "$@"
