# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Checks a compiled help document: the CHM signature, every page and the contents and index
# listed by enum_chmLib (Debian package libchm-bin), and a page extracted back with its French
# text in Windows-1252.
#   cmake -DDOCUMENT=dorvix.chm "-DPAGES=a.html;b.html" -P check_chm.cmake

if(NOT EXISTS "${DOCUMENT}")
    message(FATAL_ERROR "${DOCUMENT} does not exist")
endif()
file(READ "${DOCUMENT}" signature LIMIT 4 HEX)
if(NOT signature STREQUAL "49545346") # "ITSF"
    message(FATAL_ERROR "${DOCUMENT} does not begin with ITSF (bytes ${signature})")
endif()

find_program(ENUM_CHMLIB enum_chmLib)
find_program(EXTRACT_CHMLIB extract_chmLib)
if(NOT ENUM_CHMLIB OR NOT EXTRACT_CHMLIB)
    message(FATAL_ERROR "enum_chmLib and extract_chmLib are needed: install libchm-bin")
endif()

execute_process(COMMAND ${ENUM_CHMLIB} "${DOCUMENT}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "enum_chmLib cannot read ${DOCUMENT} (exit ${result})")
endif()
foreach(entry IN LISTS PAGES ITEMS dorvix.hhc dorvix.hhk "#SYSTEM")
    string(REGEX MATCH "[ \t]/${entry}\n" found "${listing}")
    if(NOT found)
        message(FATAL_ERROR "enum_chmLib does not list /${entry} in ${DOCUMENT}:\n${listing}")
    endif()
endforeach()

set(out "${CMAKE_CURRENT_BINARY_DIR}/check_chm_extracted")
file(REMOVE_RECURSE "${out}")
execute_process(COMMAND ${EXTRACT_CHMLIB} "${DOCUMENT}" "${out}"
    OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${out}/index.html")
    message(FATAL_ERROR "extract_chmLib cannot extract index.html from ${DOCUMENT}")
endif()
# "Pâques" with â as the single Windows-1252 byte E2.
file(READ "${out}/index.html" page HEX)
string(FIND "${page}" "50e2717565" position)
if(position EQUAL -1)
    message(FATAL_ERROR "index.html in ${DOCUMENT} does not hold \"Pâques\" in Windows-1252")
endif()
file(REMOVE_RECURSE "${out}")
message(STATUS "${DOCUMENT}: ITSF, pages and contents listed, text in Windows-1252")
