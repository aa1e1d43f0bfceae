#!/usr/bin/env bash
# What the desktop sees of the game in a real X session: the program's name
# that task bars show beside the window's caption, and the About box centred
# on the screen at every showing, even after it was moved away.
# Usage: desktop.sh PROGRAM IMAGES_DIR
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$(realpath "$1") images=$(realpath "$2")
game_dir="$work/game"; mkdir -p "$game_dir"; cp -r "$images" "$game_dir/Images"
readonly screen_w=1280 screen_h=1024   # as start_x makes it; no window manager, so no frames

start_x
start_game "$program" "$game_dir"
w=$(find_window "Corvan Draughts") || fail "no window titled 'Corvan Draughts'"

# property NAME: the main window's X property NAME, as xprop prints its value.
property() { xprop -id "$w" "$1" | sed -n 's/^[^=]*= //p'; }
[ "$(property WM_NAME)" = '"Corvan Draughts"' ] || fail "WM_NAME is $(property WM_NAME)"
[ "$(property _NET_WM_NAME)" = '"Corvan Draughts"' ] || fail "_NET_WM_NAME is $(property _NET_WM_NAME)"
[ "$(property WM_ICON_NAME)" = '"Corvan Draughts!!"' ] || fail "WM_ICON_NAME is $(property WM_ICON_NAME)"
[ "$(property _NET_WM_ICON_NAME)" = '"Corvan Draughts!!"' ] || fail "_NET_WM_ICON_NAME is $(property _NET_WM_ICON_NAME)"

# The About box has the main window's caption: it is the other window of that name.
about_box() { xdotool search --onlyvisible --name '^Corvan Draughts$' 2>/dev/null | grep -vx "$w" | head -1 || true; }
# Help > About through the menu's access letters, with the keyboard on the main window.
open_about() {
  local i box
  for i in $(seq 20); do
    xdotool windowfocus --sync "$w" mousemove --window "$w" 300 200 key alt+h 2>/dev/null || true
    sleep 0.2
    xdotool key a
    sleep 0.3
    box=$(about_box)
    [ -n "$box" ] && { echo "$box"; return 0; }
    xdotool key Escape Escape   # a menu left open
  done
  return 1
}
expect_centred() {
  window_geometry "$1"
  local x=$(( (screen_w - win_w) / 2 )) y=$(( (screen_h - win_h) / 2 ))
  [ "$win_x,$win_y" = "$x,$y" ] || fail "the About box ($2) is at $win_x,$win_y, expected $x,$y for its size ${win_w}x$win_h"
}

box=$(open_about) || fail "Help > About opened no box"
expect_centred "$box" "first showing"
xdotool windowmove --sync "$box" 10 20
window_geometry "$box"
[ "$win_x,$win_y" = "10,20" ] || fail "the About box did not move away: at $win_x,$win_y"
# OK has the focus: Return with the pointer on the box closes it.
for i in $(seq 20); do
  xdotool windowfocus --sync "$box" mousemove --window "$box" 20 20 key Return 2>/dev/null || true
  sleep 0.2
  [ -z "$(about_box)" ] && break
done
[ -z "$(about_box)" ] || fail "OK did not close the About box"
box=$(open_about) || fail "Help > About opened no box the second time"
expect_centred "$box" "shown again after it was moved"
echo "desktop: passed"
