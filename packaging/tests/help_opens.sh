#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Starts an installed Dorvix, PREFIX/bin/dorvix, on a virtual X display, chooses "Explications"
# with Alt+E as a user would, and checks what happens:
#   opens    the desktop is asked to open PREFIX/share/dorvix/dorvix.chm, and no warning shows,
#            neither then nor once the opener has ended: the window answers a second Alt+E
#            with a second request;
#   missing  the warning "Fichier Explications absent..." shows and nothing is opened.
# The desktop's opener, xdg-open (which QDesktopServices calls on a plain X display), is
# replaced by a script, first in PATH, that records its arguments and its process id instead of
# starting a viewer. Needs Xvfb, xdotool and xdg-utils.
#   help_opens.sh PREFIX opens|missing
set -euo pipefail

prefix=$(realpath "$1")
expect=$2
case "$expect" in opens | missing) ;; *) echo "usage: $0 PREFIX opens|missing" >&2; exit 2 ;; esac

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
make_scratch work
fail() {
    echo "help_opens ($prefix, $expect): $*" >&2
    cat "$work/program.log" >&2
    exit 1
}

mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
record="$work/opened"
openers="$work/openers"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo \$\$ >>'$openers'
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
# Tries CONDITION... every tenth of a second, for 10 seconds at most.
poll() {
    local _
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
warning_shown() { xdotool search --onlyvisible --name "$warning_title" >/dev/null; }
lines_at_least() { [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ]; }
# The program has reaped the opener it started: it has been told how the opener ended (a
# process keeps its /proc entry until then).
opener_reaped() { ! [ -e "/proc/$(sed -n "${1}p" "$openers")" ]; }
if [ "$expect" = opens ]; then
    expected="file://$(realpath "$prefix/share/dorvix")/dorvix.chm"
    for request in 1 2; do
        poll lines_at_least "$record" "$request" || {
            warning_shown && fail "request $request: a warning showed instead"
            fail "request $request: nothing was handed to the desktop's opener"
        }
        poll opener_reaped "$request" || fail "the opener of request $request did not end"
        [ "$(sed -n "${request}p" "$record")" = "$expected" ] ||
            fail "request $request opened '$(sed -n "${request}p" "$record")', expected '$expected'"
        # A warning after the first opener ended would be up before the second request: the
        # window hands that one over only after it has dealt with the first.
        [ "$request" -eq 2 ] || xdotool key --clearmodifiers alt+e
    done
    ! warning_shown || fail "a warning showed after the document was handed over"
    visible=$(xdotool search --onlyvisible --pid "$program" | wc -l)
    [ "$visible" -eq 1 ] || fail "$visible windows are shown, expected the main window only"
    echo "help_opens: $prefix/bin/dorvix asked twice to open $expected, no warning"
else
    find_window "$warning_title" >/dev/null || fail "no warning showed"
    # The document is looked for before anything is started: with the warning up, nothing has
    # been handed over.
    [ ! -e "$record" ] || fail "the opener was called with '$(cat "$record")'"
    echo "help_opens: $prefix/bin/dorvix warned that its document is missing"
fi
kill -0 "$program" 2>/dev/null || fail "the program is gone: $(cat "$work/program.log")"
