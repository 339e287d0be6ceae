# Sourced by the scripts that run several steps: `step NAME COMMAND...` runs one, prints its name
# before and its time after, and adds it to the table `steps_summary` prints at the end.
# A failing step ends the script with that step's exit code, after the table so far.
steps_done=()
steps_clock_start=${steps_clock_start:-$(date +%s)}

step() {
  local name=$1 start status=0
  shift
  start=$(date +%s)
  echo "== $name ($(date +%H:%M:%S))"
  "$@" || status=$?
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
