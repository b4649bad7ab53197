# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The release this tree is: the newest <release> of the AppStream metainfo, where a release is
# cut (its version, its date and what it brings; docs/packaging.md, "Releases"). project(VERSION),
# --version, the About box, the manual pages and the installed metainfo all take it from there;
# the Debian packaging has a version of its own, whose upstream part a test compares with it.
#   DORVIX_RELEASE_VERSION   1.0.0, numbers only
#   DORVIX_RELEASE_DATE      2026-12-22
# Included before project(), so it uses nothing that project() sets up. As a script it prints
# both, for the shell scripts that name the release (packaging/orig-tarball):
#   cmake -P cmake/Release.cmake          prints "1.0.0 2026-12-22"

set(DORVIX_METAINFO ${CMAKE_CURRENT_LIST_DIR}/../packaging/org.dorvix.dorvix.metainfo.xml.in)

# Reads the first <release> of METAINFO (AppStream lists the newest first): sets
# DORVIX_RELEASE_VERSION and DORVIX_RELEASE_DATE in the caller's scope, or fails.
function(dorvix_read_release metainfo)
    file(STRINGS ${metainfo} release ENCODING UTF-8 LIMIT_COUNT 1 REGEX "<release ")
    if(NOT release MATCHES "^ *<release version=\"([0-9]+(\\.[0-9]+)*)\" date=\"([0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9])\"")
        message(FATAL_ERROR "${metainfo}: the newest release is not of the form "
                            "<release version=\"1.0.0\" date=\"2026-12-22\">: '${release}'")
    endif()
    set(DORVIX_RELEASE_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(DORVIX_RELEASE_DATE ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()

dorvix_read_release(${DORVIX_METAINFO})
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    # message() writes to standard error; echo to standard output.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo
                            "${DORVIX_RELEASE_VERSION} ${DORVIX_RELEASE_DATE}")
else()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DORVIX_METAINFO})
endif()
