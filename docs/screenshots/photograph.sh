# The one way the screenshot scripts photograph the game, sourced by them; they set $build (the build folder)
# and $work (a scratch folder of their own).

# photograph NAME WIDTHxHEIGHT FOLDER [OPTIONS...]: plays the script on standard input in a window of that
# size under a virtual display, on a fresh store, and keeps its last frame as FOLDER/NAME.png; the options go
# to the game.
photograph() {
    local name=$1 size=$2 folder=$3
    shift 3
    cat > "$work/$name.txt"
    rm -rf "$work/data"
    xvfb-run -a -s "-screen 0 ${size}x24" "$build/app/parking" --data-dir "$work/data" --window "$size" \
        --script "$work/$name.txt" --screenshot "$folder/$name.png" "$@" > /dev/null
}
