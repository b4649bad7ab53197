#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The completion as a user meets it: a real interactive shell in a terminal (tmux), a command
# line typed into it, Tab pressed, and the screen read back. Each shell starts with a known
# configuration (none of the user's files, a scratch home) and finds the completion where it is
# installed, under a scratch data folder laid out like the install prefix.
#   interactive_test.sh SHELL DATA_FOLDER DORVIX
# SHELL is bash (the completion sourced, no bash-completion), bash-completion (bash with the
# bash-completion package, which loads the completion on first use), zsh or fish. DATA_FOLDER
# holds share/ as installed; DORVIX is the built program. Exits 77 when the shell or tmux is
# missing.
set -u
kind=$1
data=$2
dorvix=$3
shell_name=${kind%-completion}
command -v tmux >/dev/null || { echo "tmux is missing"; exit 77; }
command -v "$shell_name" >/dev/null || { echo "$shell_name is missing"; exit 77; }
if [[ $kind == bash-completion && ! -r /usr/share/bash-completion/bash_completion ]]; then
    echo "bash-completion is missing"
    exit 77
fi

# The script first, as the shell reads it without running it.
case $kind in
bash | bash-completion) script=$data/bash-completion/completions/dorvix ;;
zsh) script=$data/zsh/vendor-completions/_dorvix ;;
fish) script=$data/fish/vendor_completions.d/dorvix.fish ;;
esac
"$shell_name" -n "$script" || { echo "$kind: $script does not read"; exit 1; }

scratch=$(mktemp -d)
tmux_=(tmux -S "$scratch/tmux.socket" -f /dev/null)
trap '"${tmux_[@]}" kill-server 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/bin" "$scratch/work/sousdossier"
ln -s "$dorvix" "$scratch/bin/dorvix"
# The files the redirections complete: one match for each beginning typed.
touch "$scratch/work/"{fetes.ics,resultats.csv,erreurs.txt,tout.txt,autre.txt}
prompt='dorvix-test: '
# The prompt as the screen shows it, without the blank that ends it when nothing follows.
mark=${prompt% }

case $kind in
bash)
    printf '%s\n' "PS1='$prompt'" "source '$data/bash-completion/completions/dorvix'" \
        >"$scratch/rc"
    shell=(bash --noprofile --rcfile "$scratch/rc" -i)
    ;;
bash-completion)
    printf '%s\n' "PS1='$prompt'" "source /usr/share/bash-completion/bash_completion" \
        >"$scratch/rc"
    shell=(bash --noprofile --rcfile "$scratch/rc" -i)
    ;;
zsh)
    # zsh -f reads no file at all; the configuration is typed in, then the screen cleared.
    printf '%s\n' "fpath=('$data/zsh/vendor-completions' \$fpath)" \
        'autoload -Uz compinit' 'compinit -u -D' "PS1='$prompt'" 'clear' >"$scratch/rc"
    shell=(zsh -f -i)
    ;;
fish)
    mkdir -p "$scratch/config/fish" "$scratch/data/fish/generated_completions"
    printf '%s\n' "function fish_prompt; printf '%s' '$prompt'; end" \
        'set -g fish_greeting' 'set -g fish_autosuggestion_enabled 0' \
        >"$scratch/config/fish/config.fish"
    shell=(fish)
    ;;
esac

# The shell in a terminal of its own, in the folder of the files, with nothing of this session's
# environment but what the shell needs. A new session for each case; the previous one ends after
# it starts, so that the server, which ends with its last session, stays.
session=0
start_shell()
{
    local previous=$session
    ((++session))
    "${tmux_[@]}" new-session -d -s "$session" -x 160 -y 50 -c "$scratch/work" -- env -i \
        PS1=zsh-setup: HOME="$scratch/home" PATH="$scratch/bin:/usr/bin:/bin" LANG=C.UTF-8 TERM=screen \
        XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
        XDG_DATA_DIRS="$data:/usr/share" "${shell[@]}" || return 1
    ((previous)) && "${tmux_[@]}" kill-session -t "=$previous"
    if [[ $kind == zsh ]]; then
        # The prompt becomes the test's once the configuration has been read.
        wait_for shows zsh-setup: || return 1
        keys -l "source '$scratch/rc'"
        keys Enter
    fi
    wait_for only_prompt
}

