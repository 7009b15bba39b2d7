#!/usr/bin/env bash
# Frame rate, memory and start-up of the busiest level under Mesa's software renderer on two cores, 1280x720:
#   bench/render_fps.sh [BUILD] [PICTURES]   (BUILD defaults to build/, made by scripts/build.sh)
# Prints the Google Benchmark table of render_bench (quality 2, 3 and 5; chase camera and overview; with a
# PICTURES folder it first photographs each of them there), then the game's peak resident memory while it
# plays that level at quality 2 and 5 (/usr/bin/time -v) beside an empty window's, then the windowed start to
# the first drawn menu frame, with the atlases baked and with them read from the cache.
# PARKING_BENCH_LEVEL="SCENE LEVEL" measures that level instead of the busiest one.
# PARKING_BENCH_STILL=1 draws one moment again and again without stepping the game: the chase view stays on
# the car's road (the car otherwise rolls on and the view ends where it comes to rest), only drawing counts.
# PARKING_BENCH_CORES="2,3" pins it to other cores than 0 and 1 (two benchmarks side by side).
# PARKING_BENCH_MEMORY_ONLY=1 prints only the memory figures (the table and the start are left out).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

on_two_cores() { taskset -c "${PARKING_BENCH_CORES:-0,1}" xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }

pictures=()
if [ -n "${2:-}" ]; then mkdir -p "$2" && pictures=(--pictures "$2"); fi
measured=()
if [ -n "${PARKING_BENCH_MEMORY_ONLY:-}" ]; then measured=(--busiest-level); fi
on_two_cores "$build/bench/render_bench" "${pictures[@]}" "${measured[@]}" 2> >(tee "$work/bench.err" >&2)

# Peak resident memory of a command in kB, taken on its third run: the first ones bake the atlases and fill
# the driver's shader cache (both kept under XDG_CACHE_HOME, here a folder of the measurement's own), as a
# player's first starts do, so the figure is that of every later start whatever ran on the machine before.
# One run is not enough: the driver still writes to its cache as the program ends, and some of it is lost.
peak_of() {
    local peak=0
    mkdir -p "$work/memory-cache"
    for run in 1 2 3; do
        rm -rf "$work/data"
        peak=$(XDG_CACHE_HOME="$work/memory-cache" on_two_cores /usr/bin/time -v "$@" 2>&1 >/dev/null |
            sed -n 's/.*Maximum resident set size (kbytes): //p')
    done
    echo "$peak"
}

empty=$(peak_of "$build/bench/render_bench" --empty-window)
echo "peak memory, empty window: $empty kB ($((empty / 1024)) MiB)"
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
    peak=$(peak_of "$build/app/parking" --data-dir "$work/data" --script "$work/level.txt" \
        --screenshot "$work/level.png")
    echo "peak memory, scene $scene level $level, quality $quality: $peak kB ($((peak / 1024)) MiB)," \
        "$(((peak - empty) / 1024)) MiB over the empty window"
done

[ -n "${PARKING_BENCH_MEMORY_ONLY:-}" ] && exit 0

# The start: from launch to the menu's first frame drawn and shown, best of five, in one virtual display.
# Each start has a fresh data folder; the cache folder is fresh for the first start only.
printf 'scene 0\nframes 1\ncall GameManager.quietgame\n' > "$work/first.txt"
cat > "$work/start.sh" <<SCRIPT
best() { sort -n | head -1; }
start() {
    rm -rf "$work/data"
    local begin=\$(date +%s%N)
    XDG_CACHE_HOME="$work/cache" "$build/app/parking" --data-dir "$work/data" --script "$work/first.txt" >/dev/null 2>&1
    echo \$(( (\$(date +%s%N) - begin) / 1000000 ))
}
start >/dev/null   # the driver's own shader cache warms up
baked=\$(for i in 1 2 3 4 5; do rm -rf "$work/cache/parking-game"; start; done | best)
cached=\$(for i in 1 2 3 4 5; do start; done | best)
echo "windowed start to the first frame: \$baked ms baking the atlases, \$cached ms reading them from the cache"
SCRIPT
on_two_cores bash "$work/start.sh"
