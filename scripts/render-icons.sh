#!/usr/bin/env bash
# Renders the window icon's PNG sizes from packaging/icons/progzent.svg. The program carries PNGs
# rather than the SVG: an SVG window icon loads the SVG library and every image-format plugin at
# start-up. Run after changing the SVG and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || bash scripts/install-deps.sh librsvg2-bin
mkdir -p packaging/icons/png
for size in 16 24 32 48 64; do
  rsvg-convert -w "$size" -h "$size" packaging/icons/progzent.svg -o "packaging/icons/png/progzent-$size.png"
done
