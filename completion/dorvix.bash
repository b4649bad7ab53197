# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Bash completion of dorvix. Plain bash (compgen, compopt), so that it works without the helpers
# of the bash-completion package, and it proposes only what the program accepts:
# - after a redirection (">", ">>", "<", "2>"...), file names, as bash completes them itself;
# - after --de and --a ("--de 2000", "--de=2000"), years of the range, and after --a none before
#   the year of --de (after --de none after the year of --a);
# - a year is offered by its leading digits, like a folder: the centuries first ("15" to "40"),
#   then the decades ("178"), then the years themselves once they are few;
# - after "--", or for a word that begins with a digit, years, unless --de and --a choose them;
# - after --fete ("--fete trinite", "--fete=trinite", "--fete trinite,fete-d"), the days' names,
#   the last of a comma-separated list completed after the others: those of the Latin cycle and
#   the fixed days, with --orthodoxe those of the Orthodox one, and all with --orthodoxe and
#   --gregorien or --julien;
# - after --style ("--style noel", "--style=noel"), the year styles' names;
# - after --jour, nothing for the dates, which are no years;
# - otherwise the options not given yet, and one output form at most (--tableau, --csv, --ics and
#   --gedcom exclude each other), one choice of days (--toutes, --cycle and --fete, which may be given
#   again), --fixes without --fete, one of --comput and --jour, neither with a choice of days
#   nor --fixes, --comput without --ics,
#   --jour without --tableau, --ics, --de and --a; --lire as --jour, but with --ics too, and
#   nothing after it, its texts being no years; --gedcom with --jour or --lire only; --de and --a only while no year is given.
#   --republicain, a subject as well, without --tableau, --julien, --orthodoxe nor --fixes, and
#   after it only the years the Republican calendar was used in, 1792 to 1805 and 1871;
# - --dater, which opens the window, only as the first word, and nothing after it (its text is
#   free).
# Nothing the user typed is ever evaluated: the words are only compared and counted.

# The years of the command line. Every year has four digits: the prefix arithmetic relies on it.
_dorvix_first_year=1583
_dorvix_last_year=4099
# The years --republicain takes, those the Republican calendar was used in.
_dorvix_republican_years=({1792..1805} 1871)
# Whole years are offered once they are this few; more are grouped by their leading digits.
_dorvix_most_years=20
# The names --style takes, the styles' words of the program's table, written in when building.
_dorvix_styles=(@DORVIX_YEAR_STYLES@)

# The names --fete takes, the days' words of the program's table, written in when building.
_dorvix_feasts=(@DORVIX_LATIN_DAYS@)
# And those of the fixed days, after a Latin cycle's.
_dorvix_fixed_days=(@DORVIX_FIXED_DAYS@)
# With --orthodoxe, those of the Orthodox cycle.
_dorvix_orthodox_feasts=(@DORVIX_ORTHODOX_DAYS@)

