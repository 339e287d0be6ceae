#!/usr/bin/env bash
# Builds the Debian package into the build folder, checks its menu entry, metadata and contents
# (desktop-file-validate, appstreamcli, lintian), installs it on this machine with apt-get, and
# starts the installed program: --version, the man page, and the window offscreen for a moment.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh desktop-file-utils appstream lintian dpkg-dev fakeroot file man-db
build_dir=${BUILD_DIR:-build}
scripts/build.sh

version=$(sed -n 's/^project(progzent VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
app_id=$(sed -n 's/^set(ZENT_APP_ID "\(.*\)")/\1/p' CMakeLists.txt)

echo "== desktop entry and metadata"
desktop-file-validate "$build_dir/packaging/$app_id.desktop"
appstreamcli validate --no-net "$build_dir/packaging/$app_id.metainfo.xml"

echo "== package"
(cd "$build_dir" && rm -f progzent_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/progzent_"$version"_*.deb)
echo "$deb"
dpkg-deb --field "$deb" Package Version Depends Recommends
dpkg-deb --contents "$deb" | awk '{print $6}'

echo "== lintian"
# The findings that stay are explained in the package's lintian overrides.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"

echo "== install"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --reinstall "$(realpath "$deb")" >/dev/null
desktop-file-validate "/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null
test -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"

echo "== installed program"
printed=$(progzent --version)
echo "$printed"
[ "$printed" = "progzent $version" ]
man -w progzent
MANWIDTH=80 man progzent 2>/dev/null | grep -q -- "--port"
# The window must still be running when timeout ends it (exit 124); any earlier exit is a failure.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
window_log=$(mktemp)
status=0
QT_QPA_PLATFORM=offscreen timeout 3 progzent --port /dev/null >"$window_log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  cat "$window_log" >&2
  echo "The installed window ended by itself (exit $status)." >&2
  exit 1
fi
rm -f "$window_log"
echo "The installed window ran until stopped. Package: $deb"
