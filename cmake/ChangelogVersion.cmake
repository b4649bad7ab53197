# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The project's version and the day it was released, read from the latest entry of
# debian/changelog, which is where both are written down: the Debian package, project(VERSION),
# the About box, the manual page and the AppStream metainfo then always agree.
#   DORVIX_CHANGELOG_VERSION   1.0.0, from "dorvix (1.0.0) unstable; urgency=medium"
#   DORVIX_RELEASE_DATE        2026-12-22, from " -- Name <mail>  Tue, 22 Dec 2026 12:00:00 +0000"
# Included before project(), so it uses nothing that project() sets up.

set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} heading ENCODING UTF-8 LIMIT_COUNT 1 REGEX "^[a-z]")
if(NOT heading MATCHES "^dorvix \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) [^;]+; ")
    message(FATAL_ERROR "debian/changelog does not begin with an entry \"dorvix (X.Y.Z) ...\": "
                        "'${heading}'")
endif()
set(DORVIX_CHANGELOG_VERSION ${CMAKE_MATCH_1})

file(STRINGS ${changelog} trailer ENCODING UTF-8 LIMIT_COUNT 1 REGEX "^ -- ")
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "the latest entry of debian/changelog has no date: '${trailer}'")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
    message(FATAL_ERROR "debian/changelog names an unknown month: '${trailer}'")
endif()
math(EXPR month "${month} + 1")
if(month LESS 10)
    set(month 0${month})
endif()
if(day LESS 10)
    set(day 0${day})
endif()
set(DORVIX_RELEASE_DATE ${year}-${month}-${day})
unset(changelog)
unset(heading)
unset(trailer)
unset(months)
unset(day)
unset(month)
unset(year)
