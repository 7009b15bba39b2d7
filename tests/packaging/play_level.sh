# Shared by the packaging tests: runs an installed `parking` on level 0 with the autopilot.
#   play_level PROGRAM SAVE_DIR  prints the game's output (the script's answers and its log lines)
play_level() {
    printf '%s\n' "pref set int Mode 1" "pref set int LevelID 0" "scene 1" \
        "call LevelManager.startEngineButton" "call LevelManager.SeatBeltButton" "autopilot" "log" |
        "$1" --headless --data-dir "$2" --script - 2>&1
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_text NAME TEXT OUTPUT: OUTPUT must hold TEXT.
expect_text() {
    grep -qF -- "$2" <<<"$3" || fail "$1: no '$2' in:"$'\n'"$3"
}
