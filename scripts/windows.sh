#!/usr/bin/env bash
# The Windows road, on Debian 12 alone: Qt for Windows cross-built from Debian's own source packages
# into a prefix that is reused while its version and options stay the same; the project
# cross-built with mingw-w64 (warnings as errors); the whole suite run under Wine; the NSIS
# installer built, installed silently into a fresh Wine prefix, the installed programs run, and
# uninstalled again. docs/windows.md describes the road.
#
# WINDOWS_BUILD_DIR (default build-windows) holds everything; ZENT_WINDOWS_QT puts the Qt prefix
# elsewhere (for example one kept between clean clones).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${WINDOWS_BUILD_DIR:-build-windows}")
qt=$(realpath -m "${ZENT_WINDOWS_QT:-$out/qt}")
source scripts/steps.sh

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
toolchain=cmake/mingw-w64-x86_64.cmake
project=$out/project

# Qt's options. Only what the project uses is built: Core, Gui, Widgets, Network (the tcp: and
# rfc2217: ports), Test, then SerialPort; QPdfWriter, QTextDocument and the translator stay in.
# Each feature off is build time saved on the 2-core CI machine.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  # Debian's source has no 3rdparty/wintab. Accessibility stays on: the window names its widgets.
  -DFEATURE_tabletevent=OFF -DFEATURE_accessibility=ON
  # Modules the project does not use.
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # Gui: GDI fonts and raster painting; PNG is built in, ico is the one image plugin (tst_startup
  # sees plugins come back through it). DirectWrite 3's font database is built only with Direct2D.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_freetype=OFF
  -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_tuiotouch=OFF -DFEATURE_systemtrayicon=OFF
  # Cyrillic and Latin need no text shaping beyond what Qt does without HarfBuzz.
  -DFEATURE_harfbuzz=OFF
  # Widgets the window does not use.
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_columnview=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF
  # Network: plain sockets, no TLS, HTTP or network-information plugin.
  -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_http=OFF -DFEATURE_networklistmanager=OFF
  -DFEATURE_topleveldomain=OFF
)

install_packages() {
  bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 nsis icoutils librsvg2-bin dpkg-dev iproute2
}

# Debian's source version of a binary package installed here: the host tools Qt's cross build
# uses are that version, so the sources must be the same.
source_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

qt_key() {
  {
    echo "qt6-base $(source_version qt6-base-dev) qt6-serialport $(source_version qt6-serialport-dev)"
    printf '%s\n' "${qt_options[@]}"
    cat "$toolchain"
    x86_64-w64-mingw32-g++-posix --version | head -n1
  } | sha256sum | cut -d' ' -f1
}

# The deb-src line for bookworm, in a sources file of this script's own.
fetch_qt_sources() {
  local sources=/etc/apt/sources.list.d/progzent-qt-source.sources
  local base_version serialport_version
  base_version=$(source_version qt6-base-dev)
  serialport_version=$(source_version qt6-serialport-dev)
  if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $base_version"; then
    cat >"$sources" <<'EOF'
# Debian's Qt sources, for scripts/windows.sh (Qt for Windows built from them).
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt-get update -qq
  fi
  rm -rf "$qt_work/source"
  mkdir -p "$qt_work/source"
  # apt checks each file against the signed release index before dpkg-source unpacks it.
  (cd "$qt_work/source" &&
     apt-get source -qq -o APT::Sandbox::User=root \
       "qt6-base=$base_version" "qt6-serialport=$serialport_version" >"$qt_work/source.log" 2>&1) ||
    { cat "$qt_work/source.log"; return 1; }
  du -sh "$qt_work/source"/*.orig.tar.* | sed 's/^/   /'
}

build_qt() {
  local source multiarch
  source=$qt_work/source
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  rm -rf "$qt" "$qt_work/qtbase" "$qt_work/qtserialport"
  mkdir -p "$qt"
  # The toolchain goes into the prefix: qt-cmake keeps pointing at it, wherever the tree moves.
  cp "$toolchain" "$qt/mingw-w64-x86_64.cmake"
  cmake -S "$(echo "$source"/qt6-base-*/)" -B "$qt_work/qtbase" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
    "${qt_options[@]}" >"$qt_work/qtbase-configure.log" 2>&1 ||
    { tail -n 60 "$qt_work/qtbase-configure.log"; return 1; }
  sed -n '/^Qt modules and options:/,/^Support enabled for:/p' "$qt_work/qtbase-configure.log"
  cmake --build "$qt_work/qtbase" >"$qt_work/qtbase-build.log" 2>&1 ||
    { grep -B2 -A20 -m3 'FAILED\|error:' "$qt_work/qtbase-build.log"; return 1; }
  cmake --install "$qt_work/qtbase" >/dev/null
  "$qt/bin/qt-cmake" -S "$(echo "$source"/qt6-serialport-*/)" -B "$qt_work/qtserialport" -G Ninja \
    >"$qt_work/qtserialport.log" 2>&1 &&
    cmake --build "$qt_work/qtserialport" >>"$qt_work/qtserialport.log" 2>&1 &&
    cmake --install "$qt_work/qtserialport" >/dev/null ||
    { tail -n 40 "$qt_work/qtserialport.log"; return 1; }
  echo "$key" >"$qt/zent-qt-key"
  # The prefix is what is kept; sources and build trees are not needed again.
  rm -rf "$qt_work"
  du -sh "$qt" | sed 's/^/   Qt for Windows: /'
}

