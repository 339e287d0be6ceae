#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need; quick when they are there.
# Further package names as arguments are installed too (the packaging tools, for example).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-serialport-dev qt6-translations-l10n ser2net
          libgl-dev libxcb1-dev xvfb xauth fonts-dejavu-core x11-apps clang libclang-rt-14-dev
          poppler-utils qt6-l10n-tools "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