# keys ARGUMENTS: tmux send-keys to the shell of the current case.
keys()
{
    "${tmux_[@]}" send-keys -t "=$session:" "$@"
}

screen=
# Reads the screen, without the blank lines at its end.
read_screen()
{
    screen=$("${tmux_[@]}" capture-pane -p -t "=$session:" 2>/dev/null)
}

# The text after the last prompt, and the words listed below the prompts (without fish's
# descriptions in parentheses, nor the "--de=" of "--de=2000", which fish lists).
command_line()
{
    grep "^$mark" <<<"$screen" | tail -n 1 | cut -c $((${#mark} + 1))- | sed 's/^ //; s/ *$//'
}
listed()
{
    grep -v -e "^$mark" -e '^$' <<<"$screen" | tr -s ' ' '\n' | grep -v -e '^(.*)$' -e '^$' |
        sed 's/^--\(de\|a\)=//' | sort
}
prompts()
{
    grep -c "^$mark" <<<"$screen"
}

# wait_for CHECK ARGUMENTS: reads the screen until CHECK holds, for 30 seconds at most.
wait_for()
{
    local polls
    for ((polls = 0; polls < ${DORVIX_WAIT_POLLS:-600}; ++polls)); do
        read_screen
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
shows()
{
    [[ $screen == *"$1"* ]]
}
only_prompt()
{
    [[ $(prompts) == 1 && -z $(command_line) && -z $(listed) ]]
}
# The line reads EXPECTED, the cursor right after it (after its space, if any), nothing listed.
line_is()
{
    local expected=$1
    [[ $(prompts) == 1 && -z $(listed) && "$(command_line)" == "${expected%% }" ]] || return 1
    local cursor
    cursor=$("${tmux_[@]}" display-message -p -t "=$session:" '#{cursor_x}')
    ((cursor == ${#prompt} + ${#expected}))
}
# Exactly the words WORDS are listed, and the line still reads TYPED.
list_is()
{
    local typed=$1
    shift
    [[ "$(command_line)" == "${typed%% }" && "$(listed)" == "$(printf '%s\n' "$@" | sort)" ]]
}

failed=0
fail()
{
    echo "$kind: $1"
    echo "--- screen:"
    echo "$screen"
    echo "---"
    failed=1
}

# line TYPED EXPECTED: one Tab completes TYPED to EXPECTED.
line()
{
    start_shell || { fail "no prompt"; exit 1; }
    keys -l "$1"
    keys Tab
    wait_for line_is "$2" || fail "'$1<Tab>' did not give '$2'"
}
# prefix TYPED EXPECTED WORD...: one Tab completes TYPED to the common beginning EXPECTED of the
# WORDs, which fish lists at once (the other shells on the next Tab).
prefix()
{
    local typed=$1 expected=$2
    shift 2
    start_shell || { fail "no prompt"; exit 1; }
    keys -l "$typed"
    keys Tab
    if [[ $shell_name == fish ]]; then
        wait_for list_is "$expected" "$@" || fail "'$typed<Tab>' did not give '$expected' and: $*"
    else
        wait_for line_is "$expected" || fail "'$typed<Tab>' did not give '$expected'"
    fi
}
# list TYPED WORD...: Tab lists exactly the WORDs (twice in bash, whose first Tab only beeps).
list()
{
    local typed=$1
    shift
    start_shell || { fail "no prompt"; exit 1; }
    keys -l "$typed"
    keys Tab
    [[ $shell_name == bash ]] && keys Tab
    wait_for list_is "$typed" "$@" || fail "'$typed<Tab>' did not list exactly: $*"
}
# none TYPED: Tab proposes nothing; the key typed after it lands right after TYPED.
none()
{
    start_shell || { fail "no prompt"; exit 1; }
    keys -l "$1"
    keys Tab
    keys -l Z
    wait_for line_is "${1}Z" || fail "'$1<Tab>' proposed something"
}

centuries=({15..40})
# File names after a redirection, as the shell completes them after any command.
line 'dorvix --ics --de 2026 --a 2035 > fe' 'dorvix --ics --de 2026 --a 2035 > fetes.ics '
line 'dorvix --csv --de 2026 --a 2035 >>re' 'dorvix --csv --de 2026 --a 2035 >>resultats.csv '
line 'dorvix --tableau 2009 2>er' 'dorvix --tableau 2009 2>erreurs.txt '
line 'dorvix --julien 2009 &> to' 'dorvix --julien 2009 &> tout.txt '
line 'dorvix < au' 'dorvix < autre.txt '
line 'dorvix --ics --de 2026 --a 2035 > sous' 'dorvix --ics --de 2026 --a 2035 > sousdossier/'
# Years by their leading digits: the centuries, the decades, then the years, each group without
# the space that ends a word.
list 'dorvix --de ' "${centuries[@]}"
list 'dorvix --tableau --a ' "${centuries[@]}"
list 'dorvix --de 17' {170..179}
list 'dorvix --de 178' {1780..1789}
list 'dorvix --de 15' {1583..1599}
prefix 'dorvix --de 4' 'dorvix --de 40' {400..409}
list 'dorvix --de 409' {4090..4099}
list 'dorvix --de=17' {170..179}
line 'dorvix --a 4099' 'dorvix --a 4099 '
none 'dorvix --de 158'2
none 'dorvix --a 41'
# After --de, --a from its year on; after --a, --de up to its year.
list 'dorvix --de 2000 --a ' {20..40}
list 'dorvix --de 2095 --a 209' {2095..2099}
list 'dorvix --de=2095 --a=209' {2095..2099}
list 'dorvix --a 1600 --de 1' {1583..1600}
none 'dorvix --de 2000 --a 19'
list 'dorvix --de 0999 --a ' "${centuries[@]}"
# One output form at most.
line 'dorvix --csv --t' 'dorvix --csv --toutes '
none 'dorvix --tableau --cs'
none 'dorvix --ics --de 2026 --a 2030 --ta'
# The days' names after --fete, the last of a list completed after the others.
line 'dorvix --cy' 'dorvix --cycle '
line 'dorvix --tableau --fete quasi' 'dorvix --tableau --fete quasimodo '
line 'dorvix --fete trinite,fete-di' 'dorvix --fete trinite,fete-dieu '
none 'dorvix --cycle --fe'
# The Orthodox cycle's names with --orthodoxe, both cycles' beside a Latin calendar, each once.
line 'dorvix --orth' 'dorvix --orthodoxe '
line 'dorvix --orthodoxe --fete lundi-p' 'dorvix --orthodoxe --fete lundi-pur '
none 'dorvix --fete lundi-p'
list 'dorvix --orthodoxe --julien --fete pa' paques pardon paralytique
# After --style the year styles' names; its value is no year, and a date's option follows it.
list 'dorvix --jour --style ' circoncision paques paques-samedi noel annonciation pisan
line 'dorvix --lire --style no' 'dorvix --lire --style noel '
line 'dorvix --jour --style=pi' 'dorvix --jour --style=pisan '
line 'dorvix --style noel --li' 'dorvix --style noel --lire '
# --comput and --jour: their forms only, and no years after --jour.
line 'dorvix --comp' 'dorvix --comput '
none 'dorvix --comput --ic'
none 'dorvix --jour --ta'
line 'dorvix --jour --cs' 'dorvix --jour --csv '
none 'dorvix --jour 17'
# --republicain: its forms only, no table.
line 'dorvix --repu' 'dorvix --republicain '
none 'dorvix --republicain --ta'
# After it, only the years the Republican calendar was used in.
prefix 'dorvix --republicain 17' 'dorvix --republicain 179' {1792..1799}
list 'dorvix --republicain --de 18' {1800..1805} 1871
line 'dorvix --republicain 187' 'dorvix --republicain 1871 '
none 'dorvix --republicain 20'
# --dater only as the first word, nothing after it.
line 'dorvix --da' 'dorvix --dater '
none 'dorvix --julien --da'
none 'dorvix --dater --'
line 'dorvix --li' 'dorvix --lire '
# Nothing but years after "--"; none when a range is given, no range when years are.
list 'dorvix --julien -- ' "${centuries[@]}"
none 'dorvix -- --t'
none 'dorvix --de 2000 --a 2010 -- 20'
none 'dorvix 2009 --d'
# The long options offered are those of the usage, and "--".
mapfile -t usage < <("$dorvix" --help | grep -o -- '--[a-z]\+' | sort -u)
# Fish leaves out the proposal that is the typed word itself.
[[ $shell_name == fish ]] || usage+=(--)
list 'dorvix --' "${usage[@]}"
exit $failed
