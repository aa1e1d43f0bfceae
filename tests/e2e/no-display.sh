#!/usr/bin/env bash
# Started without a display, or with one that no server answers: one line
# naming the display on standard error, status 1, no abort and no hang.
# Usage: no-display.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run NAME DISPLAY_ARGS...: runs the program under env with those arguments.
run() {
  local name=$1; shift
  (cd "$work" && ulimit -c 0 && exec timeout 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program") \
    >"$work/$name.out" 2>"$work/$name.err"
  status=$?
}
expect() {
  local name=$1 display=$2
  [ "$status" -eq 1 ] || fail "$name: status $status, expected 1: $(cat "$work/$name.err")"
  [ ! -s "$work/$name.out" ] || fail "$name: printed on standard output: $(cat "$work/$name.out")"
  [ "$(wc -l <"$work/$name.err")" -eq 1 ] || fail "$name: expected one line, got: $(cat "$work/$name.err")"
  grep -qF -- "$display" "$work/$name.err" || fail "$name: the line does not name $display: $(cat "$work/$name.err")"
}

[ -e /tmp/.X11-unix/X97 ] && fail "a server runs on :97, which this test needs free"
run unset -u DISPLAY
expect unset "DISPLAY is not set"
# No test starts a server on a fixed display, so :97 stays free.
run dead DISPLAY=:97
expect dead ":97"
echo "no-display: passed"