configure_project() {
  "$qt/bin/qt-cmake" -S . -B "$project" -G Ninja --no-warn-unused-cli \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >"$out/project-configure.log" 2>&1 ||
    { cat "$out/project-configure.log"; return 1; }
}

build_project() {
  cmake --build "$project"
}

# A display for Wine's windows, whatever the caller has: Xvfb, ended with the script.
start_display() {
  local number_file=$out/display
  rm -f "$number_file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
  [ -s "$number_file" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(cat "$number_file")
}

# A fresh Wine prefix: no file or setting of an earlier run.
fresh_prefix() {
  export WINEPREFIX=$1
  rm -rf "$WINEPREFIX"
  # No Mono or Gecko: Wine would offer to download them.
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$wine" wineboot -i >/dev/null 2>&1
  "$wineserver" -w
}

end_prefix() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
}

test_under_wine() {
  fresh_prefix "$out/wine-tests"
  # Wine hands no QT_* variable of Linux to its programs; the prefix's own environment carries
  # this one. Without a console QtTest writes to the debugger only; this sends it to stdout.
  "$wine" reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /t REG_SZ /d 1 /f >/dev/null
  # The Qt DLLs and the compiler's runtime, where the test programs find them.
  local runtime
  runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  local pthread
  pthread=$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
  export WINEPATH="$qt/bin;$runtime;$pthread"
  local status=0
  ctest --test-dir "$project" --output-on-failure -j2 || status=$?
  unset WINEPATH
  end_prefix
  return $status
}

