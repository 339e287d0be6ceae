#!/usr/bin/env bash
# Fails when a C++ file differs from the committed .clang-format style (fix with: --fix).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--fix" ]; then
  git ls-files '*.cpp' '*.h' | xargs clang-format -i
else
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
fi
