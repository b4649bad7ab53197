# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# groff -ww reports its warnings on standard error and still succeeds: any output is a failure.
#   cmake -DGROFF=groff -DPAGE=dorvix.1 -P check_groff.cmake
execute_process(
    COMMAND ${GROFF} -ww -z -k -man ${PAGE}
    RESULT_VARIABLE result
    ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff finds fault with ${PAGE} (exit ${result}):\n${warnings}")
endif()
