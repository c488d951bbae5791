#!/usr/bin/env bash
# Checks the program as a Linux desktop package, from an existing build
# folder (default build/plain): menu and software-centre entries validate,
# the Debian package builds and lintian finds no errors in it, and a copy
# installed into a fresh prefix has its English and Dutch manual pages
# rendering without warnings, carries no build path, starts and opens its
# help, the English one for an English desktop (and says so when the help is
# missing).
#   bash scripts/packagecheck.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build=${1:-build/plain}
[ -f "$build/CPackConfig.cmake" ] || { echo "packagecheck: $build is not a configured build folder" >&2; exit 2; }
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

echo "-- desktop-file-validate"
desktop-file-validate packaging/mensurio.desktop || fail "mensurio.desktop"
echo "-- appstreamcli validate"
appstreamcli validate --no-net packaging/nl.mensurio.Mensurio.metainfo.xml || fail "metainfo"

echo "-- cpack -G DEB"
cmake --build "$build" -j "$(nproc)" --target mensurio mensurio-cli mensurio_help mensurio_help_installed mensurio_icons mensurio_docs mensurio_presets
rm -f "$build"/mensurio_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack"
deb=$(ls "$build"/mensurio_*.deb 2>/dev/null | head -n1 || true)
if [ -n "$deb" ]; then
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
  dpkg-deb -f "$deb" Depends
  echo "-- lintian (errors fail, warnings listed)"
  lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian errors"
else
  fail "no .deb built"
fi

echo "-- install into a fresh prefix"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/mensurio bin/mensurio-cli share/mensurio/MENSURIO.HLP share/mensurio/mensurio.qch \
         share/applications/mensurio.desktop share/metainfo/nl.mensurio.Mensurio.metainfo.xml \
         share/icons/hicolor/scalable/apps/mensurio.svg share/doc/mensurio/copyright \
         share/man/man1/mensurio.1.gz share/man/man1/mensurio-cli.1.gz \
         share/man/nl/man1/mensurio.1.gz share/man/nl/man1/mensurio-cli.1.gz; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
# The English help comes with the English pages in help/en.
english_help=
if [ -f help/en/mensurio.qhcp ]; then
  english_help=$prefix/share/mensurio/MENSURIO-EN.HLP
  for f in share/mensurio/MENSURIO-EN.HLP share/mensurio/mensurio-en.qch; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
  done
fi
# Lintian lists a man page's warnings without failing; here they fail.
for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/nl/man1/*.1.gz; do
  [ -f "$page" ] || continue
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "man page ${page#"$prefix"/} renders with warnings: $warnings"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/mensurio.png
  file "$png" 2>/dev/null | grep -q "PNG image data, $size x $size" || fail "icon ${size}x${size}"
done
# No file may name the folder it was built in (the build folder lies in
# or beside the source).
if grep -rlsF -e "$src" -e "$(cd "$build" && pwd)" "$prefix"; then
  fail "installed files above contain a build path"
fi

echo "-- the installed program opens its help"
run_check() {
  env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/run" \
    LANG="${1:-C.UTF-8}" QT_QPA_PLATFORM=offscreen MENSURIO_HELP_CHECK=1 \
    timeout 120 "$prefix/bin/mensurio" 2>"$tmp/log"
}
mkdir -p "$tmp/run" && chmod 700 "$tmp/run"
if run_check && grep -qxF "Help geopend: $prefix/share/mensurio/MENSURIO.HLP" "$tmp/log"; then
  grep "^Help" "$tmp/log"
else
  cat "$tmp/log" >&2
  fail "installed program did not open its help"
fi
# An English desktop gets the English help; only the file named is checked,
# since the line around it is in English then.
if [ -n "$english_help" ]; then
  if run_check en_GB.UTF-8 && grep -qF "$english_help" "$tmp/log"; then
    grep -F "$english_help" "$tmp/log"
  else
    cat "$tmp/log" >&2
    fail "installed program did not open its English help for an English desktop"
  fi
fi
echo "-- the installed command line writes a PDF template through its module"
if env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$prefix/bin/mensurio-cli" template --length 650 --unit mm \
     -o "$tmp/mal.pdf" 2>"$tmp/cli.log" && head -c 5 "$tmp/mal.pdf" | grep -q '^%PDF-'; then
  echo "mal.pdf: $(stat -c %s "$tmp/mal.pdf") bytes"
else
  cat "$tmp/cli.log" >&2
  fail "installed mensurio-cli did not write a PDF"
fi
echo "-- the installed command line speaks English through its catalogue module"
if env -i PATH=/usr/bin:/bin LANG=en_GB.UTF-8 "$prefix/bin/mensurio-cli" --help 2>"$tmp/cli.log" | grep -q '^Usage: mensurio-cli' &&
   [ ! -s "$tmp/cli.log" ]; then
  echo "mensurio-cli --help: English"
else
  cat "$tmp/cli.log" >&2
  fail "installed mensurio-cli did not load its English catalogue"
fi
# Without its help the same check must fail, with the Dutch message.
mv "$prefix/share/mensurio/MENSURIO.HLP" "$tmp/MENSURIO.HLP"
if run_check || ! grep -q "^Help niet geopend: Het helpbestand MENSURIO.HLP is niet gevonden" "$tmp/log"; then
  cat "$tmp/log" >&2
  fail "missing help not reported"
fi
exit $status
