#!/usr/bin/env bash
# play.sh SAVE_DIR [PRACTICE_OPTION...]: starts the practice servers and the host from the release build, and ends them
# together. The library's chatter on standard output goes to SAVE_DIR/output.log, or, when that cannot be written, to a
# file of its own in the temporary folder, which outlives the run, and at worst to standard output; a line names it.
# KESTR_ASSETS may name another folder of built assets, laid out as build/assets is. KESTR_SETTINGS_EDIT may name a
# program that is handed the servers' settings file to change before the game reads it, as a test does to put a relay
# of its own before a server.
set -euo pipefail
build=$(dirname "$0")/../build
assets=${KESTR_ASSETS:-$build/assets}
save_dir=$1
shift

scratch=$(mktemp -d)
children=()
end_all() {
    kill "${children[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap end_all EXIT

# The stand-in account service and the practice servers derive each login's session key from this.
KESTR_PRACTICE_SECRET=$(od -An -N16 -tx1 /dev/urandom | tr -d ' ')
export KESTR_PRACTICE_SECRET

# The servers take free ports and write the settings that lead the game to them.
mkdir -p -- "$save_dir" 2>/dev/null || { echo "kestr: cannot make the save folder $save_dir" >&2 && exit 2; }
"$build/release/practice/kestr-practice" --save-dir "$save_dir" --settings-out "$scratch/settings" "$@" &
children+=($!)
until [[ -f $scratch/settings ]]; do
    kill -0 $! 2>/dev/null || { echo "kestr: the practice servers did not start" >&2 && exit 1; }
    sleep 0.01
done
[[ -z ${KESTR_SETTINGS_EDIT:-} ]] || "$KESTR_SETTINGS_EDIT" "$scratch/settings"

output=$save_dir/output.log
# A pipe in its place would hold the start until something reads it.
if [[ -p $output ]] || ! { exec {log}>"$output"; } 2>/dev/null; then
    if ! output=$(mktemp --tmpdir kestr-output.XXXXXX.log 2>/dev/null) || ! { exec {log}>"$output"; } 2>/dev/null; then
        output="standard output"
        log=1
    fi
    echo "kestr: cannot write $save_dir/output.log; the library's standard output goes to $output" >&2
fi

java -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:-UsePerfData -Xms8m -Djava.library.path="$build/release" \
    -cp "$build/release/host/classes" com.norvane.vistro.kestr.kestr "$assets" "$save_dir" "$scratch/settings" \
    >&"$log" &
children+=($!)
wait $!
