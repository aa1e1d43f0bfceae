# Helpers for the end-to-end tests: the built program in a real X session (Xvfb),
# driven with xdotool and looked at through screenshots (ImageMagick).
# Source it; it defines the functions below and cleans up on exit.

set -euo pipefail

work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -n "${shot:-}" ] && cp "$shot" "${TMPDIR:-/tmp}/e2e-failure.png" 2>/dev/null && echo "screenshot: ${TMPDIR:-/tmp}/e2e-failure.png" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  local i
  for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
}

# start_game PROGRAM DIR: starts the program with DIR as its current directory.
start_game() {
  (cd "$2" && exec "$1" >"$work/game.log" 2>&1) &
  game=$!
  pids+=($game)
}

# find_window NAME: waits for a mapped window whose title is exactly NAME; prints its id.
find_window() {
  local i id
  for i in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Window geometry into win_x, win_y, win_w, win_h.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

# screenshot NAME: the whole screen into $work/NAME.png; sets shot.
screenshot() {
  shot="$work/$1.png"
  import -window root "$shot"
}

# pixel X Y: the screenshot's colour at screen (X, Y) as "r,g,b".
pixel() {
  convert "$shot" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}

# crop NAME W H X Y: the pixels of a part of the screenshot, kept under NAME for same_image.
crop() { convert "$shot" -crop "$2x$3+$4+$5" +repage -depth 8 rgb:- | md5sum >"$work/$1.crop"; }
same_image() { cmp -s "$work/$1.crop" "$work/$2.crop"; }

# eventually NAME CHECK [ARGS...]: takes screenshots until CHECK succeeds on one,
# for about ten seconds at most; the program may be slow (a sanitizer build, say).
eventually() {
  local name=$1 i; shift
  for i in $(seq 50); do
    screenshot "$name"
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
