# Sourced by the scripts that run several steps: `step NAME COMMAND...` runs one, prints its name
# before and its time after, and adds it to the table `steps_summary` prints at the end.
# A failing step ends the script with that step's exit code, after the table so far. Each step runs
# in a subshell: what it sets for the steps after it belongs in the script's main part.
steps_done=()
steps_clock_start=${steps_clock_start:-$(date +%s)}

step() {
  local name=$1 start status
  shift
  start=$(date +%s)
  echo "== $name ($(date +%H:%M:%S))"
  # In a subshell with errexit on: a failing command inside a step's function ends that step (bash
  # ignores -e in a function called as "f || ..."). Variables a step sets stay in it.
  set +e
  (set -e; "$@")
  status=$?
  set -e
  local seconds=$(($(date +%s) - start))
  steps_done+=("$(printf '%6d s  %s' "$seconds" "$name")")
  if [ "$status" -ne 0 ]; then
    echo "== $name failed (exit $status) after $seconds s"
    steps_summary
    exit "$status"
  fi
  echo "== $name: $seconds s"
}

steps_summary() {
  echo "== step times"
  printf '%s\n' "${steps_done[@]}"
  printf '%6d s  %s\n' "$(($(date +%s) - steps_clock_start))" "in all"
}
