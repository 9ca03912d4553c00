#!/bin/sh
# A run of the autopilot recorded with --record, played back with --replay for as many frames, ends in the same
# state, hash and all. Arguments: the riverbound executable, a scratch folder, the level (1 when not given), and
# first (the default: fresh data, so the recording holds the presses through the first play's tutorial) or
# returning (the tutorial already seen, see run_player.sh).
set -e
exe="$1"
dir="$2"
level="${3:-1}"
kind="${4:-first}"
run="$(dirname "$0")/run_player.sh"
mkdir -p "$dir"
rm -f "$dir/run.jsonl"
sh "$run" "$exe" "$dir/a" "$kind" --headless --scene Gameplay --autoplay "$level" --record "$dir/run.jsonl" \
  --print-state > "$dir/a.out" 2> "$dir/a.err"
first=$(grep '^state: ' "$dir/a.out")
frames=$(echo "$first" | sed 's/.* frame=\([0-9]*\) .*/\1/')
sh "$run" "$exe" "$dir/b" "$kind" --headless --scene Gameplay --level "$level" --replay "$dir/run.jsonl" \
  --frames "$frames" --print-state > "$dir/b.out" 2> "$dir/b.err"
second=$(grep '^state: ' "$dir/b.out")
echo "recorded: $first"
echo "replayed: $second"
presses=$(grep -c '"press"' "$dir/run.jsonl")
echo "presses recorded: $presses"
if [ "$kind" = first ]; then
  grep -q '"control":"SkipButton"' "$dir/run.jsonl" || { echo "the recording holds no press of the tutorial"; exit 1; }
fi
if [ "$first" = "$second" ] && [ "$presses" -gt 3 ]; then echo "same final state"; else echo "the replay went another way"; exit 1; fi
