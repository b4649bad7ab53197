#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The completion as bash runs it, in a non-interactive shell without the bash-completion
# package (interactive_test.sh types into real shells): the words of a command line in COMP_WORDS, the one completed in COMP_CWORD, and
# what it proposes in COMPREPLY. The options it proposes are those the usage names.
#   completion_test.sh COMPLETION DORVIX
set -u
# shellcheck source=../dorvix.bash
source "$1"
dorvix=$2
failed=0
# The completion writes nothing on the terminal, whatever is typed: its errors are collected.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
exec 2>"$errors"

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

centuries=$(echo {15..40})
expect "--tableau" dorvix --ta
expect "--toutes --tableau" dorvix --t
expect "--gregorien" dorvix --julien --g
expect "--cycle --comput --csv" dorvix --julien --c
expect "--dater --de" dorvix --d
expect "-h" dorvix -h
expect "--help" dorvix --he
# Years by their leading digits: the centuries, the decades, then the years once they are few.
expect "$centuries" dorvix --de ""
expect "$centuries" dorvix --csv --a ""
expect "15 16 17 18 19" dorvix --de 1
expect "400 401 402 403 404 405 406 407 408 409" dorvix --de 4
expect "200 201 202 203 204 205 206 207 208 209" dorvix --de 20
expect "$(echo {1583..1599})" dorvix --de 15
expect "2000 2001 2002 2003 2004 2005 2006 2007 2008 2009" dorvix --de 200
expect "2100" dorvix --ics --de 2000 --a 2100
# Nothing but years of the range after a bound.
expect "" dorvix --de --
expect "" dorvix --de 1582
expect "" dorvix --a 4100
expect "" dorvix --a 41
expect "" dorvix --de x
expect "" dorvix --de 0
expect "" dorvix --de 02
expect "" dorvix --de 20000
expect "$(echo {1950..1959})" dorvix -de 195
# After --de, --a from its year on; after --a, --de up to its year (a bound that is no year of
# the range limits nothing).
expect "$(echo {20..40})" dorvix --de 2000 --a ""
expect "$(echo {2095..2099})" dorvix --de 2095 --a 20
expect "" dorvix --de 2000 --a 19
expect "$(echo {1583..1600})" dorvix --a 1600 --de ""
expect "$(echo {1583..1600})" dorvix -a = 1600 -de ""
expect "$(echo {1583..1600})" dorvix --a=1600 --de 1
expect "$centuries" dorvix --de 1500 --a ""
expect "$centuries" dorvix --de 0999 --a ""
expect "$centuries" dorvix --de '$(touch x)' --a ""
expect "$centuries" dorvix --de 'a[$(touch x)]' --a ""
expect "" dorvix --de 'a[$(touch x)]'
expect "" dorvix --de '$((1+1))'
expect "$(echo {4090..4099})" dorvix --de 4090 --julien --a ""
# "--de=" broken at "=" by bash, or whole.
expect "$centuries" dorvix --de =
expect "$(echo {1990..1999})" dorvix --a = 199
expect "--de=2050" dorvix --de=2050
expect "--de=170 --de=171 --de=172 --de=173 --de=174 --de=175 --de=176 --de=177 --de=178 --de=179" \
    dorvix --de=17
expect "$(echo --a={30..39})" dorvix --a=3
expect "" dorvix --de = 2000 --a = 199
# One output form at most; each option once; no range with years, no years with a range.
expect "--toutes" dorvix --csv --t
expect "" dorvix -tableau --cs
expect "" dorvix --ics=x --ta
expect "--gregorien --julien --orthodoxe --toutes --cycle --fete --fixes --comput --de --a --help --version --" \
    dorvix --tableau --
expect "--toutes" dorvix --julien --csv --j --t
expect "" dorvix -h -h
expect "" dorvix --de 2000 --d
expect "" dorvix 2009 --de
expect "" dorvix --de 2000 --a 2010 200
expect "--a" dorvix --de 2000 --a
# The days: --toutes, --cycle and --fete exclude each other, --fete may come again, and after
# it the days' names, the last of a comma-separated list completed after the others.
expect "--cycle" dorvix --cy
expect "--fete" dorvix --fe
expect "" dorvix --toutes --cy
expect "" dorvix --cycle --fe
expect "" dorvix --fete trinite --to
expect "--fete" dorvix --csv --fete trinite --fe
expect "quasimodo" dorvix --fete quasi
expect "trinite" dorvix --fete trin
expect "trinite,fete-dieu trinite,fete-des-meres trinite,fete-du-travail trinite,fete-de-la-victoire" \
    dorvix --fete trinite,fete-d
