#!/usr/bin/env bash
# Builds the project (RelWithDebInfo) and runs every benchmark, printing its figures. Benchmarks that
# show a window run under xvfb-run. A benchmark's name as argument runs that one only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
benches=(bench_startup bench_log bench_state bench_trend bench_bulkread bench_cli_backup bench_floor_client bench_fileread bench_report bench_polling)
BUILD_DIR=$build_dir scripts/build.sh "${benches[@]}" bench_bare_window progzent progzent-cli zent-sim
bin=$build_dir/bench

run() {
  local name=$1; shift
  if [ -n "${only:-}" ] && [ "$only" != "$name" ]; then return; fi
  echo "== $name $* ($(date +%H:%M:%S))"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/$name" "$@"
  echo
}

# Qt wants a private runtime directory; without one it warns on every start.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
only=${1:-}
echo "== machine: $(nproc) cores, $(uptime)"
# Start-up as whole processes (the real progzent) beside a bare Qt window, fifteen rounds; then its
# parts inside one process.
run bench_startup
run bench_startup --phases
run bench_log
run bench_state
run bench_trend
# The wire-bound runs three times each: the machine is shared, one run may meet a busy moment.
for i in 1 2 3; do run bench_bulkread; done
for line in tcp rfc2217; do for i in 1 2 3; do run bench_bulkread "$line"; done; done
for i in 1 2 3; do run bench_cli_backup; done
for line in tcp rfc2217; do for i in 1 2 3; do run bench_cli_backup "$line"; done; done
run bench_fileread
run bench_report
run bench_polling 60
# The same polling with no X server behind the window.
if [ -z "$only" ] || [ "$only" = bench_polling ]; then
  echo "== bench_polling 60, offscreen ($(date +%H:%M:%S))"
  QT_QPA_PLATFORM=offscreen "$bin/bench_polling" 60
  echo
fi
run bench_polling 60 --trends --runs 1
