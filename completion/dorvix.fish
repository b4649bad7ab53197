# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Fish completion of dorvix, with the rules of the bash one (completion/dorvix.bash): after --de and
# --a ("--de 2000", "--de=2000") years of the range, after --a none before the year of --de and
# after --de none after the year of --a; a year offered by its leading digits: the centuries first
# ("15" to "40", each with the years it holds), then the decades ("178"), then the years once they
# are few; after "--", or for a word that begins with a digit, years unless --de and --a choose
# them; after --fete ("--fete trinite", "--fete=trinite", "--fete trinite,fete-d") the days' names,
# the last of a comma-separated list completed after the others (the Latin cycle's and the fixed
# days', with --orthodoxe the Orthodox one's, all with --orthodoxe and --gregorien or --julien);
# after --style ("--style noel", "--style=noel") the year styles' names; --fixes without --fete,
# --comput nor --jour; after --jour nothing for the dates; otherwise the
# options not given yet, one output form at most (--tableau, --csv, --ics and --gedcom exclude each
# other), one choice of days (--toutes, --cycle and --fete, which may come again), one of --comput
# and --jour, neither with a choice of days, --comput without --ics, --jour without --tableau,
# --ics, --de and --a (--lire with --ics, but neither after years nor with years after it), --gedcom
# with --jour or --lire only, --republicain (a subject too) without --tableau, --julien, --orthodoxe
# nor --fixes, and after it only the years the Republican calendar was used in (1792 to 1805, 1871);
# --dater, which opens the window, only as the first word and nothing after it; --de and --a only
# while no year is given. Redirections (">", "2>"...) never reach these functions: fish completes
# their file names itself. Nothing the user typed is evaluated: the words are only compared and
# counted.

# The years of the command line. Every year has four digits: the prefix arithmetic relies on it.
set -g __dorvix_first_year 1583
set -g __dorvix_last_year 4099
# The years --republicain takes, those the Republican calendar was used in.
set -g __dorvix_republican_years (seq 1792 1805) 1871
# Whole years are offered once they are this few; more are grouped by their leading digits.
set -g __dorvix_most_years 20
# The names --fete takes, the days' words of the program's table, written in when building.
set -g __dorvix_feasts @DORVIX_LATIN_DAYS@
# And those of the fixed days, after a Latin cycle's.
set -g __dorvix_fixed_days @DORVIX_FIXED_DAYS@
# With --orthodoxe, those of the Orthodox cycle.
set -g __dorvix_orthodox_feasts @DORVIX_ORTHODOX_DAYS@

# The names --style takes, the styles' words of the program's table, written in when building.
set -g __dorvix_year_styles @DORVIX_YEAR_STYLES@

# __dorvix_years PREFIX FIRST LAST: the years FIRST..LAST beginning with PREFIX, or their groups
# of leading digits, each with the years it holds.
function __dorvix_years --argument-names prefix first last
    string match -qr -- '^([1-9][0-9]{0,3})?$' $prefix; or return
    set -l length (string length -- "$prefix")
    set -l scale (math "10 ^ (4 - $length)")
    set -l start 0
    set -l end 9999
    if test -n "$prefix"
        set start (math "$prefix * $scale")
        set end (math "($prefix + 1) * $scale - 1")
    end
    test $start -lt $first; and set start $first
    test $end -gt $last; and set end $last
    test $start -le $end; or return
    if test (math "$end - $start + 1") -le $__dorvix_most_years
        seq $start $end
        return
    end
    # Two digits at least (the centuries), one more while a single group would be offered.
    set -l digits (math "$length + 1")
    test $digits -lt 2; and set digits 2
    while test $digits -lt 3
        and test (math "floor($start / 10 ^ (4 - $digits))") -eq (math "floor($end / 10 ^ (4 - $digits))")
        set digits (math "$digits + 1")
    end
    set scale (math "10 ^ (4 - $digits)")
    for group in (seq (math "floor($start / $scale)") (math "floor($end / $scale)"))
        set -l from (math "$group * $scale")
        set -l to (math "($group + 1) * $scale - 1")
        test $from -lt $start; and set from $start
        test $to -gt $end; and set to $end
        printf '%s\t%s–%s\n' $group $from $to
    end
end

