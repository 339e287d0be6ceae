#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 20) from its seeds,
# as many at a time as there are cores (FUZZ_JOBS): each target is one process on one core.
# FUZZ_RUNS=N runs each target for N executions instead. FUZZ_PRESET=sanitize takes the targets from
# the sanitizer build (build-asan), which .ci/run builds once for both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset=${FUZZ_PRESET:-fuzz}
default_dir=build-fuzz
[ "$preset" = sanitize ] && default_dir=build-asan
build_dir=${BUILD_DIR:-$default_dir}
cmake --preset "$preset" -B "$build_dir" >/dev/null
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
jobs=${FUZZ_JOBS:-$(nproc)}
reports=$(mktemp -d)
fuzz_one() {
  local target=$1 name work
  name=$(basename "$target" | sed 's/^fuzz_//')
  work=$(mktemp -d)
  local limit=(-max_total_time="${FUZZ_SECONDS:-20}")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  {
    echo "== fuzz_$name"
    if ! "$target" "${limit[@]}" -rss_limit_mb=4096 -print_final_stats=1 \
         -artifact_prefix="$artifacts/$name-" "$work" "fuzz/corpus/$name" \
         >"$work.log" 2>&1; then
      touch "$reports/$name.failed"
      tail -n 40 "$work.log"
    fi
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$work.log" | tail -n 2 || true
  } >"$reports/$name.txt"
  rm -rf "$work" "$work.log"
}
for target in "$build_dir"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait
cat "$reports"/*.txt
status=0
compgen -G "$reports/*.failed" >/dev/null && status=1
rm -rf "$reports"
exit $status
