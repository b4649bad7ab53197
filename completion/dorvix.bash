# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Bash completion of dorvix: its options and, where a year is due (after --de and --a, after
# "--", or for a word that begins with a digit), only the years it accepts. Plain bash
# (compgen), so that it works without the helpers of the bash-completion package.

_dorvix()
{
    local current=${COMP_WORDS[COMP_CWORD]}
    local previous=
    ((COMP_CWORD > 0)) && previous=${COMP_WORDS[COMP_CWORD - 1]}
    local options='--gregorien --julien --toutes --tableau --csv --ics --de --a --help -h
                   --version -v --'
    local years
    years=$(echo {1950..2100})
    COMPREPLY=()

    # "--de=2009": bash breaks the words at "=" unless told otherwise, giving "--de" "=" "2009"
    # (the current word is "=" itself right after it).
    if [[ $current == = ]]; then
        previous=${COMP_WORDS[COMP_CWORD - 1]}
        current=
    elif [[ $previous == = ]] && ((COMP_CWORD > 1)); then
        previous=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    case $previous in
    --de | --a | -de | -a)
        mapfile -t COMPREPLY < <(compgen -W "$years" -- "$current")
        return 0
        ;;
    esac
    # The same when "=" does not break words.
    case $current in
    --de=* | --a=* | -de=* | -a=*)
        mapfile -t COMPREPLY < <(compgen -P "${current%%=*}=" -W "$years" -- "${current#*=}")
        return 0
        ;;
    esac

    # After "--" everything is a year.
    local i
    for ((i = 1; i < COMP_CWORD; ++i)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$years" -- "$current")
            return 0
        fi
    done
    if [[ $current == [0-9]* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$years" -- "$current")
    else
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$current")
    fi
    return 0
}

complete -F _dorvix dorvix