# The years of __dorvix_republican_years from FIRST to LAST that begin with PREFIX, the text
# typed compared as it is.
function __dorvix_listed_years --argument-names prefix first last
    for year in $__dorvix_republican_years
        test $year -ge $first -a $year -le $last; or continue
        if test -z "$prefix"
            or test "$(string sub -l (string length -- "$prefix") -- $year)" = "$prefix"
            echo $year
        end
    end
end

# A year as the bounds take it: four digits within the range.
function __dorvix_is_year --argument-names text
    string match -qr -- '^[1-9][0-9]{3}$' $text
    and test $text -ge $__dorvix_first_year -a $text -le $__dorvix_last_year
end

# Every proposal for the word under the cursor, already matched against what it holds.
function __dorvix_complete
    set -l words (commandline -opc)
    set -l current (commandline -ct)
    set -l given
    set -l first
    set -l last
    set -l years_given
    set -l dashes
    set -l i 2
    while test $i -le (count $words)
        set -l word $words[$i]
        set i (math $i + 1)
        if test -n "$dashes"
            set years_given 1
            continue
        end
        switch $word
            case --
                set dashes 1
            case --de -de --a -a '--de=*' '-de=*' '--a=*' '-a=*'
                set -l bound (string replace -r -- '^--?([a-z]+).*' '$1' $word)
                set -a given --$bound
                set -l value
                if string match -q -- '*=*' $word
                    set value (string replace -r -- '^[^=]*=' '' $word)
                else if test $i -le (count $words)
                    set value $words[$i]
                    set i (math $i + 1)
                end
                if __dorvix_is_year "$value"
                    test $bound = de; and set first $value; or set last $value
                end
            case --fete -fete '--fete=*' '-fete=*'
                set -a given --fete
                if not string match -q -- '*=*' $word; and test $i -le (count $words)
                    set i (math $i + 1)
                end
            case --style -style '--style=*' '-style=*'
                # Its value is a style's name, no year.
                set -a given --style
                if not string match -q -- '*=*' $word; and test $i -le (count $words)
                    set i (math $i + 1)
                end
            case '-*'
                # The program reads "-toutes" as "--toutes", "-h" as "--help".
                set -l name (string replace -r -- '^-+([^=]*).*' '$1' $word)
                switch $name
                    case h
                        set name help
                    case v
                        set name version
                end
                set -a given --$name
            case '*'
                set years_given 1
        end
    end

    # The window's text after --dater is free, and nothing else goes with it.
    contains -- --dater $given; and return

    # The years: with --republicain those it takes, otherwise every year of the range.
    set -l years_of __dorvix_years
    contains -- --republicain $given; and set years_of __dorvix_listed_years

    set -l previous $words[-1]
    set -l option_prefix
    if test -z "$dashes"; and string match -qr -- '^--?(de|a|fete|style)=' $current
        set previous (string replace -r -- '=.*' '' $current)
        set option_prefix $previous=
        set current (string replace -r -- '^[^=]*=' '' $current)
    end
    if test -z "$dashes"
        switch $previous
            case --de -de
                test -n "$last"; or set last $__dorvix_last_year
                $years_of "$current" $__dorvix_first_year $last | string replace -r -- '^' "$option_prefix"
                return
            case --a -a
                test -n "$first"; or set first $__dorvix_first_year
                $years_of "$current" $first $__dorvix_last_year | string replace -r -- '^' "$option_prefix"
                return
            case --fete -fete
                # The names before the last comma stay as typed.
                set -l before (string match -r -- '^.*,' $current)
                set -l last (string replace -r -- '^.*,' '' $current)
                set -l names $__dorvix_feasts $__dorvix_fixed_days
                if contains -- --orthodoxe $given
                    set names $__dorvix_orthodox_feasts
                    if contains -- --gregorien $given; or contains -- --julien $given
                        set names $__dorvix_feasts $__dorvix_fixed_days
                        for name in $__dorvix_orthodox_feasts
                            contains -- $name $names; or set -a names $name
                        end
                    end
                end
                for name in $names
                    if test -z "$last"
                        or test "$(string sub -l (string length -- "$last") -- $name)" = "$last"
                        echo "$option_prefix$before$name"
                    end
                end
                return
            case --style -style
                for name in $__dorvix_year_styles
                    if test -z "$current"
                        or test "$(string sub -l (string length -- "$current") -- $name)" = "$current"
                        echo "$option_prefix$name"
                    end
                end
                return
        end
    end

    # Years, unless a range chooses them or the words are dates (--jour).
    if test -n "$dashes"; or string match -qr -- '^[0-9]' $current
        contains -- --de $given; or contains -- --a $given; or contains -- --jour $given
        or contains -- --lire $given
        or $years_of "$current" $__dorvix_first_year $__dorvix_last_year
        return
    end

    set -l days
    contains -- --toutes $given; or contains -- --cycle $given; or contains -- --fete $given
    and set days 1
    set -l subject
    contains -- --comput $given; or contains -- --jour $given; or contains -- --lire $given
    or contains -- --republicain $given; and set subject 1
    set -l republican
    contains -- --republicain $given; and set republican 1
    for option in --gregorien --julien --orthodoxe --toutes --cycle --fete --fixes --comput \
            --jour --lutherien --lire --style --republicain --dater --tableau --csv --ics --gedcom \
            --de --a --help -h --version -v --
        # --lutherien goes with --jour only: not with what --jour excludes.
        if contains -- --lutherien $given
            contains -- $option --comput --lire --republicain --toutes --cycle --fete --fixes \
                --tableau --ics --de --a; and continue
        end
        # --gedcom goes with --jour and --lire only: not with the years' options.
        if contains -- --gedcom $given
            contains -- $option --comput --republicain --toutes --cycle --fete --fixes --de --a
            and continue
        end
        switch $option
            case -h
                contains -- --help $given; and continue
            case -v
                contains -- --version $given; and continue
            case --fete
                contains -- --toutes $given; or contains -- --cycle $given
                or contains -- --fixes $given; and continue
            case --fixes
                contains -- --fixes $given; or contains -- --fete $given
                or test -n "$subject"; and continue
            case '*'
                contains -- $option $given; and continue
        end
        switch $option
            case --gedcom
                # A form of the days of --jour and --lire: not with the years' subjects and
                # options.
                contains -- --tableau $given; or contains -- --csv $given
                or contains -- --ics $given; and continue
                contains -- --comput $given; or test -n "$republican$days"; and continue
                contains -- --fixes $given; or contains -- --de $given
                or contains -- --a $given; and continue
            case --tableau --csv --ics
                contains -- --tableau $given; or contains -- --csv $given
                or contains -- --ics $given; or contains -- --gedcom $given; and continue
                if test $option != --csv
                    contains -- --jour $given; and continue
                end
                if test $option = --tableau
                    contains -- --lire $given; and continue
                    test -n "$republican"; and continue
                end
                if test $option = --ics
                    contains -- --comput $given; and continue
                end
            case --julien --orthodoxe
                test -n "$republican"; and continue
            case --republicain
                test -n "$subject$days"; and continue
                contains -- --tableau $given; or contains -- --julien $given
                or contains -- --orthodoxe $given; or contains -- --fixes $given; and continue
            case --toutes --cycle --fete
                test -n "$subject"; and continue
                test $option != --fete -a -n "$days"; and continue
            case --comput --jour --lire
                test -n "$subject$days"; and continue
                contains -- --fixes $given; and continue
                if test $option = --comput
                    contains -- --ics $given; and continue
                else if test $option = --lire
                    contains -- --tableau $given; or contains -- --de $given
                    or contains -- --a $given; or test -n "$years_given"; and continue
                else
                    contains -- --tableau $given; or contains -- --ics $given
                    or contains -- --de $given; or contains -- --a $given; and continue
                end
            case --dater
                set -q given[1]; or test -n "$years_given$dashes"; and continue
            case --de --a
                test -n "$years_given"; and continue
                contains -- --jour $given; or contains -- --lire $given; and continue
            case --style
                # The year style of the typed dates: with --jour or --lire only.
                contains -- --comput $given; and continue
                test -n "$republican$days"; and continue
                contains -- --fixes $given; or contains -- --tableau $given; and continue
                contains -- --de $given; or contains -- --a $given; and continue
            case --lutherien
                # A date's Sunday in the Lutheran reckoning: with --jour only.
                contains -- --comput $given; or contains -- --lire $given; and continue
                test -n "$republican$days"; and continue
                contains -- --fixes $given; or contains -- --tableau $given; and continue
                contains -- --ics $given; or contains -- --de $given
                or contains -- --a $given; and continue
        end
        # A prefix compared as text: the typed word is no pattern.
        if test -z "$current"
            or test "$(string sub -l (string length -- "$current") -- $option)" = "$current"
            echo $option
        end
    end
end

complete -c dorvix -f -a '(__dorvix_complete)'
