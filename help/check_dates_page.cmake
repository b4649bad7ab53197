# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Checks the generated page "Tableau des dates": one row per year of the range, and a few rows
# against dates known from elsewhere (ncal -e and ncal -o give the same Easters): the first and
# last years, the two Gauss exceptions, and the worked year 2009.
#   cmake -DPAGE=tableau.html -P check_dates_page.cmake

if(NOT EXISTS "${PAGE}")
    message(FATAL_ERROR "${PAGE} does not exist")
endif()
file(STRINGS "${PAGE}" rows REGEX "^<tr><td>[0-9]+</td>" ENCODING UTF-8)
list(LENGTH rows count)
if(NOT count EQUAL 151)
    message(FATAL_ERROR "${PAGE} has ${count} year rows, not 151 (1950 to 2100)")
endif()

# Year; Gregorian Mardi-Gras, Cendres, Pâques, Ascension, Pentecôte; Julian Easter in Julian
# numbering, then its civil date.
set(known
    "1950 21/02/1950 22/02/1950 09/04/1950 18/05/1950 28/05/1950 27/03/1950 09/04/1950"
    "1954 02/03/1954 03/03/1954 18/04/1954 27/05/1954 06/06/1954 12/04/1954 25/04/1954"
    "1981 03/03/1981 04/03/1981 19/04/1981 28/05/1981 07/06/1981 13/04/1981 26/04/1981"
    "2009 24/02/2009 25/02/2009 12/04/2009 21/05/2009 31/05/2009 06/04/2009 19/04/2009"
    "2100 09/02/2100 10/02/2100 28/03/2100 06/05/2100 16/05/2100 18/04/2100 02/05/2100")
foreach(row IN LISTS known)
    string(REPLACE " " "</td><td>" cells "${row}")
    set(expected "<tr><td>${cells}</td></tr>")
    list(FIND rows "${expected}" found)
    if(found EQUAL -1)
        string(REGEX MATCH "^[0-9]+" year "${row}")
        list(FILTER rows INCLUDE REGEX "^<tr><td>${year}</td>")
        message(FATAL_ERROR "${PAGE}: the row of ${year} should read\n  ${expected}\nbut reads\n  ${rows}")
    endif()
endforeach()
message(STATUS "${PAGE}: 151 years, the known rows are right")
