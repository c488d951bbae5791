#!/usr/bin/env bash
# Compares what two builds of Mensurio show and print, pixel by pixel: the
# main window, the fret window, the chart window, the About window, the help
# viewer and the two printed reports (main window and fret window), each page
# rendered at 96 ppi. Both programs run under the same virtual X screen at
# 96 ppi and are driven by keyboard and mouse as a user would, so neither
# needs any hook for this.
#
#   scripts/compare-screens.sh BASELINE_BINARY NEW_BINARY OUTDIR
#
# Prints one line per picture: its name and the number of differing pixels
# (ImageMagick's compare -metric AE). The pictures and difference images are
# left in OUTDIR. Exit status 0 when all are identical, 1 when some differ,
# 2 on a usage error or when a window could not be reached.
# Needs: bash scripts/deps.sh --screens
set -euo pipefail

usage() { echo "gebruik: $0 BASISPROGRAMMA NIEUWPROGRAMMA UITVOERMAP" >&2; exit 2; }
[ $# -eq 3 ] || usage
for b in "$1" "$2"; do
  [ -x "$b" ] || { echo "$0: geen uitvoerbaar programma: $b" >&2; exit 2; }
done
for tool in xvfb-run xdotool import compare pdftoppm; do
  command -v "$tool" >/dev/null || { echo "$0: $tool ontbreekt (bash scripts/deps.sh --screens)" >&2; exit 2; }
done

if [ -z "${COMPARE_SCREENS_DISPLAY:-}" ]; then
  base=$(realpath "$1"); new=$(realpath "$2")
  mkdir -p "$3"; out=$(realpath "$3")
  # A screen of our own at 96 ppi; no window manager, so every window sits
  # exactly where the program puts it and has no frame.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
    env COMPARE_SCREENS_DISPLAY=1 bash "$0" "$base" "$new" "$out"
fi

base=$1; new=$2; out=$3
export LC_ALL=nl_NL.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI

fail() { echo "$0: $*" >&2; exit 2; }

visible_windows() { xdotool search --onlyvisible --pid "$1" --name '' 2>/dev/null || true; }

# Waits for a visible window of process $1 whose title matches $2 and that is
# not in the list $3; prints its id.
wait_window() {
  local pid=$1 title=$2 known=${3:-} id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null || true); do
      if ! grep -qx "$id" <<<"$known"; then echo "$id"; return 0; fi
    done
    kill -0 "$pid" 2>/dev/null || fail "het programma is gestopt (wachtend op '$title')"
    sleep 0.1
  done
  fail "geen venster '$title' verschenen"
}

wait_hidden() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  fail "venster $1 sluit niet"
}

# Four pictures of window $1 a third of a second apart, so that a blinking
# text cursor (half a second on, half off) is seen in both states and can be
# told from a real difference.
shoot() {
  local id=$1 name=$2 shot
  sleep 0.6
  for shot in a b c d; do
    import -window "$id" "$dir/$name.$shot.png"
    sleep 0.33
  done
}

focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.2; }

# Accepts the print dialog that has just opened, printing to a PDF file in
# the program's home folder, and renders that file's pages as $name-N.png.
print_through_dialog() {
  local pid=$1 name=$2 known=$3 dialog pdf
  dialog=$(wait_window "$pid" "" "$known")
  focus "$dialog"
  xdotool key --clearmodifiers Return
  for _ in $(seq 100); do
    pdf=$(find "$home" -maxdepth 1 -name '*.pdf' -newer "$dir/.mark" | head -n1)
    [ -n "$pdf" ] && [ -s "$pdf" ] && pdftotext "$pdf" - >/dev/null 2>&1 && break
    pdf=
    sleep 0.1
  done
  [ -n "$pdf" ] || fail "geen PDF afgedrukt voor $name"
  sleep 0.3
  pdftoppm -r 96 -png "$pdf" "$dir/$name"
  mv "$pdf" "$dir/$name.pdf"
  touch "$dir/.mark"
}

# The report behind a button at ($2, $3) in window $1, printed to PDF.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

