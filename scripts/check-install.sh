#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Vondle into a scratch folder and builds its Debian package, then
# checks both: the launcher and the metainfo pass their validators, the icons
# have their sizes, the files installed are exactly the expected ones, the
# package declares the libraries the program needs and lintian finds no error
# and no warning in it.
# Usage: scripts/check-install.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
app_id=org.vondle.vondle

fail() { echo "check-install: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps file lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/install-deps.sh)"
done

# A new build folder gets the release configuration; an existing one keeps its own.
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" >/dev/null
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target vondle

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
root="$stage/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

expected="$stage/expected"
cat >"$expected" <<EOF
bin/vondle
share/applications/$app_id.desktop
share/doc/vondle/README.md
share/doc/vondle/changelog.gz
share/doc/vondle/copyright
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/icons/hicolor/64x64/apps/$app_id.png
share/icons/hicolor/scalable/apps/$app_id.svg
share/lintian/overrides/vondle
share/man/man1/vondle.1.gz
share/metainfo/$app_id.metainfo.xml
share/vondle/guide.html
EOF
# The translations compiled from translations/vondle_*.ts.
for ts in translations/vondle_*.ts; do
  [ -e "$ts" ] && echo "share/vondle/translations/$(basename "${ts%.ts}").qm" >>"$expected"
done
LC_ALL=C sort -o "$expected" "$expected"

echo "== installed files"
(cd "$root/usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$stage/installed"
diff -u "$expected" "$stage/installed" || fail "the installed files differ from the expected list"
[ -x "$root/usr/bin/vondle" ] || fail "bin/vondle is not executable"

echo "== launcher"
desktop="$root/usr/share/applications/$app_id.desktop"
out="$(desktop-file-validate "$desktop" 2>&1)" || { echo "$out"; fail "desktop-file-validate failed"; }
[ -z "$out" ] || { echo "$out"; fail "desktop-file-validate reported problems"; }
grep -qx "Exec=vondle" "$desktop" || fail "the launcher does not start bin/vondle"
grep -qx "Icon=$app_id" "$desktop" || fail "the launcher's icon is not $app_id"

echo "== metainfo"
# validate-tree also checks the metainfo against the installed launcher.
appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli validate-tree failed"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
out="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" \
  || { echo "$out"; fail "appstreamcli validate --pedantic failed"; }
if echo "$out" | grep -q '^[EWIP]:'; then echo "$out"; fail "appstreamcli validate --pedantic reported problems"; fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no licence"
project_version="$(sed -n 's/^project(Vondle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
grep -q "<release version=\"$project_version\"" "$metainfo" || fail "the metainfo has no release $project_version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not name the launcher"

echo "== icons"
for size in 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
done
grep -q "<svg" "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is no SVG"

echo "== Debian package"
rm -f "$build"/vondle_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/vondle_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single vondle_*.deb in $build"
deb="${debs[0]}"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort >"$stage/packaged"
diff -u "$expected" "$stage/packaged" || fail "the package's files differ from the expected list"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
depnames="$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*//; s/[[:space:]]//g')"
# Every Qt library the program loads must come from a declared package
# (libQt6Widgets.so.6 is in libqt6widgets6), and so must Qt's platform plugins.
needed="$(objdump -p "$root/usr/bin/vondle" | awk '$1 == "NEEDED" && $2 ~ /^libQt6/ { print $2 }')"
[ -n "$needed" ] || fail "found no Qt library among the program's needs"
for lib in $needed; do
  pkg="$(echo "${lib%%.so.*}6" | tr '[:upper:]' '[:lower:]')"
  echo "$depnames" | grep -qxF "$pkg" || fail "$lib is needed but $pkg is not a dependency"
done
# The print system's and the archive library are loaded on first use, out of
# dpkg-shlibdeps' sight, so the package must name them itself.
for pkg in libc6 libstdc++6 qt6-qpa-plugins libcups2 libarchive13; do
  echo "$depnames" | grep -qxF "$pkg" || fail "$pkg is not a dependency"
done
version="$(dpkg-deb -f "$deb" Version)"
"$root/usr/bin/vondle" --version | grep -qF " $version" \
  || fail "the installed program does not report the package's version $version"

echo "== lintian"
# Errors and warnings fail; info lines kept are explained in the README.
lint="$(lintian --pedantic --display-info "$deb" 2>/dev/null)" || true
echo "${lint:-(no tags)}"
if echo "$lint" | grep -q '^[EW]:'; then fail "lintian reported errors or warnings"; fi
echo "check-install: all checks passed ($deb)"
