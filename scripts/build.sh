#!/usr/bin/env bash
# Configures build/ (or $BUILD_DIR) with the default preset and builds it: everything, or only the
# targets given as arguments ($BUILD_TYPE overrides the preset's build type).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake --preset default -B "$build_dir" ${BUILD_TYPE:+-DCMAKE_BUILD_TYPE=$BUILD_TYPE} >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build_dir" --target "$@"
else
  cmake --build "$build_dir"
fi
