# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Compiles the staged help pages twice, in two folders of different names, a moment apart, each
# time as the build does (chmcmd, then reproducible_chm.py), and checks that both documents have
# the same bytes. Without the fix-up they differ in the time stamps chmcmd writes.
#   cmake -DSTAGE=pages -DCHMCMD=chmcmd -DPYTHON=python3 -DFIXUP=reproducible_chm.py
#         -DSCRATCH=folder -P check_chm_reproducible.cmake

file(REMOVE_RECURSE "${SCRATCH}")
set(ENV{SOURCE_DATE_EPOCH} 1798545600)
set(documents)
foreach(folder IN ITEMS a "a folder with a much longer name")
    set(copy "${SCRATCH}/${folder}")
    file(COPY "${STAGE}/" DESTINATION "${copy}" PATTERN dorvix.chm EXCLUDE)
    execute_process(COMMAND "${CHMCMD}" --verbosity 1 dorvix.hhp
        WORKING_DIRECTORY "${copy}" OUTPUT_QUIET RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT EXISTS "${copy}/dorvix.chm")
        message(FATAL_ERROR "chmcmd failed in ${copy} (${result})")
    endif()
    execute_process(COMMAND "${PYTHON}" "${FIXUP}" "${copy}/dorvix.chm" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${FIXUP} failed on ${copy}/dorvix.chm (${result})")
    endif()
    file(SHA256 "${copy}/dorvix.chm" sum)
    list(APPEND documents "${sum}")
endforeach()
list(GET documents 0 first)
list(GET documents 1 second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two compilations of the same pages differ: ${first} and ${second}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "two compilations of the help pages give the same bytes (${first})")
