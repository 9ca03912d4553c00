#!/bin/sh
# From launch, with the mouse's presses of a replay: the policy and the consent on the first opening, Play,
# level 1, Play; the autopilot wins level 1; Next leads to the selection with level 2 open, and Menu from the
# result dialog goes back through scene 0 to the menu. A second run with the same data shows neither panel.
# Arguments: the riverbound executable, the folder of the replays, a scratch folder.
set -e
exe="$1"
replays="$2"
dir="$3"
rm -rf "$dir"
mkdir -p "$dir"

# How long the autopilot takes, so that the result dialog's buttons are pressed once it is up.
"$exe" --headless --data-dir "$dir/probe" --scene Gameplay --autoplay 1 > "$dir/probe.out" 2> "$dir/probe.err"
seconds=$(sed -n 's/^level 1: won in \([0-9]*\)\..*/\1/p' "$dir/probe.out")
[ -n "$seconds" ] || { echo "the autopilot did not win level 1"; cat "$dir/probe.out"; exit 1; }

# The presses after the level: one every quarter second while the dialog may come up; a press of a control
# that is not on screen does nothing.
after_level() {
  control="$1"
  first=$((360 + 300 + seconds * 60 + 300))
  last=$((first + 1200))
  cat "$replays/launch_to_level1.jsonl"
  f=$first
  while [ $f -le $last ]; do
    echo "{\"frame\": $f, \"control\": \"$control\", \"action\": \"press\"}"
    echo "{\"frame\": $((f + 2)), \"control\": \"$control\", \"action\": \"release\"}"
    f=$((f + 15))
  done
}

after_level LevelCompleteDialogNextBtn > "$dir/next.jsonl"
"$exe" --headless --data-dir "$dir/a" --replay "$dir/next.jsonl" --autoplay 1 --print-state --record "$dir/a.rec" \
  > "$dir/next.out" 2> "$dir/next.err"
next=$(grep '^state: ' "$dir/next.out")
echo "after Next: $next"
grep -q '^level 1: won in' "$dir/next.out" || { echo "level 1 was not won from the launch"; exit 1; }
echo "$next" | grep -q 'scene=LevelSelection .*level=2 .*open=2 ' || { echo "Next went elsewhere"; exit 1; }

after_level LevelCompleteDialogMenuBtn > "$dir/menu.jsonl"
"$exe" --headless --data-dir "$dir/b" --replay "$dir/menu.jsonl" --autoplay 1 --print-state \
  > "$dir/menu.out" 2> "$dir/menu.err"
menu=$(grep '^state: ' "$dir/menu.out")
echo "after Menu: $menu"
echo "$menu" | grep -q 'scene=MainMenu ' || { echo "Menu went elsewhere"; exit 1; }
# The way there: from the gameplay scene through the loading scene (scene 0) to the menu, nothing between.
after=$(sed -n "s/.*scene '\([A-Za-z]*\)' started.*/\1/p" "$dir/b/riverbound.log" | awk '/^Gameplay$/ { n = NR } { s[NR] = $0 }
  END { for (i = n; i <= NR; ++i) printf "%s ", s[i] }')
echo "scenes after the level: $after"
[ "$after" = "Gameplay Loading MainMenu " ] || { echo "Menu did not go through the loading scene"; exit 1; }

# The same data folder again: no policy and no consent stand in the way of Play.
printf '%s\n' '{"frame": 250, "control": "BtnPlay", "action": "press"}' \
  '{"frame": 252, "control": "BtnPlay", "action": "release"}' > "$dir/again.jsonl"
"$exe" --headless --data-dir "$dir/a" --replay "$dir/again.jsonl" --print-state > "$dir/again.out" 2> "$dir/again.err"
again=$(grep '^state: ' "$dir/again.out")
echo "second run: $again"
echo "$again" | grep -q 'scene=LevelSelection ' || { echo "a panel stood in the way on the second run"; exit 1; }
echo "front end from launch to level 2"
