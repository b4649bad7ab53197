#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Runs the unreadable-document rows of program_folder_test as an ordinary user, for whom a file
# of mode 000 really cannot be read. As root (as in CI) it switches to the user "nobody", and
# is skipped (status 77) when that user cannot reach the test program.
#   unreadable_as_user.sh TEST_PROGRAM
set -euo pipefail
program=$1
rows=()
for folder in plain blanks quotes semicolon "command substitution" "back quotes" "line feed" \
    "non-ASCII letters" "percent and hash" "leading dash"; do
    rows+=("helpDocument:$folder, document unreadable"
        "helpDocument:$folder, installed document unreadable")
done

if [ "$(id -u)" -ne 0 ]; then
    exec "$program" "${rows[@]}"
fi
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if ! command -v setpriv >/dev/null || ! "${as_nobody[@]}" test -x "$program"; then
    echo "the user nobody cannot run $program: skipped"
    exit 77
fi
# A folder of its own that the user owns, for its home and its temporary files: the temporary
# folder it is given may be root's, which others can read but not write (a TMPDIR of mode 0755).
# It is made where the user can reach it: the temporary folder itself, or else /tmp.
own=
for parent in "${TMPDIR:-/tmp}" /tmp; do
    own=$(mktemp -d "$parent/dorvix-unreadable.XXXXXX") || continue
    chown 65534:65534 "$own"
    "${as_nobody[@]}" test -w "$own" -a -x "$own" && break
    rmdir "$own"
    own=
done
if [ -z "$own" ]; then
    echo "no folder that the user nobody can write to: skipped"
    exit 77
fi
trap 'rm -rf "$own"' EXIT
cd "$own"
status=0
HOME=$own TMPDIR=$own "${as_nobody[@]}" "$program" "${rows[@]}" || status=$?
exit "$status"
