# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Checks the help pages installed as HTML in FOLDER against the compiled document DOCUMENT: the
# same pages as the document's, each declaring UTF-8 and written in it (index.html holds
# "Pâques" in UTF-8, not in the document's Windows-1252), and every link of every page, to a
# page or to the style sheet, leads to a file of FOLDER.
#   cmake -DFOLDER=share/doc/dorvix/html -DDOCUMENT=share/dorvix/dorvix.chm -P check_html.cmake

function(fail what)
    message(FATAL_ERROR "${FOLDER}: ${what}")
endfunction()

find_program(ENUM_CHMLIB enum_chmLib)
find_program(ICONV iconv)
if(NOT ENUM_CHMLIB OR NOT ICONV)
    message(FATAL_ERROR "enum_chmLib (libchm-bin) and iconv are needed")
endif()
execute_process(COMMAND ${ENUM_CHMLIB} "${DOCUMENT}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "enum_chmLib cannot read ${DOCUMENT} (exit ${result})")
endif()
string(REGEX MATCHALL "[ \t]/[^/\n]+\\.html\n" document_pages "${listing}")
list(TRANSFORM document_pages REPLACE "^[ \t]/([^\n]+)\n$" "\\1")
list(SORT document_pages)
file(GLOB pages RELATIVE "${FOLDER}" "${FOLDER}/*.html")
list(SORT pages)
if(NOT document_pages OR NOT pages STREQUAL document_pages)
    fail("holds the pages '${pages}', the document '${document_pages}'")
endif()

foreach(page IN LISTS pages)
    set(path "${FOLDER}/${page}")
    execute_process(COMMAND ${ICONV} -f UTF-8 -t UTF-8 "${path}"
        OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE result)
    file(READ "${path}" text)
    if(NOT result EQUAL 0 OR NOT text MATCHES "<meta charset=\"utf-8\">")
        fail("${page} is not UTF-8 or does not say so")
    endif()
    string(REGEX MATCHALL "(href|src)=\"[^\"]*\"" links "${text}")
    foreach(link IN LISTS links)
        string(REGEX REPLACE "^(href|src)=\"([^\"#]*).*$" "\\2" target "${link}")
        # A link within the page, or to the web, has no file here.
        if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
            continue()
        endif()
        if(NOT EXISTS "${FOLDER}/${target}" OR IS_DIRECTORY "${FOLDER}/${target}")
            fail("${page} links to ${target}, which is not there")
        endif()
    endforeach()
endforeach()
# "Pâques" with â as the two UTF-8 bytes C3 A2.
file(READ "${FOLDER}/index.html" index HEX)
string(FIND "${index}" "50c3a2717565" position)
if(position EQUAL -1)
    fail("index.html does not hold \"Pâques\" in UTF-8")
endif()
list(LENGTH pages count)
message(STATUS "${FOLDER}: the ${count} pages of ${DOCUMENT}, in UTF-8, their links resolved")
