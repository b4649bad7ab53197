# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The releases as NEWS tells them, as the metainfo lists them and as debian/changelog dates them
# agree: NEWS's headings "Dorvix VERSION (YYYY-MM-DD)" and the metainfo's <release> elements
# name the same releases with the same dates, in the same order (newest first); the newest is
# the release the tree is (RELEASE); and each first Debian revision (VERSION-1) in CHANGELOG,
# where the tree has one (the release tarball holds no debian/), is dated on its release's day.
#   cmake -DRELEASE=1.1.0 -DNEWS=NEWS -DMETAINFO=packaging/org.dorvix.dorvix.metainfo.xml.in
#         -DCHANGELOG=debian/changelog -P release_notes.cmake

set(failures)

# NEWS: "Dorvix 1.1.0 (2027-01-04)" heading lines.
file(STRINGS "${NEWS}" headings ENCODING UTF-8 REGEX "^Dorvix [0-9]")
set(news)
foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "^Dorvix ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        list(APPEND failures "${NEWS}: a heading not of the form 'Dorvix 1.1.0 (2027-01-04)': '${heading}'")
        continue()
    endif()
    list(APPEND news "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
endforeach()

# The metainfo: <release version="1.1.0" date="2027-01-04">, newest first.
file(STRINGS "${METAINFO}" elements ENCODING UTF-8 REGEX "<release ")
set(metainfo)
foreach(element IN LISTS elements)
    if(NOT element MATCHES "<release version=\"([^\"]+)\" date=\"([^\"]+)\"")
        list(APPEND failures "${METAINFO}: a <release> without version and date: '${element}'")
        continue()
    endif()
    list(APPEND metainfo "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
endforeach()

if(NOT news STREQUAL metainfo)
    list(APPEND failures "NEWS and the metainfo name other releases or dates:\n"
                         "  NEWS:     ${news}\n  metainfo: ${metainfo}")
endif()
list(GET news 0 newest)
if(NOT newest MATCHES "^${RELEASE}=")
    list(APPEND failures "the newest release of NEWS is ${newest}, the tree is ${RELEASE}")
endif()

# debian/changelog: each entry's version, then its trailer's date, "Mon, 04 Jan 2027 ...".
set(checked 0)
if(EXISTS "${CHANGELOG}")
    file(STRINGS "${CHANGELOG}" lines ENCODING UTF-8 REGEX "^(dorvix \\(| -- )")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(version "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^dorvix \\(([^)]+)\\)")
            set(version "${CMAKE_MATCH_1}")
            continue()
        endif()
        if(NOT line MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
            list(APPEND failures "${CHANGELOG}: a trailer without a date: '${line}'")
            continue()
        endif()
        list(FIND months ${CMAKE_MATCH_2} month)
        math(EXPR month "${month} + 1")
        if(month LESS 10)
            set(month "0${month}")
        endif()
        set(dated "${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1}")
        # Only the first revision of a release is its release's: later ones come later.
        if(version MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)-1$")
            set(release_of_entry ${CMAKE_MATCH_1})
            list(FIND news "${release_of_entry}=${dated}" found)
            if(found EQUAL -1)
                list(APPEND failures "${CHANGELOG}: ${version} is dated ${dated}, which is not the "
                                     "day NEWS gives release ${release_of_entry} (${news})")
            endif()
            math(EXPR checked "${checked} + 1")
        endif()
    endforeach()
    if(checked EQUAL 0)
        list(APPEND failures "${CHANGELOG}: no first revision of a release (VERSION-1)")
    endif()
endif()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "${report}")
endif()
list(LENGTH news count)
message(STATUS "${count} releases agree in NEWS and the metainfo (newest ${newest}); "
               "${checked} first Debian revisions dated on their release's day")
