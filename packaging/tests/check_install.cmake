# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Installs the build tree into PREFIX and checks what lands there:
#   libexec/dorvix/dorvix, and beside it dorvix.chm, a relative link to share/dorvix/dorvix.chm,
#   bin/dorvix a relative symbolic link that resolves to libexec/dorvix/dorvix,
#   the desktop entry, the metainfo and the hicolor icons, pointing at each other,
#   the bash completion where bash-completion looks for it, the manual pages in English and
#   French,
#   the program and its window's module (MODULE, under libexec/dorvix) without any RUNPATH
#   (their libraries are all in the system's folders), the module exporting ENTRY alone.

include(${CMAKE_CURRENT_LIST_DIR}/elf_checks.cmake)

function(fail what)
    message(FATAL_ERROR "${PREFIX}: ${what}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    fail("cmake --install failed (${result})")
endif()

set(program "${PREFIX}/libexec/dorvix/dorvix")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}" OR IS_SYMLINK "${program}")
    fail("libexec/dorvix/dorvix is not a regular file")
endif()
execute_process(COMMAND test -x "${program}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    fail("libexec/dorvix/dorvix is not executable")
endif()

set(module "${PREFIX}/libexec/dorvix/${MODULE}")
if(NOT EXISTS "${module}")
    fail("libexec/dorvix/${MODULE} is missing")
endif()
foreach(binary IN ITEMS "${program}" "${module}")
    read_elf("${binary}" --dynamic dynamic)
    if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
        fail("${binary} is installed with a search path: ${CMAKE_MATCH_0}")
    endif()
endforeach()
expect_only_export("${module}" "${ENTRY}")

# A build without the help document (DORVIX_BUILD_HELP off) installs none.
set(help "${PREFIX}/share/dorvix/dorvix.chm")
set(help_link "${PREFIX}/libexec/dorvix/dorvix.chm")
if(HELP_DOCUMENT)
    if(NOT EXISTS "${help}" OR IS_SYMLINK "${help}")
        fail("share/dorvix/dorvix.chm is not a regular file")
    endif()
    file(SHA256 "${help}" installed_help)
    file(SHA256 "${HELP_DOCUMENT}" built_help)
    if(NOT installed_help STREQUAL built_help)
        fail("share/dorvix/dorvix.chm is not the document that was built")
    endif()
    # The program finds its document beside itself: the link must be relative, so that it
    # holds under DESTDIR and wherever the prefix is moved.
    if(NOT IS_SYMLINK "${help_link}")
        fail("libexec/dorvix/dorvix.chm is not a symbolic link")
    endif()
    file(READ_SYMLINK "${help_link}" target)
    file(REAL_PATH "${help_link}" resolved)
    file(REAL_PATH "${help}" help_real)
    if(NOT target STREQUAL "../../share/dorvix/dorvix.chm" OR NOT resolved STREQUAL help_real)
        fail("libexec/dorvix/dorvix.chm points to '${target}'")
    endif()
elseif(EXISTS "${help}" OR IS_SYMLINK "${help_link}")
    fail("a build without the help document installs share/dorvix/dorvix.chm or its link")
endif()

set(link "${PREFIX}/bin/dorvix")
if(NOT IS_SYMLINK "${link}")
    fail("bin/dorvix is not a symbolic link")
endif()
file(READ_SYMLINK "${link}" target)
if(NOT target STREQUAL "../libexec/dorvix/dorvix")
    fail("bin/dorvix points to '${target}', not to ../libexec/dorvix/dorvix")
endif()
file(REAL_PATH "${link}" resolved)
file(REAL_PATH "${program}" program_real)
if(NOT resolved STREQUAL program_real)
    fail("bin/dorvix resolves to ${resolved}")
endif()

# bash-completion loads share/bash-completion/completions/NAME when NAME is first completed.
set(completion "${PREFIX}/share/bash-completion/completions/dorvix")
if(NOT EXISTS "${completion}" OR IS_DIRECTORY "${completion}")
    fail("share/bash-completion/completions/dorvix is missing")
endif()
file(STRINGS "${completion}" registration REGEX "^complete ")
if(NOT registration STREQUAL "complete -F _dorvix dorvix")
    fail("the bash completion registers '${registration}'")
endif()

foreach(page IN ITEMS man1/dorvix.1.gz fr/man1/dorvix.1.gz)
    if(NOT EXISTS "${PREFIX}/share/man/${page}")
        fail("share/man/${page} is missing")
    endif()
endforeach()

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(file IN ITEMS "${desktop}" "${metainfo}"
                      "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
    if(NOT EXISTS "${file}")
        fail("${file} is missing")
    endif()
endforeach()
file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}" OR NOT exec_line MATCHES "^Exec=dorvix( |$)")
    fail("the desktop entry names '${icon_line}' and '${exec_line}'")
endif()
file(READ "${metainfo}" metainfo_text)
string(FIND "${metainfo_text}" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>" at)
if(at EQUAL -1)
    fail("the metainfo does not launch ${APP_ID}.desktop")
endif()
if(metainfo_text MATCHES "@[A-Z_]+@")
    fail("the metainfo still holds a placeholder: ${CMAKE_MATCH_0}")
endif()

# Each PNG is drawn at its folder's size: width and height from the IHDR chunk.
foreach(size IN LISTS ICON_SIZES)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${png}")
        fail("${png} is missing")
    endif()
    file(READ "${png}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        fail("${png} is not a ${size}x${size} PNG (${width}x${height})")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install layout checked")
