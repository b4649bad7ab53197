#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The completion as bash runs it, in a non-interactive shell without the bash-completion
# package: the words of a command line in COMP_WORDS, the one completed in COMP_CWORD, and
# what it proposes in COMPREPLY. The options it proposes are those the usage names.
#   completion_test.sh COMPLETION DORVIX
set -u
# shellcheck source=../dorvix.bash
source "$1"
dorvix=$2
failed=0

# expect "PROPOSALS" WORD...: the last word is the one completed.
expect()
{
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=(unset)
    _dorvix
    if [[ "${COMPREPLY[*]}" != "$expected" ]]; then
        echo "dorvix ${COMP_WORDS[*]:1}<Tab>: '${COMPREPLY[*]}' instead of '$expected'"
        failed=1
    fi
}

range=$(echo {1950..2100})
expect "--tableau" dorvix --ta
expect "--toutes --tableau" dorvix --t
expect "--gregorien" dorvix --julien --g
expect "--csv" dorvix --julien --tableau --c
expect "--de" dorvix --d
expect "-h" dorvix -h
expect "--help" dorvix --he
expect "2000 2001 2002 2003 2004 2005 2006 2007 2008 2009" dorvix --de 200
expect "2100" dorvix --ics --de 2000 --a 210
expect "$range" dorvix --de ""
expect "$range" dorvix --csv --a ""
# Nothing but years of the range after a bound.
expect "" dorvix --de --
expect "" dorvix --de 194
expect "" dorvix --a 2101
expect "" dorvix --de x
expect "1950 1951 1952 1953 1954 1955 1956 1957 1958 1959" dorvix -de 195
# "--de=" broken at "=" by bash, or whole.
expect "$range" dorvix --de =
expect "1990 1991 1992 1993 1994 1995 1996 1997 1998 1999" dorvix --a = 199
expect "--de=2050" dorvix --de=2050
expect "" dorvix --a=3
# After "--", only years; a word beginning with a digit is a year.
expect "" dorvix -- --ta
expect "2100" dorvix --julien -- 2100
expect "2090 2091 2092 2093 2094 2095 2096 2097 2098 2099" dorvix --tableau 209
expect "" dorvix 3

# The long options proposed are those of the usage, every one.
COMP_WORDS=(dorvix --)
COMP_CWORD=1
_dorvix
proposed=$(printf '%s\n' "${COMPREPLY[@]}" | grep -x -- '--[a-z]*[a-z]' | sort -u)
usage=$("$dorvix" --help | grep -o -- '--[a-z]\+' | sort -u)
if [[ "$proposed" != "$usage" ]]; then
    echo "the completion proposes:"$'\n'"$proposed"$'\n'"the usage names:"$'\n'"$usage"
    failed=1
fi
# The completion is registered for the program's name.
if [[ "$(complete -p dorvix)" != "complete -F _dorvix dorvix" ]]; then
    echo "not registered: $(complete -p dorvix 2>&1)"
    failed=1
fi
exit $failed
