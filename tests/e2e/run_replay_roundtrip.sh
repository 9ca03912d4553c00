#!/bin/sh
# A run of the autopilot recorded with --record, played back with --replay for as many frames, ends in the same
# state, hash and all. Arguments: the riverbound executable, a scratch folder, and the level (1 when not given).
set -e
exe="$1"
dir="$2"
level="${3:-1}"
mkdir -p "$dir"
"$exe" --headless --data-dir "$dir/a" --scene Gameplay --autoplay "$level" --record "$dir/run.jsonl" --print-state \
  > "$dir/a.out" 2> "$dir/a.err"
first=$(grep '^state: ' "$dir/a.out")
frames=$(echo "$first" | sed 's/.* frame=\([0-9]*\) .*/\1/')
"$exe" --headless --data-dir "$dir/b" --scene Gameplay --level "$level" --replay "$dir/run.jsonl" --frames "$frames" \
  --print-state > "$dir/b.out" 2> "$dir/b.err"
second=$(grep '^state: ' "$dir/b.out")
echo "recorded: $first"
echo "replayed: $second"
presses=$(grep -c '"press"' "$dir/run.jsonl")
echo "presses recorded: $presses"
if [ "$first" = "$second" ] && [ "$presses" -gt 3 ]; then echo "same final state"; else echo "the replay went another way"; exit 1; fi
