#!/usr/bin/env bash
# Makes the pictures in this folder with the game itself, under a virtual 1280x720 display:
#   docs/screenshots/take.sh [BUILD]     (BUILD defaults to build/, made by scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# take NAME: plays the script on standard input on a fresh store and keeps its last frame as NAME.png.
take() {
    cat > "$work/$1.txt"
    rm -rf "$work/data"
    xvfb-run -a -s "-screen 0 1280x720x24" "$build/app/parking" --data-dir "$work/data" --script "$work/$1.txt" \
        --screenshot "docs/screenshots/$1.png" > /dev/null
}

take city-street <<'SCRIPT'
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 3
pref set int CarID 0
scene 1
seconds 8
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton
key down up
seconds 3
SCRIPT

take evening-lot <<'SCRIPT'
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 23
pref set int CarID 0
scene 2
seconds 8
call LevelManager.startEngineButton
key down up
seconds 2
SCRIPT

take choose-vehicle <<'SCRIPT'
scene 0
frames 5
click PlayButton
seconds 2
SCRIPT

take garage <<'SCRIPT'
scene 0
frames 5
click GarageButton
seconds 2
SCRIPT

take level-complete <<'SCRIPT'
pref set int Mode 1
pref set int LevelID 0
pref set int CarID 0
scene 1
seconds 8
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton
autopilot
seconds 1
SCRIPT
