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
cd /tmp
HOME=/tmp exec "${as_nobody[@]}" "$program" "${rows[@]}"
