#!/bin/sh
# From launch, with the mouse: the settings panel's "Level select" button pressed until the form is chosen,
# Play, the form's own controls to start level 1; the autopilot wins it; Next leads back to the same form with
# level 2 open. Arguments: the riverbound executable, a scratch folder, the scene of the form, how many presses
# of the settings button choose it, and the controls that start level 1 there (pressed in turn).
set -e
exe="$1"
dir="$2"
form="$3"
presses="$4"
shift 4
rm -rf "$dir"
mkdir -p "$dir"

"$exe" --headless --data-dir "$dir/probe" --scene Gameplay --autoplay 1 > "$dir/probe.out" 2> "$dir/probe.err"
seconds=$(sed -n 's/^level 1: won in \([0-9]*\)\..*/\1/p' "$dir/probe.out")
[ -n "$seconds" ] || { echo "the autopilot did not win level 1"; cat "$dir/probe.out"; exit 1; }

press() {
  echo "{\"frame\": $1, \"control\": \"$2\", \"action\": \"press\"}"
  echo "{\"frame\": $(($1 + 2)), \"control\": \"$2\", \"action\": \"release\"}"
}

{
  press 30 PolicyAcceptBtn
  press 40 ConsentAcceptBtn
  press 200 BtnSetting
  f=230
  n=0
  while [ $n -lt "$presses" ]; do
    press $f LevelSelectBtn
    f=$((f + 10))
    n=$((n + 1))
  done
  press 290 SettingBackBtn
  press 320 BtnPlay
  f=400
  for control in "$@"; do
    press $f "$control"
    f=$((f + 150))
  done
  # The result dialog's Next, every quarter second while the dialog may come up.
  f=$((f + 300 + seconds * 60 + 300))
  last=$((f + 1200))
  while [ $f -le $last ]; do
    press $f LevelCompleteDialogNextBtn
    f=$((f + 15))
  done
} > "$dir/run.jsonl"

"$exe" --headless --data-dir "$dir/a" --replay "$dir/run.jsonl" --autoplay 1 --print-state > "$dir/run.out" \
  2> "$dir/run.err"
state=$(grep '^state: ' "$dir/run.out")
echo "after Next: $state"
grep -q '^level 1: won in' "$dir/run.out" || { echo "level 1 was not won from $form"; cat "$dir/run.err"; exit 1; }
echo "$state" | grep -q "scene=$form .*level=2 .*open=2 " || { echo "Next went elsewhere"; exit 1; }
echo "level 2 open in $form"
