#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Starts the program under the regional setting given as LANG and LC_ALL and checks that it is
# still running a moment later (it has no way to quit by itself), then ends it.
#   program_starts.sh PROGRAM SETTING
set -euo pipefail
program=$1
setting=$2

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
LANG=$setting LC_ALL=$setting "$program" 2>"$errors" &
pid=$!
sleep "${DORVIX_START_WAIT:-2}"
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "dorvix ended by itself under $setting (status $status):" >&2
    cat "$errors" >&2
    exit 1
fi
kill "$pid"
wait "$pid" || true
echo "dorvix ran under $setting"
