#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 20) from its seeds.
# FUZZ_RUNS=N runs each target for N executions instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build-fuzz}
cmake --preset fuzz -B "$build_dir" >/dev/null
cmake --build "$build_dir"
export QT_QPA_PLATFORM=offscreen
# No allocation stacks and a small quarantine: several times faster on allocation-heavy targets and a
# tenth of the memory. Errors are still caught; run the target on the crash file with the default
# options for the full report.
export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=0:quarantine_size_mb=16
# Undefined behaviour stops the run as a finding instead of being printed and passed over.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0
# Crash, leak and slow-unit files go beside the build, not into the source tree.
artifacts="$build_dir/artifacts"
mkdir -p "$artifacts"
status=0
for target in "$build_dir"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target" | sed 's/^fuzz_//')
  work=$(mktemp -d)
  limit=(-max_total_time="${FUZZ_SECONDS:-20}")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  echo "== fuzz_$name"
  if ! "$target" "${limit[@]}" -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="$artifacts/$name-" "$work" "fuzz/corpus/$name" \
       >"$work.log" 2>&1; then
    status=1
    tail -n 40 "$work.log"
  fi
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$work.log" | tail -n 2 || true
  rm -rf "$work" "$work.log"
done
exit $status
