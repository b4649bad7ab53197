#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#
# The command line under the limits a real shell sets (ulimit), writing the largest file it can:
# the whole cycle of 1583-4099 as an iCalendar file, into a regular file.
#   - Under a memory limit (ulimit -v) too tight for the run, it fails with status 1 and a French
#     line, and the file stays empty: never an abort, never an English message of its own,
#     never half a file. The limits tried are found from the program itself: the lowest at
#     which it writes the whole file, then limits below it, down to where it cannot even be
#     loaded (a failure of the system's loader or of a library before the program starts,
#     which is no line of the program's: those runs must leave the file empty too). At least
#     one run must meet the program's own line.
#   - Under a file size limit (ulimit -f) with SIGXFSZ ignored, writing fails half-way as on a
#     full disk: status 1, the French line, and the file cut back to nothing.
#   limits_check.sh PROGRAM
set -euo pipefail
program=$1
# A sanitizer's runtime reserves more address space than any limit here leaves. grep reads the
# whole list: "grep -q" would stop at the first match and, under pipefail, fail the pipeline
# whenever ldd was still writing.
if ldd "$program" | grep 'libasan\|libtsan' >/dev/null; then
    echo "the program is built with a sanitizer: not tested"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
arguments=(--ics --cycle --de 1583 --a 4099)
export LC_ALL=C.UTF-8
"$program" "${arguments[@]}" >"$scratch/whole.ics"
whole=$(stat -c %s "$scratch/whole.ics")
[ "$whole" -gt 1000000 ] || { echo "the whole file is only $whole bytes" >&2; exit 1; }

out_of_memory="dorvix : mémoire insuffisante ; rien n'est écrit."
# run KIB: the status of a run under a memory limit of KIB kibibytes; its output in
# $scratch/out, its error lines in $scratch/err.
# The run's environment adds $zone: where the memory runs out moves with what the start loaded
# (a TZ naming a zone reads no zone file, as in a build chroot), so the limits are tried in both.
zone=()
run() {
    local status=0
    (ulimit -v "$1" && exec env "${zone[@]}" "$program" "${arguments[@]}") >"$scratch/out" \
        2>"$scratch/err" || status=$?
    echo "$status"
}

# The lowest limit, to 16 KiB, at which the whole file is written.
low=1024 high=4194304
[ "$(run "$high")" -eq 0 ] || { echo "the run fails under $high KiB" >&2; exit 1; }
while [ $((high - low)) -gt 16 ]; do
    middle=$(((low + high) / 2))
    if [ "$(run "$middle")" -eq 0 ]; then high=$middle; else low=$middle; fi
done
echo "the whole file needs $high KiB of address space"

met_own_line=0
# Every 16 KiB near the whole file's need, where a run fails in the middle of writing it; every
# 64 KiB further down.
limits=()
for ((limit = high + 512; limit > high - 1024 && limit > 0; limit -= 16)); do limits+=("$limit"); done
for ((; limit > high - 4096 && limit > 0; limit -= 64)); do limits+=("$limit"); done
for zone_setting in "" TZ=UTC; do
zone=()
[ -z "$zone_setting" ] || zone=("$zone_setting")
    for limit in "${limits[@]}"; do
        status=$(run "$limit")
        bytes=$(stat -c %s "$scratch/out")
        if grep -q 'bad_alloc\|terminate called' "$scratch/err" || [ "$status" -ge 128 ]; then
            # The system's loader may itself end on a signal when the limit leaves no room for the
            # libraries' thread-local storage (glibc's init_tls), before the program starts: the
            # same limit then stops the program's smallest run too. Such a run must write nothing.
            if [ "$status" -ge 128 ] && ! [ -s "$scratch/err" ] &&
                ! { (ulimit -v "$limit" && exec env "${zone[@]}" "$program" --version) >/dev/null 2>&1; } 2>/dev/null; then
                [ "$(stat -c %s "$scratch/out")" -eq 0 ] ||
                    { echo "under $limit KiB: not loaded, yet bytes written" >&2; exit 1; }
                continue
            fi
            echo "under $limit KiB ${zone[*]}: status $status, $(head -c 300 "$scratch/err")" >&2
            exit 1
        fi
        if [ "$status" -eq 0 ]; then
            # The files differ only in the moment each was written.
            cmp -s <(grep -v '^DTSTAMP:' "$scratch/out") <(grep -v '^DTSTAMP:' "$scratch/whole.ics") ||
                { echo "under $limit KiB: status 0 but not the whole file ($bytes bytes)" >&2; exit 1; }
            continue
        fi
        [ "$bytes" -eq 0 ] ||
            { echo "under $limit KiB: status $status and $bytes bytes half-written" >&2; exit 1; }
        if grep -q '^dorvix : ' "$scratch/err"; then
            [ "$status" -eq 1 ] && [ "$(cat "$scratch/err")" = "$out_of_memory" ] ||
                { echo "under $limit KiB: status $status, $(cat "$scratch/err")" >&2; exit 1; }
            met_own_line=1
        fi
    done
done
[ "$met_own_line" -eq 1 ] || { echo "no limit met the program's own line" >&2; exit 1; }
echo "below the limit, every run failed with the French line or before starting, writing nothing"

# A quarter of the file, then the limit on its size: the write fails, the file is cut back.
status=0
(trap '' XFSZ && ulimit -f $((whole / 4096)) && exec "$program" "${arguments[@]}") \
    >"$scratch/out" 2>"$scratch/err" || status=$?
bytes=$(stat -c %s "$scratch/out")
[ "$status" -eq 1 ] && [ "$bytes" -eq 0 ] &&
    [ "$(cat "$scratch/err")" = "dorvix : impossible d'écrire sur la sortie standard." ] || {
    echo "under a file size limit: status $status, $bytes bytes, $(cat "$scratch/err")" >&2
    exit 1
}
echo "under a file size limit, the write failed and nothing was left half-written"
