#!/usr/bin/env bash
# Start-up of tirn-kelvora beside two yardsticks, in one run, alternating: a bare frameless window of the same size,
# and the fair floor (the same window showing a line in each of the two Chinese faces in its first frame, since
# fontconfig and the faces cost as much as a whole bare window). For each: the time from process start to the
# window mapped and to its first frame, the resident and the private memory after start-up. Then the ratios of the
# program's first frame to both yardsticks, and its private memory beside the fair floor's.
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
floor=$build/bench/fair-floor
for f in "$probe" "$bare" "$floor" "$build/app/tirn-kelvora"; do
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

# Under X all three windows show RGB(150,98,0) at (4,300) once painted: inside the program's four rings, on its
# background. On the offscreen platform each reports its own first frame (bench/offscreen_start.cpp).
offscreen=$build/bench/offscreen-start
[ -x "$offscreen" ] || { echo "startup.sh: $offscreen is missing; build the project first" >&2; exit 1; }
for f in bare floor program xbare xfloor xprogram; do : >"$work/$f.txt"; done
for ((i = 0; i < rounds; i++)); do
  "$probe" 4 300 966200 "$bare" >>"$work/xbare.txt"
  "$probe" 4 300 966200 "$floor" >>"$work/xfloor.txt"
  "$probe" 4 300 966200 "$work/tirn-kelvora" >>"$work/xprogram.txt"
  "$probe" --offscreen "$offscreen" bare >>"$work/bare.txt"
  "$probe" --offscreen "$offscreen" floor >>"$work/floor.txt"
  "$probe" --offscreen "$offscreen" program >>"$work/program.txt"
done

median() {  # median of a column of a file
  sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
summary() {  # name, file
  awk -v who="$1" -v m="$(median "$2" 1)" -v f="$(median "$2" 2)" -v r="$(median "$2" 3)" -v p="$(median "$2" 5)" \
    'BEGIN {printf "%-11s %10.1f %13.1f %9.1f %12.1f\n", who, m, f, r / 1024, p / 1024}'
}
ratios() {  # prefix of the files
  awk -v bf="$(median "$work/${1}bare.txt" 2)" -v ff="$(median "$work/${1}floor.txt" 2)" \
    -v pf="$(median "$work/${1}program.txt" 2)" -v fp="$(median "$work/${1}floor.txt" 5)" \
    -v pp="$(median "$work/${1}program.txt" 5)" \
    'BEGIN {printf "first frame: %.2f x the bare window, %.2f x the fair floor; private memory: %+.1f MB beside the fair floor\n", pf / bf, pf / ff, (pp - fp) / 1024}'
}
for platform in x offscreen; do
  prefix=$([ "$platform" = x ] && echo x || true)
  echo "$([ "$platform" = x ] && echo "Under X ($DISPLAY):" || echo "Offscreen:")"
  printf '%-11s %10s %13s %9s %12s   (medians of %d rounds)\n' "" "mapped ms" "1st frame ms" "RSS MB" "private MB" "$rounds"
  summary bare "$work/${prefix}bare.txt"
  summary "fair floor" "$work/${prefix}floor.txt"
  summary program "$work/${prefix}program.txt"
  ratios "$prefix"
done
