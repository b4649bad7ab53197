#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Starts an installed Dorvix through PREFIX/bin/dorvix on a virtual X display, chooses
# "Explications" with Alt+E as a user would, and checks what happens:
#   opens    the desktop is asked to open PREFIX/lib/dorvix/dorvix.chm and no warning shows;
#   missing  the warning "Fichier Explications absent..." shows and nothing is opened.
# The desktop's opener, xdg-open (which QDesktopServices calls on a plain X display), is
# replaced by a script, first in PATH, that records its arguments instead of starting a viewer.
# Needs Xvfb, xdotool and xdg-utils.
#   help_opens.sh PREFIX opens|missing
set -euo pipefail

prefix=$(realpath "$1")
expect=$2
case "$expect" in opens | missing) ;; *) echo "usage: $0 PREFIX opens|missing" >&2; exit 2 ;; esac

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
make_scratch work
fail() {
    echo "help_opens ($prefix, $expect): $*" >&2
    exit 1
}

mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
record="$work/opened"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>'$record'
SCRIPT
chmod +x "$work/bin/xdg-open"
# The session's own association of the help document's type with a viewer, whatever viewers the
# machine has: the window asks xdg-mime for it before handing the document over.
mkdir -p "$work/home/.local/share/applications" "$work/home/.config"
cat >"$work/home/.local/share/applications/chm-viewer.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=CHM viewer
Exec=$work/bin/xdg-open %f
MimeType=application/vnd.ms-htmlhelp;
ENTRY
printf '[Default Applications]\napplication/vnd.ms-htmlhelp=chm-viewer.desktop\n' \
    >"$work/home/.config/mimeapps.list"

start_xvfb 1024x768x24
display=$DISPLAY

# A clean desktop-less session, so that Qt hands documents to xdg-open.
env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    "$prefix/bin/dorvix" >"$work/program.log" 2>&1 &
program=$!
at_exit stop_process "$program"

window=$(find_window "$dorvix_window_title" "$program") || fail "the main window did not appear"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+e

warning_title='Fichier Explications absent'
if [ "$expect" = opens ]; then
    for _ in $(seq 100); do [ -s "$record" ] && break; sleep 0.1; done
    [ -s "$record" ] || fail "nothing was handed to the desktop's opener"
    # The warning would come instead of the opener; give a late one time to show anyway.
    sleep 1
    if xdotool search --onlyvisible --name "$warning_title" >/dev/null; then
        fail "a warning showed: the document was not found"
    fi
    expected="file://$(realpath "$prefix/lib/dorvix/dorvix.chm")"
    [ "$(cat "$record")" = "$expected" ] || fail "opened '$(cat "$record")', expected '$expected'"
    visible=$(xdotool search --onlyvisible --pid "$program" | wc -l)
    [ "$visible" -eq 1 ] || fail "$visible windows are shown, expected the main window only"
    echo "help_opens: $prefix/bin/dorvix asked to open $expected, no warning"
else
    find_window "$warning_title" >/dev/null || fail "no warning showed"
    sleep 0.5
    [ ! -e "$record" ] || fail "the opener was called with '$(cat "$record")'"
    echo "help_opens: $prefix/bin/dorvix warned that its document is missing"
fi
kill -0 "$program" 2>/dev/null || fail "the program is gone: $(cat "$work/program.log")"
