# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The English and the French page describe the same command line: the same options (every
# bold \-\-word), the same exit statuses, the same files and environment variables.
#   cmake -DENGLISH=dorvix.1.in -DFRENCH=dorvix.fr.1.in -P check_pages_agree.cmake

# The sorted, distinct matches of REGEX in FILE's lines that begin with one of the macros.
function(marked file regex out)
    file(STRINGS "${file}" lines REGEX "^\\.(B|BR|BI|I|IR|TP|TQ|OP|RB)( |$)")
    set(found)
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "${regex}" matches "${line}")
        list(APPEND found ${matches})
    endforeach()
    list(REMOVE_DUPLICATES found)
    list(SORT found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(kinds
    "options|\\\\-\\\\-?[a-z]+"
    "files|/usr/[^ ]+"
    "variables|[A-Z][A-Z_]+_[A-Z]+|LANG|DISPLAY")
foreach(kind IN LISTS kinds)
    string(REPLACE "|" ";" fields "${kind}")
    list(POP_FRONT fields name)
    list(JOIN fields "|" regex)
    marked("${ENGLISH}" "${regex}" english)
    marked("${FRENCH}" "${regex}" french)
    if(NOT english STREQUAL french)
        message(FATAL_ERROR "the pages name different ${name}:\n"
                            "  English: ${english}\n  French:  ${french}")
    endif()
    list(LENGTH english count)
    message(STATUS "${count} ${name} in both pages")
endforeach()

# The exit statuses: the bold numbers that follow the section's heading, up to the next one.
foreach(language IN ITEMS ENGLISH FRENCH)
    file(READ "${${language}}" text)
    string(REGEX MATCH "\n\\.SH \"(EXIT STATUS|CODE DE RETOUR)\"\n(.*)" section "${text}")
    string(REGEX REPLACE "\n\\.SH .*" "" section "${CMAKE_MATCH_2}")
    string(REGEX MATCHALL "\\.TP\n\\.B [0-9]+" statuses "${section}")
    set(statuses_${language} "${statuses}")
endforeach()
if(NOT statuses_ENGLISH STREQUAL statuses_FRENCH OR statuses_ENGLISH STREQUAL "")
    message(FATAL_ERROR "exit statuses differ: ${statuses_ENGLISH} / ${statuses_FRENCH}")
endif()
