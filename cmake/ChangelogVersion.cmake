# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The project's version and the day it was released, read from the latest entry of
# debian/changelog, which is where both are written down: the Debian package, project(VERSION),
# the About box, the manual page and the AppStream metainfo then always agree.
#   DORVIX_DEBIAN_VERSION      1:1.0.0-1+deb12u1, the package's version as the heading gives it
#   DORVIX_UPSTREAM_VERSION    1.0.0, the release itself: what --version and About show
#   DORVIX_CHANGELOG_VERSION   1.0.0, its leading numbers, for project(VERSION)
#   DORVIX_RELEASE_DATE        2026-12-22, from " -- Name <mail>  Tue, 22 Dec 2026 12:00:00 +0000"
# Included before project(), so it uses nothing that project() sets up.

# Splits a Debian version into the release it packages (UPSTREAM) and that release's leading
# numbers (NUMBERS), or fails. What the package's maintainers and Debian add is left out: the
# epoch ("1:"), the Debian revision ("-1", "-1.1", "-1+b1"...), and the marks that Debian's own
# uploads append to a native version or a repacked source: binary-only rebuilds (+b1), uploads
# by another maintainer (+nmu1), stable updates (+deb12u1, ~deb12u1), backports (~bpo12+1) and
# repacked sources (+dfsg, +ds1).
#   dorvix_upstream_version(1:1.0.0-1~bpo12+1 upstream numbers)   gives 1.0.0 and 1.0.0
function(dorvix_upstream_version version upstream_out numbers_out)
    # Policy 5.6.12: [epoch:]upstream_version[-debian_revision], the upstream part starting with
    # a digit, the revision without a hyphen.
    if(NOT version MATCHES "^([0-9]+:)?[0-9][A-Za-z0-9.+~-]*$" OR version MATCHES "-$")
        message(FATAL_ERROR "'${version}' is not a Debian version")
    endif()
    string(REGEX REPLACE "^[0-9]+:" "" upstream "${version}")
    string(REGEX REPLACE "-[A-Za-z0-9.+~]+$" "" upstream "${upstream}")
    set(debian_mark "(\\+b[0-9]+|\\+nmu[0-9]+|[+~]deb[0-9]+u[0-9]+|~bpo[0-9.]+\\+[0-9]+|\\+dfsg[0-9]*|\\+ds[0-9]*)$")
    while(upstream MATCHES "${debian_mark}")
        string(REGEX REPLACE "${debian_mark}" "" upstream "${upstream}")
    endwhile()
    if(NOT upstream MATCHES "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?")
        message(FATAL_ERROR "'${version}' does not begin with a release number")
    endif()
    set(${upstream_out} "${upstream}" PARENT_SCOPE)
    set(${numbers_out} "${CMAKE_MATCH_0}" PARENT_SCOPE)
endfunction()

# Reads CHANGELOG's latest entry: sets DORVIX_DEBIAN_VERSION, DORVIX_UPSTREAM_VERSION,
# DORVIX_CHANGELOG_VERSION and DORVIX_RELEASE_DATE in the caller's scope.
function(dorvix_read_changelog changelog)
    file(STRINGS ${changelog} heading ENCODING UTF-8 LIMIT_COUNT 1 REGEX "^[a-z]")
    if(NOT heading MATCHES "^dorvix \\(([^() ]+)\\) [^;]+; ")
        message(FATAL_ERROR "${changelog} does not begin with an entry \"dorvix (VERSION) ...\": "
                            "'${heading}'")
    endif()
    set(debian_version ${CMAKE_MATCH_1})
    dorvix_upstream_version(${debian_version} upstream numbers)

    file(STRINGS ${changelog} trailer ENCODING UTF-8 LIMIT_COUNT 1 REGEX "^ -- ")
    if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "the latest entry of ${changelog} has no date: '${trailer}'")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month EQUAL -1)
        message(FATAL_ERROR "${changelog} names an unknown month: '${trailer}'")
    endif()
    math(EXPR month "${month} + 1")
    if(month LESS 10)
        set(month 0${month})
    endif()
    if(day LESS 10)
        set(day 0${day})
    endif()
    set(DORVIX_DEBIAN_VERSION ${debian_version} PARENT_SCOPE)
    set(DORVIX_UPSTREAM_VERSION ${upstream} PARENT_SCOPE)
    set(DORVIX_CHANGELOG_VERSION ${numbers} PARENT_SCOPE)
    set(DORVIX_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
    dorvix_read_changelog(${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
endif()
