#!/usr/bin/env bash
# Checks two rules of the source tree that the compiler cannot see (docs/architecture.md):
# - the folders of src/ include one another one way only: no folder includes one that includes it
#   back, directly or through others, and blocks/ (the catalogue) includes no other folder;
# - the controller's command and answer heads ("!ZE…", "$ZE…") stand as literals only in the block
#   catalogue and the table of the live and module commands (comments may name them).
# Prints every breach and fails on any. SRC_DIR names another tree to check (the default: src/).
set -euo pipefail
cd "$(dirname "$0")/.."
src=${SRC_DIR:-src}
[ -d "$src" ] || { echo "no source tree at $src"; exit 1; }
failed=0

# "from to file" for every include of another folder of src/.
edges=$(cd "$src" && grep -rE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' . |
  sed -E 's|^\./([^/]+)/([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z_]+)/.*|\1 \3 \1/\2|' |
  while read -r from to file; do
    if [ "$from" != "$to" ] && [ -d "$to" ]; then echo "$from $to $file"; fi
  done | sort -u || true)

if [ -n "$edges" ]; then
  loops=$(echo "$edges" | awk '
    { if (!(($1, $2) in arrow)) { arrow[$1, $2] = $3; from[++n] = $1; to[n] = $2 } }
    $1 == "blocks" { print "blocks/ includes " $2 "/ (" $3 "): the catalogue includes no other folder" }
    END {
      # Which folder reaches which, through any number of includes.
      for (i = 1; i <= n; i++) { reach[from[i], to[i]] = 1; node[from[i]] = 1; node[to[i]] = 1 }
      for (k in node) for (i in node) if ((i, k) in reach) for (j in node) if ((k, j) in reach) reach[i, j] = 1
      for (i = 1; i <= n; i++)
        if ((to[i], from[i]) in reach)
          print from[i] "/ includes " to[i] "/ (" arrow[from[i], to[i]] "), which includes " from[i] "/ back"
    }')
  if [ -n "$loops" ]; then
    echo "$loops"
    failed=1
  fi
fi

# Head literals outside the catalogue, the text after // on a line left out.
heads=$(cd "$src" && grep -rnE --include='*.h' --include='*.cpp' '"[!$]ZE' . |
  grep -vE '^\./blocks/(blockcatalogue\.cpp|liverecords\.h|liverecords\.cpp):' |
  while IFS= read -r line; do
    code=${line#*:*:}
    code=${code%%//*}
    case $code in *'"!ZE'* | *'"$ZE'*) echo "head literal outside the catalogue: ${line#./}" ;; esac
  done || true)
if [ -n "$heads" ]; then
  echo "$heads"
  failed=1
fi

exit "$failed"
