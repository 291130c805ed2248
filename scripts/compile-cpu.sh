#!/usr/bin/env bash
# Compiler and linker launcher for scripts/build-figures.sh: runs the command given and appends
# one line to the log named first: user and system CPU seconds, wall seconds, the output file.
#   compile-cpu.sh LOG compiler args...
log=$1; shift
out=
prev=
for a in "$@"; do
  [ "$prev" = -o ] && out=$a
  prev=$a
done
start=$EPOCHREALTIME
"$@"
rc=$?
end=$EPOCHREALTIME
# The children's CPU (the compiler driver and its cc1plus, as, ld), from this shell's own stat
# line (fields 16 and 17, clock ticks): no `time` program needed.
read -r stat </proc/$$/stat
set -- ${stat##*) }
printf '%s %s %s %s\n' "${14}" "${15}" "$start $end" "${out:-?}" |
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f %.2f %.3f %s\n", $1 / hz, $2 / hz, $4 - $3, $5 }' >>"$log"
exit $rc
