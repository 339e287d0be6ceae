#!/usr/bin/env bash
# Runs clang-tidy (bugprone-*, performance-*) over the project's sources; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/compile_commands.json" ] || scripts/build.sh
# Only the files this build compiles: bench_qtcharts.cpp is built only where Qt Charts is installed.
files=$(git ls-files 'src/*.cpp' 'tools/*.cpp' 'bench/*.cpp' | while read -r f; do
  grep -q "\"file\": \"$PWD/$f\"" "$build_dir/compile_commands.json" && echo "$f"
done)
echo "$files" | xargs -P 2 -n 4 clang-tidy -p "$build_dir" --quiet
