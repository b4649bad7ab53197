# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Converts one UTF-8 help source to Windows-1252, the code page of a French (0x40c) document:
# CHM viewers such as xCHM decode pages, contents and index in that code page and ignore a
# page's own charset. The page's charset line is rewritten to match, so that the text stays
# right when a page is extracted and opened in a browser.
#   cmake -DSOURCE=in.html -DTARGET=out.html -P to_windows1252.cmake
find_program(ICONV_EXECUTABLE iconv REQUIRED)
execute_process(
    COMMAND ${ICONV_EXECUTABLE} -f UTF-8 -t WINDOWS-1252 ${SOURCE}
    OUTPUT_VARIABLE text
    ERROR_VARIABLE error
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE} holds a character that Windows-1252 cannot encode: ${error}")
endif()
string(REPLACE "charset=\"utf-8\"" "charset=\"windows-1252\"" text "${text}")
file(WRITE ${TARGET} "${text}")
