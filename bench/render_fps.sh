#!/usr/bin/env bash
# Frame rate and memory of the busiest level under Mesa's software renderer on two cores, 1280x720:
#   bench/render_fps.sh [BUILD]     (BUILD defaults to build/, made by scripts/build.sh)
# Prints the Google Benchmark table of render_bench (quality 2, 3 and 5; chase camera and overview), then
# the game's peak resident memory while it plays that level at quality 2 and 5 (/usr/bin/time -v).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

on_two_cores() { taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }

on_two_cores "$build/bench/render_bench" 2> >(tee "$work/bench.err" >&2)
read -r scene level < <(sed -n 's/^busiest level: scene \([0-9]*\), level \([0-9]*\),.*/\1 \2/p' "$work/bench.err")

for quality in 2 5; do
    {
        # Only the menu's settings page applies a quality level.
        echo "scene 0"
        echo "call SoundManager.SetQualityLevel $quality"
        echo "pref set int Mode 1"
        echo "pref set int LevelID $level"
        echo "pref set int CarID 0"
        echo "scene $scene"
        echo "seconds 8"
        echo "call LevelManager.startEngineButton"
        echo "key down up"
        echo "seconds 3"
    } > "$work/level.txt"
    rm -rf "$work/data"
    peak=$(on_two_cores /usr/bin/time -v "$build/app/parking" --data-dir "$work/data" --script "$work/level.txt" \
        --screenshot "$work/level.png" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p')
    echo "peak memory, scene $scene level $level, quality $quality: $peak kB ($((peak / 1024)) MiB)"
done
