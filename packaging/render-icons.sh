#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG icons from vondle.svg; run after editing the drawing and
# commit the results (the build uses the committed files, so it needs no SVG tool).
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" vondle.svg --output "vondle-$size.png"
done
