# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The versions Debian gives a package, read as cmake/ChangelogVersion.cmake reads them: each
# heading of a changelog written to SCRATCH gives its release and that release's numbers, and
# headings that are no Debian version stop the configuration.
#   cmake -DSCRATCH=folder -P changelog_version_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../ChangelogVersion.cmake)

# version | release shown by --version and About | project(VERSION)
set(cases
    "1.0.0|1.0.0|1.0.0"                     # native
    "1.0.0-1|1.0.0|1.0.0"                   # with a Debian revision
    "2:1.0.0-1|1.0.0|1.0.0"                 # an epoch
    "1.0.0+b1|1.0.0|1.0.0"                  # binary-only rebuild of a native version
    "1.0.0-1+b2|1.0.0|1.0.0"                # ... of a revision
    "1.0.0+nmu1|1.0.0|1.0.0"                # upload by another maintainer, native
    "1.0.0-1.1|1.0.0|1.0.0"                 # ... of a revision
    "1.0.0+deb12u1|1.0.0|1.0.0"             # stable update, native
    "1.0.0-1+deb12u1|1.0.0|1.0.0"           # ... of a revision
    "1.0.0-1~deb12u1|1.0.0|1.0.0"           # ... of a version newer than stable's
    "1.0.0~bpo12+1|1.0.0|1.0.0"             # backport, native
    "1.0.0-1~bpo12+1|1.0.0|1.0.0"           # ... of a revision
    "1:1.0.0-3+deb12u1+b1|1.0.0|1.0.0"      # several at once
    "1.0.0+deb12u1~bpo11+1|1.0.0|1.0.0"
    "1.0.0+dfsg-1|1.0.0|1.0.0"              # repacked source
    "1.2.10+ds1-2|1.2.10|1.2.10"
    "1.1~rc1-1|1.1~rc1|1.1"                 # a release candidate keeps its mark
    "2.0.1-rc2-1|2.0.1-rc2|2.0.1"           # hyphens inside the release
    "10|10|10"
)
set(failures)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 version)
    list(GET fields 1 expected_upstream)
    list(GET fields 2 expected_numbers)
    set(changelog "${SCRATCH}/changelog")
    file(WRITE "${changelog}"
         "dorvix (${version}) unstable; urgency=medium\n\n  * An entry.\n\n"
         " -- Équipe Dorvix <equipe@dorvix.org>  Sat, 5 Jun 2027 09:30:00 +0200\n")
    unset(DORVIX_UPSTREAM_VERSION)
    dorvix_read_changelog("${changelog}")
    if(NOT DORVIX_DEBIAN_VERSION STREQUAL version
       OR NOT DORVIX_UPSTREAM_VERSION STREQUAL expected_upstream
       OR NOT DORVIX_CHANGELOG_VERSION STREQUAL expected_numbers
       OR NOT DORVIX_RELEASE_DATE STREQUAL "2027-06-05")
        list(APPEND failures "${version}: got ${DORVIX_DEBIAN_VERSION} | ${DORVIX_UPSTREAM_VERSION}"
                             " | ${DORVIX_CHANGELOG_VERSION} | ${DORVIX_RELEASE_DATE}")
    endif()
endforeach()

# Not a version: each must stop the configuration (a child CMake, since FATAL_ERROR ends this one).
foreach(heading IN ITEMS "dorvix (a1.0) unstable; urgency=low" "dorvix (1.0-) unstable; urgency=low"
                         "dorvix (1:) unstable; urgency=low" "dorvix () unstable; urgency=low"
                         "dorvix (1.0 beta) unstable; urgency=low" "other (1.0.0) unstable; urgency=low")
    file(WRITE "${SCRATCH}/bad/changelog"
         "${heading}\n\n  * An entry.\n\n -- A <a@b.c>  Sat, 5 Jun 2027 09:30:00 +0200\n")
    file(WRITE "${SCRATCH}/bad/read.cmake"
         "include(\"${CMAKE_CURRENT_LIST_DIR}/../ChangelogVersion.cmake\")\n"
         "dorvix_read_changelog(\"${SCRATCH}/bad/changelog\")\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -P "${SCRATCH}/bad/read.cmake"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(result EQUAL 0)
        list(APPEND failures "'${heading}' was accepted")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "changelog versions read wrongly:\n${report}")
endif()
list(LENGTH cases count)
message(STATUS "${count} Debian versions read, 6 wrong headings refused")
