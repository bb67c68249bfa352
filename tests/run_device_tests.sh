#!/usr/bin/env bash
# Runs the game's own tests inside the game as a player gets it: run_device_tests.sh GAME RESULTS-FOLDER.
# A fresh player each time; the game's exit code and its last lines say how the tests went.
set -euo pipefail
game=$1
results=$2

if [ ! -x "$game" ]; then
    echo "There is no game at $game; './dev build release vellmoor' makes it." >&2
    exit 1
fi
rm -rf "$results"
mkdir -p "$results"
exec "$game" --start-tests --data-dir "$results/data" --test-results "$results" --size 540x960
