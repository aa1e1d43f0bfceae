#!/usr/bin/env bash
# The game in a real X session: the window with the start position, a move made
# with the mouse, and the computer's answer.
# Usage: play.sh PROGRAM IMAGES_DIR
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$(realpath "$1") images=$(realpath "$2")

readonly dark=189,132,107 light=255,247,198 green=136,255,136 red=255,0,0
game_dir="$work/game"; mkdir -p "$game_dir"; cp -r "$images" "$game_dir/Images"

start_x
start_game "$program" "$game_dir"
w=$(find_window "Corvan Draughts") || fail "no window titled 'Corvan Draughts'"
window_geometry "$w"

# The client area lies below the menu bar: find it from the first dark pixel of
# square (0, 0), just inside the board's top border, 57 pixels below the menu.
find_board() {
  local y
  for y in $(seq 0 80); do
    if [ "$(pixel $((win_x + 3)) $((win_y + y + 58)))" = "$dark" ]; then menu=$y; return 0; fi
  done
  return 1
}
eventually start find_board || fail "no board drawn in the window"
[ "$win_w" -eq 614 ] || fail "client width $win_w, expected 614"
[ $((win_h - menu)) -eq 475 ] || fail "client height $((win_h - menu)), expected 475"
top=$((win_y + menu))   # the client area's top edge on the screen

# A square's colour, sampled inside its border and clear of the piece.
square() { pixel $((win_x + $1 * 52 + 6)) $((top + 57 + $2 * 52 + 6)); }
is_square() { [ "$(square "$1" "$2")" = "$3" ]; }
expect_square() { local got; got=$(square "$1" "$2"); [ "$got" = "$3" ] || fail "square ($1,$2) is $got, expected $3${4:+ ($4)}"; }
click_client() { xdotool mousemove --window "$w" "$1" $((menu + $2)) click 1; }
click_square() { click_client $(($1 * 52 + 26)) $((57 + $2 * 52 + 26)); }
toggle_computer_white() { click_client $((416 + 16 + 8 + 8)) $((57 + 112 + 32 + 12)); }
status_text() { crop "$1" 150 60 $((win_x + 416 + 16 + 4)) $((top + 57 + 8 + 20)); }
red_squares_of_rows_4_and_5() {
  local c r reds=""
  for c in 0 1 2 3 4 5 6 7; do
    for r in 4 5; do [ "$(square $c $r)" = "$red" ] && reds="$reds ($c,$r)"; done
  done
  echo "$reds"
}

# Start position: the four movable black men on row 2 are highlighted, nothing else.
expect_square 1 0 "$light"
expect_square 0 1 "$light"
expect_square 7 7 "$dark" "empty dark squares keep their colour"
for c in 0 2 4 6; do expect_square $c 2 "$green" "a movable black man"; done
for c in 1 3 5 7; do expect_square $c 1 "$dark" "a black man that cannot move"; expect_square $c 5 "$dark" "a white man"; done
[ "$(pixel $((win_x + 52)) $((top + 57 + 10)))" = "0,0,0" ] || fail "no black outline between squares"
status_text black_to_move

# The computer plays White: switch it off, so that Black's move stays on the board.
toggle_computer_white
click_square 2 2
eventually selected is_square 2 2 "$green" || fail "the man on (2,2) was not selected"
expect_square 1 3 "$green" "a target"
expect_square 3 3 "$green" "a target"
expect_square 0 2 "$dark" "other men are not highlighted while one is selected"
click_square 3 3
eventually moved is_square 3 3 "$red" || fail "the move was not drawn"
expect_square 2 2 "$red" "the move's from-square"
status_text white_to_move
same_image black_to_move white_to_move && fail "the turn text did not change after Black's move"

# The computer plays White again: it answers at its next tick.
toggle_computer_white
eventually answered is_square 2 2 "$dark" || fail "the computer did not answer"
reds=$(red_squares_of_rows_4_and_5)
[ "$(echo "$reds" | wc -w)" -eq 2 ] || fail "White's answer should mark one square on row 5 and one on row 4, found:$reds"
status_text black_again
same_image black_to_move black_again || fail "the turn text should name Black again"
echo "play: passed"