# _dorvix_feast_names WORD NAME...: fills COMPREPLY with the NAMEs that complete the last name of
# WORD, a comma-separated list, each after the names before it, each once.
_dorvix_feast_names()
{
    local word=$1 before= last=$1 name
    local -A offered=()
    shift
    if [[ $word == *,* ]]; then
        before=${word%,*},
        last=${word##*,}
    fi
    COMPREPLY=()
    for name in "$@"; do
        [[ $name == "$last"* && -z ${offered[$name]:-} ]] || continue
        offered[$name]=1
        COMPREPLY+=("$before$name")
    done
    return 0
}

# _dorvix_years PREFIX FIRST LAST: fills COMPREPLY with the years FIRST..LAST beginning with
# PREFIX, or with their groups of leading digits (then without the space after them).
_dorvix_years()
{
    local prefix=$1 first=$2 last=$3
    COMPREPLY=()
    [[ $prefix =~ ^[1-9][0-9]{0,3}$ ]] || [[ -z $prefix ]] || return 0
    local scale=$((10 ** (4 - ${#prefix})))
    local start=$((${prefix:-0} * scale)) end=$(((${prefix:-0} + 1) * scale - 1))
    [[ -z $prefix ]] && end=9999
    ((start < first)) && start=$first
    ((end > last)) && end=$last
    ((start > end)) && return 0
    local year
    if ((end - start + 1 <= _dorvix_most_years)); then
        for ((year = start; year <= end; ++year)); do COMPREPLY+=("$year"); done
        return 0
    fi
    # Two digits at least (the centuries), one more while a single group would be offered.
    local digits=$((${#prefix} + 1)) group
    ((digits < 2)) && digits=2
    while ((digits < 3 && start / 10 ** (4 - digits) == end / 10 ** (4 - digits))); do
        ((++digits))
    done
    scale=$((10 ** (4 - digits)))
    for ((group = start / scale; group <= end / scale; ++group)); do COMPREPLY+=("$group"); done
    compopt -o nospace 2>/dev/null
    return 0
}

# _dorvix_listed_years PREFIX FIRST LAST YEAR...: fills COMPREPLY with the YEARs from FIRST to
# LAST that begin with PREFIX, the text typed compared as it is.
_dorvix_listed_years()
{
    local prefix=$1 first=$2 last=$3 year
    shift 3
    COMPREPLY=()
    for year in "$@"; do
        ((year >= first && year <= last)) && [[ $year == "$prefix"* ]] && COMPREPLY+=("$year")
    done
    return 0
}

# A year as the bounds take it: four digits within the range.
_dorvix_is_year()
{
    [[ $1 =~ ^[1-9][0-9]{3}$ ]] && (($1 >= _dorvix_first_year && $1 <= _dorvix_last_year))
}

# A redirection operator as bash's completion splits it: "2>" comes as "2" and ">".
_dorvix_is_redirection()
{
    local operator='^[<>&]+[|]?$'
    [[ $1 =~ $operator && $1 != '<<' && $1 != '<<<' ]]
}

_dorvix()
{
    local current=${COMP_WORDS[COMP_CWORD]}
    local previous=
    ((COMP_CWORD > 0)) && previous=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    if _dorvix_is_redirection "$previous"; then
        # Readline's own file name completion, as after any command.
        compopt -o default 2>/dev/null
        return 0
    fi

    # What the words before the current one have given: the options, the bounds' years, the
    # years, and whether "--" has ended the options.
    local -A given=()
    local first_year= last_year= years_given= dashes= word bound value i
    for ((i = 1; i < COMP_CWORD; ++i)); do
        word=${COMP_WORDS[i]}
        if _dorvix_is_redirection "$word"; then
            ((++i)) # its file
            continue
        fi
        if [[ -n $dashes ]]; then
            years_given=1
            continue
        fi
        case $word in
        --) dashes=1 ;;
        --de | -de | --a | -a | --de=* | -de=* | --a=* | -a=*)
            bound=${word%%=*}
            bound=${bound#-}
            bound=-${bound#-}
            given[-$bound]=1
            if [[ $word == *=* ]]; then
                value=${word#*=}
            elif ((i + 1 < COMP_CWORD)); then
                value=${COMP_WORDS[++i]}
                # "--de=2000" split by bash at "=".
                [[ $value == = ]] && ((i + 1 < COMP_CWORD)) && value=${COMP_WORDS[++i]}
            else
                value=
            fi
            if _dorvix_is_year "$value"; then
                [[ $bound == -de ]] && first_year=$value || last_year=$value
            fi
            ;;
        --style | -style | --style=* | -style=*)
            given[--style]=1
            if [[ $word != *=* ]] && ((i + 1 < COMP_CWORD)); then
                ((++i))
                [[ ${COMP_WORDS[i]} == = ]] && ((i + 1 < COMP_CWORD)) && ((++i))
            fi
            ;;
        --fete | -fete | --fete=* | -fete=*)
            given[--fete]=1
            if [[ $word != *=* ]] && ((i + 1 < COMP_CWORD)); then
                ((++i))
                [[ ${COMP_WORDS[i]} == = ]] && ((i + 1 < COMP_CWORD)) && ((++i))
            fi
            ;;
        -*)
            # The program reads "-toutes" as "--toutes", "-h" as "--help".
            word=${word%%=*}
            while [[ $word == -* ]]; do word=${word#-}; done
            case $word in h) word=help ;; v) word=version ;; esac
            given[--$word]=1
            ;;
        *)
            # A file descriptor before a redirection ("2>") is no year.
            [[ $word =~ ^[0-9]{1,3}$ ]] && _dorvix_is_redirection "${COMP_WORDS[i + 1]:-}" ||
                years_given=1
            ;;
        esac
    done

    # The window's text after --dater is free, and nothing else goes with it.
    [[ -n ${given[--dater]:-} ]] && return 0

    # "--de=2009": bash breaks the words at "=" unless told otherwise, giving "--de" "=" "2009"
    # (the current word is "=" itself right after it).
    if [[ $current == = ]]; then
        previous=${COMP_WORDS[COMP_CWORD - 1]}
        current=
    elif [[ $previous == = ]] && ((COMP_CWORD > 1)); then
        previous=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local prefix_option=
    if [[ -z $dashes && $current =~ ^(--?(de|a|fete|style))=(.*)$ ]]; then
        # The same when "=" does not break words.
        previous=${BASH_REMATCH[1]}
        prefix_option=$previous=
        current=${BASH_REMATCH[3]}
    fi
    # The years: with --republicain those it takes, otherwise every year of the range.
    local years_of=_dorvix_years
    local -a listed=()
    if [[ -n ${given[--republicain]:-} ]]; then
        years_of=_dorvix_listed_years
        listed=("${_dorvix_republican_years[@]}")
    fi
    if [[ -z $dashes ]]; then
        case $previous in
        --de | -de)
            $years_of "$current" "$_dorvix_first_year" "${last_year:-$_dorvix_last_year}" \
                "${listed[@]}"
            ;;
        --a | -a)
            $years_of "$current" "${first_year:-$_dorvix_first_year}" "$_dorvix_last_year" \
                "${listed[@]}"
            ;;
        esac
        case $previous in
        --fete | -fete)
            local -a names=("${_dorvix_feasts[@]}" "${_dorvix_fixed_days[@]}")
            if [[ -n ${given[--orthodoxe]:-} ]]; then
                names=("${_dorvix_orthodox_feasts[@]}")
                [[ -n ${given[--gregorien]:-}${given[--julien]:-} ]] &&
                    names=("${_dorvix_feasts[@]}" "${_dorvix_fixed_days[@]}" "${names[@]}")
            fi
            _dorvix_feast_names "$current" "${names[@]}"
            ;;
        esac
        case $previous in
        --style | -style)
            mapfile -t COMPREPLY < <(compgen -W "${_dorvix_styles[*]}" -- "$current")
            ;;
        esac
        case $previous in
        --de | -de | --a | -a | --fete | -fete | --style | -style)
            [[ -n $prefix_option ]] && COMPREPLY=("${COMPREPLY[@]/#/$prefix_option}")
            return 0
            ;;
        esac
    fi

    # Years, unless a range chooses them or the words are dates (--jour).
    if [[ -n $dashes || $current == [0-9]* ]]; then
        [[ -n ${given[--de]:-}${given[--a]:-}${given[--jour]:-}${given[--lire]:-} ]] ||
            $years_of "$current" "$_dorvix_first_year" "$_dorvix_last_year" "${listed[@]}"
        return 0
    fi

    local days=${given[--toutes]:-}${given[--cycle]:-}${given[--fete]:-}
    local options=() option
    local republican=${given[--republicain]:-}
    for option in --gregorien --julien --orthodoxe --toutes --cycle --fete --fixes --comput \
        --jour --lutherien --lire --style --republicain --dater --tableau --csv --ics --gedcom --de \
        --a --help -h --version -v --; do
        # --style goes with --jour and --lire only.
        if [[ -n ${given[--style]:-} ]]; then
            case $option in
            --comput | --republicain | --toutes | --cycle | --fete | --fixes | --tableau | --de | --a)
                continue
                ;;
            esac
        fi
        # --lutherien goes with --jour only: not with what --jour excludes.
        if [[ -n ${given[--lutherien]:-} ]]; then
            case $option in
            --comput | --lire | --republicain | --toutes | --cycle | --fete | --fixes | --tableau | \
                --ics | --de | --a) continue ;;
            esac
        fi
        # --gedcom goes with --jour and --lire only: not with the years' options.
        if [[ -n ${given[--gedcom]:-} ]]; then
            case $option in
            --comput | --republicain | --toutes | --cycle | --fete | --fixes | --de | --a) continue ;;
            esac
        fi
        case $option in
        -h) [[ -n ${given[--help]:-} ]] && continue ;;
        -v) [[ -n ${given[--version]:-} ]] && continue ;;
        --fete) [[ -n ${given[--toutes]:-}${given[--cycle]:-}${given[--fixes]:-} ]] && continue ;;
        --fixes)
            [[ -n ${given[--fixes]:-}${given[--fete]:-}${given[--comput]:-}${given[--jour]:-}${given[--lire]:-} ]] &&
                continue
            [[ -n $republican ]] && continue
            ;;
        *) [[ -n ${given[$option]:-} ]] && continue ;;
        esac
        case $option in
        --tableau | --csv | --ics | --gedcom)
            [[ -n ${given[--tableau]:-}${given[--csv]:-}${given[--ics]:-}${given[--gedcom]:-} ]] &&
                continue
            ;;&
        # A form of the days of --jour and --lire: not with the years' subjects and options.
        --gedcom)
            [[ -n ${given[--comput]:-}$republican$days${given[--fixes]:-}${given[--de]:-}${given[--a]:-} ]] &&
                continue
            ;;
        --tableau | --ics) [[ -n ${given[--jour]:-} ]] && continue ;;&
        --tableau) [[ -n ${given[--lire]:-} ]] && continue ;;&
        --tableau) [[ -n $republican ]] && continue ;;
        --ics) [[ -n ${given[--comput]:-} ]] && continue ;;
        --julien | --orthodoxe) [[ -n $republican ]] && continue ;;
        --toutes | --cycle | --fete)
            [[ -n ${given[--comput]:-}${given[--jour]:-}${given[--lire]:-}$republican ]] && continue
            ;;&
        --toutes | --cycle) [[ -n $days ]] && continue ;;
        --republicain)
            [[ -n ${given[--comput]:-}${given[--jour]:-}${given[--lire]:-}$days ]] && continue
            [[ -n ${given[--tableau]:-}${given[--julien]:-}${given[--orthodoxe]:-} ]] && continue
            [[ -n ${given[--fixes]:-} ]] && continue
            ;;
        --comput | --jour | --lire)
            [[ -n ${given[--comput]:-}${given[--jour]:-}${given[--lire]:-}$days${given[--fixes]:-} ]] &&
                continue
            [[ -n $republican ]] && continue
            ;;&
        --comput) [[ -n ${given[--ics]:-} ]] && continue ;;
        --jour)
            [[ -n ${given[--tableau]:-}${given[--ics]:-}${given[--de]:-}${given[--a]:-} ]] &&
                continue
            ;;
        --lire)
            [[ -n ${given[--tableau]:-}${given[--de]:-}${given[--a]:-}$years_given ]] && continue
            ;;
        --de | --a) [[ -n $years_given${given[--jour]:-}${given[--lire]:-} ]] && continue ;;
        --dater) [[ ${#given[@]} -gt 0 || -n $years_given$dashes ]] && continue ;;
        # The year style of the typed dates: with --jour or --lire only.
        --style)
            [[ -n ${given[--comput]:-}$republican$days${given[--fixes]:-}${given[--tableau]:-} ]] &&
                continue
            [[ -n ${given[--de]:-}${given[--a]:-} ]] && continue
            ;;
        # A date's Sunday in the Lutheran reckoning: with --jour only.
        --lutherien)
            [[ -n ${given[--comput]:-}${given[--lire]:-}$republican$days${given[--fixes]:-} ]] &&
                continue
            [[ -n ${given[--tableau]:-}${given[--ics]:-}${given[--de]:-}${given[--a]:-} ]] && continue
            ;;
        esac
        options+=("$option")
    done
    mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$current")
    return 0
}

complete -F _dorvix dorvix
