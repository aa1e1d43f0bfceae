#!/usr/bin/env bash
# Started from a folder without Images: one error box, then the game window all the same.
# Usage: missing-pictures.sh PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$(realpath "$1")
empty="$work/empty"; mkdir -p "$empty"

start_x
start_game "$program" "$empty"
box=$(find_window "Corvan Draughts!!") || fail "no error box titled 'Corvan Draughts!!'"
xdotool search --onlyvisible --name '^Corvan Draughts$' >/dev/null 2>&1 && fail "the window opened before the error box was answered"
# Answer it with Return; the pointer over the box gives it the keyboard.
opened=""
for i in $(seq 20); do
  xdotool mousemove --window "$box" 10 10 key Return 2>/dev/null || true
  sleep 0.5
  opened=$(xdotool search --onlyvisible --name '^Corvan Draughts$' 2>/dev/null || true)
  [ -n "$opened" ] && break
done
[ -n "$opened" ] || fail "the game window did not open after the error box"
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Corvan Draughts!!$' 2>/dev/null || true)" ] || fail "a second box opened"
kill -0 "$game" 2>/dev/null || fail "the program ended"
echo "missing-pictures: passed"
