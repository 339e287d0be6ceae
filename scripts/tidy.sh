#!/usr/bin/env bash
# Runs clang-tidy (bugprone-*, performance-*) over the project's sources, tests and fuzz targets;
# fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/compile_commands.json" ] || scripts/build.sh
# Only the files this build compiles: bench_qtcharts.cpp is built only where Qt Charts is installed.
files=$(git ls-files 'src/*.cpp' 'tools/*.cpp' 'bench/*.cpp' 'tests/*.cpp' | while read -r f; do
  grep -q "\"file\": \"$PWD/$f\"" "$build_dir/compile_commands.json" && echo "$f"
done)
echo "$files" | xargs -P 2 -n 4 clang-tidy -p "$build_dir" --quiet
# The fuzz targets are built only with clang and -DZENT_FUZZ=ON. Without that build they are
# checked with the flags of the core library they link.
if ! grep -q "\"file\": \"$PWD/fuzz/" "$build_dir/compile_commands.json"; then
  core_flags=$(python3 - "$build_dir/compile_commands.json" "$PWD/src/link/wiretext.cpp" <<'PY'
import json, shlex, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"] == sys.argv[2]:
        args = shlex.split(entry["command"])
        out, it = [], iter(args)
        for a in it:
            if a == "-isystem":
                out += [a, next(it)]
            elif a.startswith(("-I", "-D", "-std=", "-f")):
                out.append(a)
        print(shlex.join(out))
PY
  )
  git ls-files 'fuzz/*.cpp' | xargs -P 2 -n 7 sh -c 'clang-tidy --quiet "$@" -- '"$core_flags" sh
else
  git ls-files 'fuzz/*.cpp' | xargs -P 2 -n 7 clang-tidy -p "$build_dir" --quiet
fi
