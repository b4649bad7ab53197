# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Every option the program's own usage lists (dorvix --help, its "Options :" section) is
# described in both manual pages and in the help's page of the command line, so that an option
# added to the program cannot be left out of its documents.
#   cmake -DPROGRAM=dorvix -DENGLISH=dorvix.1.in -DFRENCH=dorvix.fr.1.in
#         -DHELP_PAGE=ligne_de_commande.html -P check_help_options.cmake

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dorvix --help ended with ${status}")
endif()
string(REGEX REPLACE ".*\nOptions :\n" "" options_section "${usage}")
string(REGEX MATCHALL "\n  (-[a-z], )?--[a-z][a-z-]*" option_lines "\n${options_section}")
set(options)
foreach(line IN LISTS option_lines)
    string(REGEX MATCHALL "-?-[a-z][a-z-]*" names "${line}")
    list(APPEND options ${names})
endforeach()
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 10)
    message(FATAL_ERROR "only ${count} options read from dorvix --help: ${options}")
endif()

file(READ "${ENGLISH}" english)
file(READ "${FRENCH}" french)
file(READ "${HELP_PAGE}" help)
set(missing)
foreach(option IN LISTS options)
    # roff writes each dash of an option as "\-"; the help page writes the option as it is typed,
    # followed by no other letter of a name.
    string(REPLACE "-" "\\-" roff "${option}")
    foreach(page IN ITEMS english french)
        string(FIND "${${page}}" "${roff}" at)
        if(at EQUAL -1)
            list(APPEND missing "${option} (${page} manual page)")
        endif()
    endforeach()
    string(REGEX MATCH "${option}([^a-z-]|$)" in_help "${help}")
    if(NOT in_help)
        list(APPEND missing "${option} (help/ligne_de_commande.html)")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "options of dorvix --help not described:\n  ${missing}")
endif()
message(STATUS "${count} options of dorvix --help in both manual pages and the help page")
