# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# mandoc -T lint must find nothing to say about PAGE at warning level or above, but for one
# thing: a page is dated at its release (RELEASE_DATE), which may lie ahead of the clock of the
# machine that builds it (a release cut for tomorrow, a builder whose clock is behind), and
# mandoc then says "date in the future". That line alone is let through.
#   cmake -DMANDOC=mandoc -DPAGE=dorvix.1 -DRELEASE_DATE=2026-12-22 -P check_mandoc.cmake
execute_process(
    COMMAND ${MANDOC} -T lint -W warning ${PAGE}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# 0: nothing to say, 2: warnings, which the lines then tell; anything else is a failure.
if(NOT result MATCHES "^[02]$")
    message(FATAL_ERROR "mandoc -T lint ${PAGE} fails (exit ${result}):\n${output}")
endif()
string(REGEX REPLACE "[^\n]*: WARNING: date in the future, using it anyway: TH ${RELEASE_DATE}\n"
                     "" findings "${output}")
if(NOT findings STREQUAL "")
    # mandoc's own lines as it wrote them, then the failure.
    message(NOTICE "${findings}")
    message(FATAL_ERROR "mandoc finds fault with ${PAGE}")
endif()
if(NOT output STREQUAL "")
    message(STATUS "${output}")
endif()
