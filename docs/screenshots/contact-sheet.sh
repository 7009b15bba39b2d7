#!/usr/bin/env bash
# Photographs every screen of the game with the game itself (a windowed run under a virtual display, its own
# --script and --screenshot) and lays the pictures out on one contact sheet:
#   docs/screenshots/contact-sheet.sh [BUILD] [OUT] [WIDTHxHEIGHT]
# BUILD defaults to build/, OUT to BUILD/screens/ (one PNG per screen, contact-sheet.png and the smaller
# contact-sheet.jpg that the README shows), the window to
# 1280x720. The sheet needs ImageMagick's montage (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=${2:-$build/screens}
size=${3:-1280x720}
export SDL_AUDIODRIVER=dummy
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source docs/screenshots/photograph.sh

# shot NAME: photographs the script on standard input as NAME.png and puts it on the sheet.
shot() {
    photograph "$1" "$size" "$out"
    names+=("$1")
}
names=()

# Menu pages and overlays; a first start asks about ads and offers a video first, and the player says no.
first='scene 0
frames 30'
menu="$first
click ConsentNoButton
click SplashNoButton
frames 5"
list="$menu
click PlayButton
seconds 1.5"
modes="$list
click SelectButton
seconds 1"
shot 00-first-start <<< "$first"
shot 01-home <<< "$menu"
shot 02-vehicle-list <<< "$list"
shot 03-list-shop <<< "$list
click NextCarButton
click BuyButton
seconds 1"
shot 04-mode-choice <<< "$modes"
shot 05-free-mode-page <<< "$modes
click FreeModeButton
seconds 1"
shot 06-normal-levels <<< "$modes
click NormalModeButton
seconds 1"
shot 07-time-levels <<< "$modes
click TimeModeButton
seconds 1"
shot 08-garage <<< "$menu
click GarageButton
seconds 2"
shot 09-garage-from-selection <<< "$modes
click SelectionGarageButton
seconds 2"
shot 10-cash-store <<< "$menu
click CashStoreButton
seconds 1"
shot 11-settings <<< "$menu
click SettingsButton
seconds 1"
shot 12-information <<< "$menu
click InfoButton
seconds 1"
shot 13-exit-by-button <<< "$menu
click ExitButton
seconds 1"
shot 14-exit-by-back-key <<< "$menu
key down escape
frames 1
key up escape
seconds 1"
shot 15-loading <<< "$modes
click NormalModeButton
frames 5
click NormalLevels/Level0
frames 1"

# Level scenes.
normal='pref set int Mode 1
pref set int LevelID 0
pref set int CarID 0
scene 1'
timed='pref set int Mode 2
pref set int LevelIDTIME 0
pref set int LevelNumTM 1
pref set int CarID 0
scene 1'
started='seconds 8
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton'
shot 16-level-intro <<< "$normal
seconds 2"
shot 17-level-start-ritual <<< "$normal
seconds 8"
shot 18-level-driving <<< "$normal
$started
key down up
seconds 2"
shot 19-time-mode-driving <<< "$timed
$started
key down up
seconds 2"
shot 20-pause <<< "$normal
$started
click PauseButton
seconds 1"
shot 21-level-settings <<< "$normal
$started
click SettingsButton
seconds 1"
shot 22-level-complete <<< "$normal
$started
autopilot
seconds 1"
shot 23-time-level-complete <<< "$timed
$started
autopilot
seconds 1"
shot 24-time-up <<< "$timed
$started
set ParkingDestination.minutes 0
set ParkingDestination.seconds 0.5
seconds 2"
shot 25-free-mode <<< 'pref set int Mode 3
pref set int CarID 1
scene 3
seconds 8
call LevelManager.startEngineButton'

pictures=()
for name in "${names[@]}"; do pictures+=("$out/$name.png"); done
montage -label '%t' "${pictures[@]}" -geometry 640x360+6+6 -tile 4x -background '#202020' -fill white \
    -font DejaVu-Sans -pointsize 18 "$out/contact-sheet.png"
convert "$out/contact-sheet.png" -resize 1920x -strip -quality 85 "$out/contact-sheet.jpg"
echo "$out/contact-sheet.png"
