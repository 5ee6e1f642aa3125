#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh

usage() {
    cat <<'TEXT'
usage: tools/fuzz.sh proxy|room|table|http|sso|files [libFuzzer option...]

Installs the missing Debian packages, builds the fuzzer of that door and runs it for ten minutes. What it learns stays
in build/fuzz/corpus/<door> for the next run. An input that finds a fault lands in build/fuzz/faults: once the fault
is mended, put it in tests/fuzz/corpus/<door>, which ./test replays.
TEXT
}

case "${1-}" in
    proxy | room | table | http | sso | files) door=$1 && shift ;;
    -h | --help) usage && exit ;;
    *) usage >&2 && exit 2 ;;
esac

install_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
build fuzz "fuzz_$door"

fuzzer=build/fuzz/tests/fuzz_$door
corpus=$PWD/build/fuzz/corpus/$door
faults=$PWD/build/fuzz/faults
mkdir -p "$corpus" "$faults"
if [[ -d tests/fuzz/corpus/$door ]]; then cp "tests/fuzz/corpus/$door"/* "$corpus"; fi
# Every input saves files and syncs them, which is quick only in memory.
export TMPDIR=/dev/shm UBSAN_OPTIONS=print_stacktrace=1

"$fuzzer" --seeds="$corpus" >/dev/null
# With so many edges the entropic schedule costs more than the runs themselves.
exec "$fuzzer" -max_total_time=600 -timeout=30 -entropic=0 -max_len=6000 -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$faults/$door-" "$@" "$corpus"
