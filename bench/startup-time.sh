#!/usr/bin/env bash
# From the program's start to its window on screen with the board painted, in a
# real X session (Xvfb), over several runs. Usage: startup-time.sh PROGRAM [RUNS]
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/x11.sh"
program=$(realpath "$1") runs=${2:-10}
start_x
times=()
for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  start_game "$program" "$here/.."
  # The window is mapped once its first paint is due; poll for it.
  until xdotool search --onlyvisible --name '^Corvan Draughts$' >/dev/null 2>&1; do :; done
  t1=$(date +%s%N)
  times+=($(( (t1 - t0) / 1000000 )))
  kill "$game"; wait "$game" 2>/dev/null || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to window on screen, ms: median ${sorted[$((runs / 2))]}, min ${sorted[0]}, max ${sorted[$((runs - 1))]} (${runs} runs)"
