# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# man -l reads the compressed page back and shows every section named in SECTIONS.
#   cmake -DPAGE=dorvix.1.gz "-DSECTIONS=NAME;SYNOPSIS" -P check_man.cmake
find_program(MAN_EXECUTABLE man)
if(NOT MAN_EXECUTABLE)
    message(FATAL_ERROR "man is needed to read the page back: install man-db")
endif()
set(ENV{MANWIDTH} 80)
set(ENV{LANG} C.UTF-8)
execute_process(
    COMMAND ${MAN_EXECUTABLE} --warnings=all -l ${PAGE}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE text
    ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE} fails or warns (exit ${result}):\n${warnings}")
endif()
foreach(section IN LISTS SECTIONS)
    string(FIND "${text}" "\n${section}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "man -l ${PAGE} shows no section ${section}:\n${text}")
    endif()
endforeach()