# The fixed days' names beside the movable ones; --fixes without --fete, --comput nor --jour.
expect "saint-marc saint-martin-d-ete saint-martin" dorvix --fete saint-mar
expect "toussaint tous-les-saints" dorvix --julien --orthodoxe --fete tous
expect "--fixes" dorvix --cycle --fi
expect "" dorvix --fete noel --fi
expect "" dorvix --fixes --fe
expect "" dorvix --fixes --jo
expect "" dorvix --comput --fi
expect "--fete=quasimodo" dorvix --fete=quasi
expect "quasimodo" dorvix --fete = quasi
expect "" dorvix --fete xyz
expect "--julien" dorvix --fete avent --j
expect "--julien" dorvix --fete=avent --j
expect "$(echo {30..39})" dorvix --fete avent 3
# The Orthodox days' names with --orthodoxe, both cycles' with a Latin calendar beside, each once.
expect "--orthodoxe" dorvix --o
expect "lundi-pur" dorvix --orthodoxe --fete lundi-p
expect "" dorvix --fete lundi-p
expect "publicain-et-pharisien pardon paques paralytique peres-du-premier-concile pentecote" \
    dorvix --orthodoxe --fete p
expect "paques pentecote publicain-et-pharisien pardon paralytique peres-du-premier-concile" \
    dorvix --orthodoxe --julien --fete p
expect "--fete=thomas,tous-les-saints" dorvix --orthodoxe --fete=thomas,to
# --comput and --jour: one of them, without a choice of days; --comput without --ics, --jour
# without --tableau, --ics nor a range; after --jour the words are dates, not years.
expect "--comput" dorvix --co
expect "--julien --jour" dorvix --j
expect "" dorvix --comput --jo
expect "--tableau" dorvix --comput --t
expect "" dorvix --comput --fe
expect "" dorvix --cycle --comput
expect "" dorvix --fete trinite --jo
expect "" dorvix --comput --ic
expect "" dorvix --ics --co
expect "--csv" dorvix --jour --c
expect "" dorvix --jour --ta
# --lutherien with --jour, never with another subject or form than the CSV.
expect "--lutherien" dorvix --jour --lu
expect "--lutherien" dorvix --jour --csv --lu
expect "" dorvix --cycle --lu
expect "" dorvix --comput --lu
expect "" dorvix --tableau --lu
expect "--jour" dorvix --lutherien --jo
expect "" dorvix --lutherien --cy
expect "" dorvix --lutherien --co
expect "" dorvix --lutherien --ta
expect "--csv" dorvix --lutherien --c
expect "" dorvix --jour --d
expect "" dorvix --de 2000 --a 2001 --jo
expect "" dorvix --jour 17
expect "" dorvix --jour -- 17
# --republicain: a subject, without a choice of days, a table or another calendar than the
# civil one.
expect "--republicain" dorvix --rep
expect "" dorvix --comput --re
expect "" dorvix --julien --re
expect "" dorvix --tableau --re
expect "" dorvix --cycle --re
expect "" dorvix --fixes --re
expect "" dorvix --republicain --j
expect "" dorvix --republicain --ta
expect "" dorvix --republicain --o
expect "" dorvix --republicain --to
expect "" dorvix --republicain --fi
expect "--csv" dorvix --republicain --cs
expect "--gregorien" dorvix --republicain --g
expect "--de" dorvix --republicain --d
# After it, only the years the Republican calendar was used in, bounds included.
republican_years="$(echo {1792..1805}) 1871"
expect "$republican_years" dorvix --republicain -- ""
expect "$(echo {1792..1799})" dorvix --republicain 17
expect "$(echo {1800..1805}) 1871" dorvix --csv --republicain 18
expect "1871" dorvix --republicain 187
expect "" dorvix --republicain 1806
expect "" dorvix --republicain 20
expect "$republican_years" dorvix --republicain --de ""
expect "$(echo {1795..1805}) 1871" dorvix --republicain --a 1871 --de 1795 --a ""
expect "$(echo {1792..1795})" dorvix --republicain --a 1795 --de 17
expect "--de=1871" dorvix --republicain --de=187
expect "" dorvix --republicain --de 2000
# Without it, every year of the range.
expect "$(echo {1800..1809})" dorvix --csv 180
# --dater, the window: only as the first word, and nothing after it.
expect "--dater" dorvix --da
expect "" dorvix -- --da
expect "" dorvix --julien --da
expect "" dorvix 2009 --da
expect "" dorvix --dater --
expect "" dorvix --dater ""
expect "" dorvix --dater 17
expect "" dorvix --dater "12 pluviôse an III" --j
# --lire as --jour, with --ics too; its texts are no years.
expect "--lire" dorvix --li
expect "--csv" dorvix --lire --c
expect "--ics" dorvix --lire --i
expect "" dorvix --lire --ta
expect "" dorvix --tableau --li
expect "" dorvix --comput --li
expect "" dorvix --lire 17
expect "" dorvix --lire --fi
# After "--", only years; a word beginning with a digit is a year.
expect "" dorvix -- --ta
expect "2100" dorvix --julien -- 2100
expect "$centuries" dorvix --julien -- ""
expect "" dorvix --de 2000 --a 2010 -- ""
expect "$(echo {2090..2099})" dorvix --tableau 209
expect "$(echo {30..39})" dorvix 3
expect "" dorvix 0
# A redirection's file is no year nor option of the program's.
expect "--toutes" dorvix --csv ">" --tableau --t
expect "--dater --de" dorvix 2 ">" erreurs --d
expect "" dorvix 2009 ">" x --d

