#!/usr/bin/env bash
# Builds the tool and starts it on the built-in demo controller (no simulator, no device);
# with --sim against the controller simulator on a pseudo-terminal instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # Only what runs is built: the screenshot tool (the window and the simulator inside it).
  scripts/build.sh zent-shot
  echo "No display here: running the window under xvfb-run against the simulator for a few seconds."
  xvfb-run -a "$build_dir/tools/zent-shot/zent-shot" --out progzent-demo.png --wait 3
  echo "Screenshot of the connected window: $(pwd)/progzent-demo.png"
  exit 0
fi

if [ "${1:-}" != "--sim" ]; then
  scripts/build.sh progzent
  echo "The demo controller is in the port box («Демо»): press «Пуск»."
  exec "$build_dir/src/app/progzent" --port demo
fi

# Only what runs is built: the program and the simulator.
scripts/build.sh progzent zent-sim
sim_out=$(mktemp)
"$build_dir/tools/zent-sim/zent-sim" >"$sim_out" &
sim_pid=$!
trap 'kill $sim_pid 2>/dev/null; rm -f "$sim_out"' EXIT
for _ in $(seq 50); do [ -s "$sim_out" ] && break; sleep 0.1; done
sim_port=$(head -n1 "$sim_out")
echo "Simulator on $sim_port: it is in the port box already, press «Пуск»."
"$build_dir/src/app/progzent" --port "$sim_port"
