# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The Debian version against the release it packages. Every form of version Debian gives a
# package of the release RELEASE (revisions, epochs, rebuilds, uploads by others, stable updates,
# backports, repacked sources) reads as that release; other releases are told apart, and what is
# no version of a non-native package is refused. Then the latest entry of CHANGELOG, where the
# tree has one (the release tarball holds no debian/), must be a version of RELEASE.
#   cmake -DRELEASE=1.0.0 -DCHANGELOG=debian/changelog -P debian_version.cmake

# The release that the Debian version VERSION packages, into OUT; empty when VERSION is none.
# Policy 5.6.12: [epoch:]upstream_version-debian_revision, the upstream part starting with a
# digit, the revision (after the last hyphen) without a hyphen. What Debian adds stays in the
# epoch ("1:") and the revision ("-1", "-1.1", "-1+b1", "-1~bpo12+1", "-1+deb12u1"), but for the
# mark of a repacked source ("+dfsg", "+ds1"). The package is not native (3.0 (quilt)): a
# version without a revision packages no release.
function(dorvix_packaged_release version out)
    set(release "")
    if(version MATCHES "^([0-9]+:)?([0-9][A-Za-z0-9.+~-]*)-([A-Za-z0-9.+~]+)$")
        string(REGEX REPLACE "\\+(dfsg|ds)[0-9]*$" "" release "${CMAKE_MATCH_2}")
    endif()
    set(${out} "${release}" PARENT_SCOPE)
endfunction()

# version | what it packages: this (RELEASE), other (another release) or none | the form
set(cases
    "${RELEASE}-1|this|the first revision"
    "${RELEASE}-2|this|a revision of the packaging alone"
    "2:${RELEASE}-1|this|an epoch"
    "${RELEASE}-1+b1|this|a binary-only rebuild (binNMU)"
    "${RELEASE}-1.1|this|an upload by another maintainer (NMU)"
    "${RELEASE}-1+deb12u1|this|a stable update"
    "${RELEASE}-1~deb12u1|this|a stable update of a version newer than stable's"
    "${RELEASE}-1~bpo12+1|this|a backport"
    "1:${RELEASE}-3+deb12u1+b1|this|several at once"
    "${RELEASE}+dfsg-1|this|a repacked source"
    "${RELEASE}+ds1-2|this|a repacked source, numbered"
    "${RELEASE}.1-1|other|a later release"
    "${RELEASE}~rc1-1|other|a release candidate"
    "0.9-1|other|an earlier release"
    "${RELEASE}|none|native"
    "${RELEASE}+nmu1|none|a native upload by another maintainer"
    "${RELEASE}-|none|an empty revision"
    "1:-1|none|no upstream part"
    "a${RELEASE}-1|none|not starting with a digit"
    "${RELEASE} beta-1|none|a blank"
)
set(failures)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 version)
    list(GET fields 1 expected)
    list(GET fields 2 form)
    dorvix_packaged_release("${version}" packaged)
    if(packaged STREQUAL "")
        set(got none)
    elseif(packaged STREQUAL RELEASE)
        set(got this)
    else()
        set(got other)
    endif()
    if(NOT got STREQUAL expected)
        list(APPEND failures "${version} (${form}): ${got} ('${packaged}'), expected ${expected}")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "Debian versions read wrongly against release ${RELEASE}:\n${report}")
endif()
list(LENGTH cases count)
message(STATUS "${count} forms of Debian version read against release ${RELEASE}")

if(NOT EXISTS "${CHANGELOG}")
    message(STATUS "no ${CHANGELOG} in this tree: only the forms are checked")
    return()
endif()
file(STRINGS "${CHANGELOG}" heading ENCODING UTF-8 LIMIT_COUNT 1 REGEX "^[a-z]")
if(NOT heading MATCHES "^dorvix \\(([^() ]+)\\) [^;]+; ")
    message(FATAL_ERROR "${CHANGELOG} does not begin with an entry \"dorvix (VERSION) ...\": "
                        "'${heading}'")
endif()
set(version ${CMAKE_MATCH_1})
dorvix_packaged_release("${version}" packaged)
if(NOT packaged STREQUAL RELEASE)
    message(FATAL_ERROR
        "${CHANGELOG} packages ${version}, not release ${RELEASE} (the metainfo's newest "
        "<release>): the tree and its packaging must name the same release")
endif()
message(STATUS "${CHANGELOG}: ${version} packages release ${RELEASE}")
