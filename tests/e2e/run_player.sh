#!/bin/sh
# Runs riverbound on a data folder made afresh. "first": the folder is empty, so the gameplay scene opens with
# the first play's tutorial. "returning": the gameplay scene has been opened on it once before, as it has for
# anyone who reaches a level past the first, so the level starts with its briefing alone.
# Arguments: the riverbound executable, the data folder, first or returning, then the game's own arguments.
set -e
exe="$1"
dir="$2"
kind="$3"
shift 3
rm -rf "$dir"
mkdir -p "$dir"
case "$kind" in
  first) ;;
  returning) "$exe" --headless --data-dir "$dir" --scene Gameplay --frames 1 > /dev/null 2>&1 ;;
  *) echo "run_player.sh: '$kind' is neither first nor returning" >&2; exit 2 ;;
esac
exec "$exe" --data-dir "$dir" "$@"
