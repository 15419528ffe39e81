#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack and checks with dpkg-deb that it
# declares what the program needs at run time and holds every installed file, all under /usr.
set -uo pipefail
build=$1
id=$2

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done

out=$(mktemp -d /tmp/qh-deb.XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; status=1; }
status=0

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
debs=("$out"/qinghe_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls -l "$out"; echo "FAIL: expected one qinghe_*.deb"; exit 1; }
deb=${debs[0]}
echo "== $(basename "$deb")"
dpkg-deb --info "$deb"

[ "$(dpkg-deb -f "$deb" Package)" = qinghe ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
# Linked libraries come from dpkg-shlibdeps; the font and Qt's translations of the standard
# buttons are loaded at run time and must be named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6multimedia6 libqt6charts6 libsqlcipher0 libc6 \
            fonts-noto-cjk qt6-translations-l10n; do
  grep -Eq "(^|, )$need( |,|$)" <<<"$depends" || fail "Depends lacks $need: $depends"
done
# The program links neither the plain SQLite engine nor QtSql: two engines in one process clash.
grep -Eq "(^|, )(libsqlite3-0|libqt6sql6)( |,|$)" <<<"$depends" && fail "Depends names a second SQLite engine: $depends"

listing=$(dpkg-deb --contents "$deb")
paths=$(awk '{print $NF}' <<<"$listing")
for f in ./usr/bin/qinghe \
         ./usr/share/qinghe/Data/Data.dll \
         "./usr/share/applications/$id.desktop" \
         "./usr/share/metainfo/$id.metainfo.xml" \
         "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "./usr/share/icons/hicolor/16x16/apps/$id.png" \
         "./usr/share/icons/hicolor/48x48/apps/$id.png" \
         "./usr/share/icons/hicolor/256x256/apps/$id.png"; do
  grep -qxF "$f" <<<"$paths" || fail "missing $f"
done
grep -v -E '^\./(usr(/.*)?)?/?$' <<<"$paths" && fail "files outside /usr"
grep -q 'Config.ini' <<<"$paths" && fail "a settings file is packaged; it belongs to each learner"
awk '{print $2}' <<<"$listing" | grep -vxq 'root/root' && fail "files not owned by root"
grep -E ' \./usr/bin/qinghe$' <<<"$listing" | grep -q '^-rwxr-xr-x' || fail "qinghe is not an executable for everyone"

# The package carries the bank as the builder wrote it, not the build folder's working copy.
dpkg-deb -x "$deb" "$out/root"
cmp "$out/root/usr/share/qinghe/Data/Data.dll" "$build/delivered/Data.dll" || fail "packaged bank differs from the built one"
if command -v file >/dev/null; then
  file "$out/root/usr/bin/qinghe" | grep -q 'not stripped' && fail "qinghe is not stripped"
fi
[ $status -eq 0 ] && echo "OK"
exit $status