build_installer() {
  rm -f "$project"/progzent-*-win64.exe
  (cd "$project" && cpack -G NSIS >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; return 1; }
  local installer
  installer=$(installer_file)
  ls -l "$installer" | awk '{print "   " $5 " bytes  " $9}'
  # The version resource and the icon Explorer shows, read back from the program.
  local exe=$project/src/app/progzent.exe
  for file in "$exe" "$installer"; do
    wrestool -l "$file" | grep -q -- '--type=14' || { echo "$(basename "$file") has no icon" >&2; return 1; }
  done
  local version_text
  version_text=$(wrestool -x --raw --type=16 "$exe" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' ' ')
  for text in "ProductName" "ПрогЗЕНТ1" "ProductVersion" "$version"; do
    grep -qF "$text" <<<"$version_text" || { echo "The version resource lacks $text" >&2; return 1; }
  done
  echo "   progzent.exe: icon and version resource (ПрогЗЕНТ1 $version); the installer: icon"
}

installer_file() {
  ls "$project"/progzent-"$version"-win64.exe
}

# Runs an installed program with a time limit; its output without Windows' CR.
run_installed() {
  timeout 120 "$wine" "$@" 2>&1 | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

install_and_run() {
  fresh_prefix "$out/wine-install"
  local drive=$WINEPREFIX/drive_c installer
  installer=$(installer_file)
  local folder="$drive/Program Files/progzent"
  timeout 300 "$wine" "$installer" /S
  "$wineserver" -w
  [ -f "$folder/bin/progzent.exe" ] || { echo "The installer put no progzent.exe into $folder" >&2; return 1; }
  local menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/ПрогЗЕНТ1"
  [ -f "$menu/ПрогЗЕНТ1.lnk" ] || { echo "No start-menu entry «ПрогЗЕНТ1» in $menu" >&2; return 1; }
  (cd "$folder" && find . -type f | sort | sed 's|^\./|   |')

  # The command line of the installed program, in a prefix that has nothing else.
  local cli='C:\Program Files\progzent\bin\progzent-cli.exe' printed
  printed=$(run_installed "$cli" --version)
  echo "   progzent-cli --version: $printed"
  [ "$printed" = "progzent-cli $version" ]
  # The serial ports Wine offers (its COM ports), each under the name an engineer types.
  printed=$(run_installed "$cli" ports)
  [ -z "$printed" ] || sed 's/^/   ports: /' <<<"$printed"
  if grep -v '^COM[0-9]' <<<"$printed" | grep -q .; then
    echo "progzent-cli ports names a port otherwise than COMn" >&2
    return 1
  fi
  printed=$(run_installed "$cli" version --port demo)
  echo "   progzent-cli version --port demo: $printed"
  [ -n "$printed" ]
  run_installed "$cli" backup --port demo 'C:\users\Public\demo.ini' | sed 's/^/   /'
  [ -s "$drive/users/Public/demo.ini" ]
  run_installed "$cli" compare --port demo 'C:\users\Public\demo.ini' | sed 's/^/   /'
  through_ser2net "$cli" "$drive"

  # The installed window on the demo, seen running after a few seconds.
  "$wine" 'C:\Program Files\progzent\bin\progzent.exe' --port demo >"$out/window.log" 2>&1 &
  local window=$!
  sleep 8
  if ! kill -0 "$window" 2>/dev/null; then
    cat "$out/window.log" >&2
    echo "The installed window ended by itself" >&2
    return 1
  fi
  command -v xwd >/dev/null && xwd -root -silent >"$out/installed-window.xwd" || true
  echo "   progzent.exe --port demo: running after 8 s"
  kill "$window" 2>/dev/null || true
  end_prefix
  uninstall_and_check "$folder" "$menu"
}

# The installed command line through tcp: and rfc2217: to ser2net on the Linux loopback (Wine's
# sockets are the host's), in front of the Linux simulator on a pseudo-terminal: a backup and a
# compare with it on each kind, and a port nothing listens on named with exit 3.
through_ser2net() {
  local cli=$1 drive=$2 sim_log=$out/ser2net-sim.log config=$out/ser2net.yaml
  local sim_program=${BUILD_DIR:-build}/tools/zent-sim/zent-sim
  [ -x "$sim_program" ] || BUILD_DIR=${BUILD_DIR:-build} scripts/build.sh zent-sim >/dev/null
  "$sim_program" >"$sim_log" 2>&1 &
  local sim=$!
  local tries=0
  while [ ! -s "$sim_log" ] && [ $tries -lt 200 ]; do sleep 0.1; tries=$((tries + 1)); done
  local device raw telnet
  device=$(head -n 1 "$sim_log")
  if [ -z "$device" ]; then
    local ended=running
    kill -0 "$sim" 2>/dev/null || { wait "$sim" && ended="ended" || ended="ended with status $?"; }
    echo "The simulator ($sim_program, $ended) named no pseudo-terminal within 20 s" >&2
    kill "$sim" 2>/dev/null || true
    return 1
  fi
  raw=$(free_port)
  telnet=$(free_port)
  while [ "$telnet" = "$raw" ]; do telnet=$(free_port); done
  printf 'default:\n  name: mdns\n  value: false\nconnection: &raw\n  accepter: tcp,127.0.0.1,%s\n  connector: serialdev,%s,9600n81,local\nconnection: &telnet\n  accepter: telnet(rfc2217),tcp,127.0.0.1,%s\n  connector: serialdev,%s,9600n81,local\n' \
    "$raw" "$device" "$telnet" "$device" >"$config"
  /usr/sbin/ser2net -n -c "$config" -P "$out/ser2net.pid" >"$out/ser2net.log" 2>&1 &
  local server=$!
  local status=0
  tries=0
  until ss -ltn | grep -q "127.0.0.1:$telnet " || [ $tries -ge 50 ]; do sleep 0.1; tries=$((tries + 1)); done
  for port in "tcp:127.0.0.1:$raw" "rfc2217:127.0.0.1:$telnet"; do
    run_installed "$cli" backup --port "$port" 'C:\users\Public\network.ini' | sed 's/^/   /' || status=1
    [ -s "$drive/users/Public/network.ini" ] || status=1
    sleep 0.5
    run_installed "$cli" compare --port "$port" 'C:\users\Public\network.ini' | sed 's/^/   /' || status=1
    sleep 0.5
    rm -f "$drive/users/Public/network.ini"
    echo "   progzent-cli backup and compare --port $port (ser2net): $([ $status = 0 ] && echo done || echo failed)"
  done
  local printed code=0
  printed=$(run_installed "$cli" version --port "tcp:127.0.0.1:$(free_port)") || code=$?
  echo "   nothing listening: exit $code, $printed"
  [ $code = 3 ] && grep -q "127.0.0.1:" <<<"$printed" || status=1
  kill "$server" "$sim" 2>/dev/null || true
  wait "$server" "$sim" 2>/dev/null || true
  return $status
}

# A loopback TCP port nothing listens on just now.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 20000))
    ss -ltn | grep -q "127.0.0.1:$port " || { echo "$port"; return; }
  done
}

# Uninstalled: no program file and no start-menu entry stay behind.
uninstall_and_check() {
  local folder=$1 menu=$2
  timeout 300 "$wine" 'C:\Program Files\progzent\Uninstall.exe' /S
  "$wineserver" -w
  if [ -e "$folder" ] || [ -e "$menu" ]; then
    find "$folder" "$menu" 2>/dev/null | sed 's/^/   left behind: /' >&2
    return 1
  fi
  echo "   uninstalled: $folder and the start-menu entry are gone"
  end_prefix
}

mkdir -p "$out"
version=$(sed -n 's/^project(progzent VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
qt_work=$out/qt-work
step "windows: packages" install_packages
key=$(qt_key)
if [ "$(cat "$qt/zent-qt-key" 2>/dev/null)" = "$key" ]; then
  echo "== windows: Qt for Windows in $qt is built with these options already: reused"
else
  step "windows: Qt sources (apt-get source)" fetch_qt_sources
  step "windows: Qt for Windows (qtbase, qtserialport)" build_qt
fi
step "windows: configure" configure_project
step "windows: build" build_project
trap 'end_prefix; [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
start_display
step "windows: the suite under Wine" test_under_wine
step "windows: installer" build_installer
step "windows: install, run, uninstall under Wine" install_and_run
steps_summary
