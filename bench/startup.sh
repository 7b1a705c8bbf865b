#!/usr/bin/env bash
# Start-up of tirn-kelvora beside a bare frameless window of the same size, in one run, alternating: the time
# from process start to the window mapped and to its first frame, and the resident memory after start-up.
# Runs on $DISPLAY, or on its own Xvfb when there is none.
#
#   bench/startup.sh [build folder (default build)] [rounds (default 10)]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -br" "$0" "$@"
fi
build=$(realpath "${1:-build}")
rounds=${2:-10}
probe=$build/bench/startup-probe
bare=$build/bench/bare-window
for f in "$probe" "$bare" "$build/app/tirn-kelvora"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build the project first" >&2; exit 1; }
done

# The program runs from a folder of its own (it makes its record folder there) with a lock of its own, so a
# running copy of the program does not stop the measured one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
cp "$build/app/tirn-kelvora" "$work/tirn-kelvora"
export XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM

# Both windows show RGB(150,98,0) at (4,300) once painted: inside the program's four rings, on its background.
: >"$work/bare.txt"
: >"$work/program.txt"
for ((i = 0; i < rounds; i++)); do
  "$probe" 4 300 966200 "$bare" >>"$work/bare.txt"
  "$probe" 4 300 966200 "$work/tirn-kelvora" >>"$work/program.txt"
done

median() {  # median of a column of a file
  sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
summary() {  # name, file
  awk -v who="$1" -v m="$(median "$2" 1)" -v f="$(median "$2" 2)" -v r="$(median "$2" 3)" -v h="$(median "$2" 4)" \
    'BEGIN {printf "%-10s %10.1f %13.1f %9.1f %9.1f\n", who, m, f, r / 1024, h / 1024}'
}
printf '%-10s %10s %13s %9s %9s   (medians of %d rounds)\n' "" "mapped ms" "1st frame ms" "RSS MB" "peak MB" "$rounds"
summary bare "$work/bare.txt"
summary program "$work/program.txt"
awk -v bf="$(median "$work/bare.txt" 2)" -v pf="$(median "$work/program.txt" 2)" \
  -v br="$(median "$work/bare.txt" 3)" -v pr="$(median "$work/program.txt" 3)" \
  'BEGIN {printf "first frame: %.2f x the bare window; resident memory: %+.1f MB beside it\n", pf / bf, (pr - br) / 1024}'