run_one() {
  local bin=$1 label=$2 pid main known id
  dir=$out/$label
  home=$dir/home
  rm -rf "$dir"; mkdir -p "$home"
  touch "$dir/.mark"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run \
    "$bin" >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
  pid=$!
  main=$(wait_window "$pid" '^Mensurio$')
  focus "$main"
  shoot "$main" main
  # The icon the window hands to the desktop, every size it offers.
  xprop -id "$main" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$dir/window-icon.txt"

  # "Berekenen", then the report behind "Afdrukken" (positions of the
  # window's layout at 96 ppi).
  click_at "$main" 606 394
  shoot "$main" main-calculated
  known=$(visible_windows "$pid")
  click_at "$main" 606 437
  print_through_dialog "$pid" report-main "$known"

  # The help menu, the last in the bar, opened with the mouse on the first
  # and Left, which wraps round to the last (its images show); then "Info".
  focus "$main"
  click_at "$main" 20 10
  sleep 0.4
  xdotool key --clearmodifiers Left
  sleep 0.6
  import -window root "$dir/menu.a.png"
  for shot in b c d; do cp "$dir/menu.a.png" "$dir/menu.$shot.png"; done
  known=$(visible_windows "$pid")
  xdotool key --clearmodifiers Up Return
  id=$(wait_window "$pid" '^Mensurio$' "$known")
  shoot "$id" about
  click_at "$id" 113 150  # OK
  wait_hidden "$id"

  # Fret window: Alt+F in the main window; its report: Alt+A.
  focus "$main"
  known=$(visible_windows "$pid")
  xdotool key --clearmodifiers alt+f
  id=$(wait_window "$pid" '^Fretafstanden' "$known")
  focus "$id"
  shoot "$id" frets
  known=$(visible_windows "$pid")
  xdotool key --clearmodifiers alt+a
  print_through_dialog "$pid" report-frets "$known"

  # Chart window: Alt+G in the main window.
  focus "$main"
  known=$(visible_windows "$pid")
  xdotool key --clearmodifiers alt+g
  id=$(wait_window "$pid" '^Verhouding' "$known")
  shoot "$id" chart

  # Help viewer: F1 in the main window; the pages load after it shows.
  focus "$main"
  known=$(visible_windows "$pid")
  xdotool key --clearmodifiers F1
  id=$(wait_window "$pid" 'Help onderwerpen' "$known")
  sleep 1.5
  shoot "$id" help

  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

run_one "$base" baseline
run_one "$new" new

# "differing-pixels peak-difference" of two pictures (the peak is the largest
# difference of one colour channel, 0-255); "size -" when the sizes differ.
differ() {
  local n p
  if [ "$(identify -format '%wx%h' "$1")" != "$(identify -format '%wx%h' "$2")" ]; then
    echo "size -"; return
  fi
  n=$(compare -metric AE "$1" "$2" "${3:-null:}" 2>&1 >/dev/null || true)
  p=$(compare -metric PAE "$1" "$2" null: 2>&1 >/dev/null || true)
  p=${p##*(}; p=${p%%)*}
  echo "${n%% *} $(awk -v p="$p" 'BEGIN { printf "%d", p * 255 + 0.5 }')"
}

# Per icon size: "WxH differing-pixels peak-difference", or the sizes only
# one side offers.
icon_differ() {
  awk '
    function load(file, px, sizes,   line, n, v, i, w, h, k) {
      getline line < file
      sub(/^[^=]*= */, "", line)
      n = split(line, v, /, */)
      i = 1
      while (i + 1 <= n) {
        w = v[i] + 0; h = v[i + 1] + 0
        sizes[w "x" h] = 1
        for (k = 0; k < w * h; ++k)
          px[w "x" h, k] = v[i + 2 + k]
        i += 2 + w * h
      }
    }
    BEGIN {
      load(ARGV[1], A, SA); load(ARGV[2], B, SB)
      for (s in SA) if (!(s in SB)) only = only " " s "(basis)"
      for (s in SB) if (!(s in SA)) only = only " " s "(nieuw)"
      for (s in SA) {
        if (!(s in SB)) continue
        split(s, d, "x"); n = d[1] * d[2]; diff = 0; peak = 0
        for (k = 0; k < n; ++k) {
          a = A[s, k]; b = B[s, k]
          if (a == b) continue
          ++diff
          for (c = 0; c < 4; ++c) {
            x = int(a / 256 ^ c) % 256; y = int(b / 256 ^ c) % 256
            if (x - y > peak) peak = x - y
            if (y - x > peak) peak = y - x
          }
        }
        printf "%s %d %d\n", s, diff, peak
      }
      if (only != "") printf "only%s\n", only
      exit
    }' "$1" "$2" | sort -n
}

status=0
row() { printf '%-22s %16s %8s\n' "$@"; }
row picture "differing pixels" peak
for a in "$out"/baseline/*.a.png; do
  name=$(basename "$a" .a.png)
  b=$out/new/$name
  [ -f "$b.a.png" ] || { row "$name" missing -; status=1; continue; }
  # A blinking text cursor: of the pairings, the one that agrees best.
  best=; pair=
  for x in a b c d; do
    for y in a b c d; do
      read -r d _ < <(differ "$out/baseline/$name.$x.png" "$b.$y.png")
      if [ -z "$best" ] || { [ "$d" != size ] && { [ "$best" = size ] || [ "$d" -lt "$best" ]; }; }; then
        best=$d; pair="$x $y"
      fi
    done
  done
  set -- $pair
  read -r d peak < <(differ "$out/baseline/$name.$1.png" "$b.$2.png" "$out/$name-diff.png")
  row "$name" "$d" "$peak"
  [ "$d" = 0 ] || status=1
done
for a in "$out"/baseline/report-*.png; do
  name=$(basename "$a" .png)
  b=$out/new/$name.png
  if [ -f "$b" ]; then read -r d peak < <(differ "$a" "$b" "$out/$name-diff.png"); else d=missing; peak=-; fi
  row "$name" "$d" "$peak"
  [ "$d" = 0 ] || status=1
done
for b in "$out"/new/report-*.png; do
  [ -f "$out/baseline/$(basename "$b")" ] || { row "$(basename "$b" .png)" "extra page" -; status=1; }
done
while read -r size d peak; do
  if [ "$size" = only ]; then
    echo "window icon sizes offered by one side only: $d $peak"
  else
    row "window-icon-$size" "$d" "$peak"
    [ "$d" = 0 ] || status=1
  fi
done < <(icon_differ "$out/baseline/window-icon.txt" "$out/new/window-icon.txt")
exit $status