# The program's range, from its refusal of a year outside it: the completion offers its first
# and last years, and none beyond.
refusal=$(LC_ALL=C.UTF-8 "$dorvix" -- 0 2>&1 >/dev/null)
if [[ $refusal =~ ([0-9]{4})–([0-9]{4}) ]]; then
    first=${BASH_REMATCH[1]}
    last=${BASH_REMATCH[2]}
    expect "$first" dorvix --de "$first"
    expect "" dorvix --de $((first - 1))
    expect "$last" dorvix --a "$last"
    expect "" dorvix --a $((last + 1))
else
    echo "no range in the refusal: $refusal"
    failed=1
fi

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
# The names offered after --fete are those the usage lists, every one, in its order.
COMP_WORDS=(dorvix --fete "")
COMP_CWORD=2
_dorvix
names=$("$dorvix" --help | sed -n '/^Les NOM de --fete/,/^$/p' | tail -n +3 | tr -d ' \n' | tr , '\n'
    echo
    "$dorvix" --help | sed -n '/^Et ceux des fêtes fixes/,/^$/p' | tail -n +3 | tr -d ' \n' | tr , '\n')
if [[ "$(printf '%s\n' "${COMPREPLY[@]}")" != "$names" ]]; then
    echo "the completion offers after --fete:"$'\n'"${COMPREPLY[*]}"$'\n'"the usage names:"$'\n'"$names"
    failed=1
fi
# And those of the Orthodox cycle after --orthodoxe --fete.
COMP_WORDS=(dorvix --orthodoxe --fete "")
COMP_CWORD=3
_dorvix
names=$("$dorvix" --help | sed -n '/^Avec --orthodoxe, ceux du cycle/,/^$/p' | tail -n +3 |
    tr -d ' \n' | tr , '\n')
if [[ -z $names || "$(printf '%s\n' "${COMPREPLY[@]}")" != "$names" ]]; then
    echo "the completion offers after --orthodoxe --fete:"$'\n'"${COMPREPLY[*]}"$'\n'"the usage names:"$'\n'"$names"
    failed=1
fi
# The completion is registered for the program's name.
if [[ "$(complete -p dorvix)" != "complete -F _dorvix dorvix" ]]; then
    echo "not registered: $(complete -p dorvix 2>&1)"
    failed=1
fi
if [[ -s $errors ]]; then
    echo "the completion wrote:"
    cat "$errors"
    failed=1
fi
exit $failed
