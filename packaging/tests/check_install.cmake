# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Installs the build tree into PREFIX and checks what lands there:
#   bin/dorvix, the program itself, and its window's module MODULE (a path under PREFIX), at
#   MODULE_FROM_PROGRAM from the program's folder, where the program opens it;
#   the help document HELP_DOCUMENT as share/dorvix/dorvix.chm, at DATA_FROM_PROGRAM from the
#   program's folder, and nothing beside the program; its pages as HTML in share/doc/dorvix/html
#   (help/check_html.cmake, HTML_CHECK); a build without the help installs neither;
#   no libexec/ at all;
#   the desktop entry, the metainfo and the hicolor icons, pointing at each other,
#   the bash completion where bash-completion looks for it, the manual pages in English and
#   French,
#   the program and its module without any RUNPATH (their libraries are all in the system's
#   folders), the module exporting ENTRY alone.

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

set(program "${PREFIX}/bin/dorvix")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}" OR IS_SYMLINK "${program}")
    fail("bin/dorvix is not a regular file")
endif()
execute_process(COMMAND test -x "${program}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    fail("bin/dorvix is not executable")
endif()
if(EXISTS "${PREFIX}/libexec")
    fail("something is installed in libexec/")
endif()

# Where the program looks, from its own folder, must be where the files are.
function(expect_found_from_program relative file)
    cmake_path(ABSOLUTE_PATH relative BASE_DIRECTORY "${PREFIX}/bin" NORMALIZE
               OUTPUT_VARIABLE looked_up)
    if(NOT looked_up STREQUAL "${PREFIX}/${file}")
        fail("the program looks for ${file} at ${looked_up}")
    endif()
endfunction()

set(module "${PREFIX}/${MODULE}")
if(NOT EXISTS "${module}" OR IS_SYMLINK "${module}")
    fail("${MODULE} is missing")
endif()
expect_found_from_program("${MODULE_FROM_PROGRAM}" "${MODULE}")
foreach(binary IN ITEMS "${program}" "${module}")
    read_elf("${binary}" --dynamic dynamic)
    if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
        fail("${binary} is installed with a search path: ${CMAKE_MATCH_0}")
    endif()
endforeach()
expect_only_export("${module}" "${ENTRY}")

# A build without the help (DORVIX_BUILD_HELP off) installs neither form of it.
set(help "${PREFIX}/share/dorvix/dorvix.chm")
set(html "${PREFIX}/share/doc/dorvix/html")
file(GLOB beside_program "${PREFIX}/bin/*.chm")
if(beside_program)
    fail("bin/ holds ${beside_program}")
endif()
if(HELP_DOCUMENT)
    if(NOT EXISTS "${help}" OR IS_SYMLINK "${help}")
        fail("share/dorvix/dorvix.chm is not a regular file")
    endif()
    file(SHA256 "${help}" installed_help)
    file(SHA256 "${HELP_DOCUMENT}" built_help)
    if(NOT installed_help STREQUAL built_help)
        fail("share/dorvix/dorvix.chm is not the document that was built")
    endif()
    expect_found_from_program("${DATA_FROM_PROGRAM}/dorvix.chm" "share/dorvix/dorvix.chm")
    execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${html} -DDOCUMENT=${help}
                            -P "${HTML_CHECK}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        fail("the help pages as HTML are not those of the document")
    endif()
elseif(EXISTS "${help}" OR EXISTS "${html}")
    fail("a build without the help document installs share/dorvix/dorvix.chm or its pages")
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

# The window "Dater un acte": its own entry, started with --dater, its own icon at every size,
# and the same metainfo launching it.
set(dater_desktop "${PREFIX}/share/applications/${DATER_ID}.desktop")
foreach(file IN ITEMS "${dater_desktop}"
                      "${PREFIX}/share/icons/hicolor/scalable/apps/${DATER_ID}.svg")
    if(NOT EXISTS "${file}")
        fail("${file} is missing")
    endif()
endforeach()
file(STRINGS "${dater_desktop}" icon_line REGEX "^Icon=")
file(STRINGS "${dater_desktop}" exec_line REGEX "^Exec=")
file(STRINGS "${dater_desktop}" name_line REGEX "^Name=" ENCODING UTF-8)
if(NOT icon_line STREQUAL "Icon=${DATER_ID}" OR NOT exec_line STREQUAL "Exec=dorvix --dater" OR
   NOT name_line STREQUAL "Name=Dorvix — Dater un acte")
    fail("the entry of Dater un acte names '${name_line}', '${icon_line}' and '${exec_line}'")
endif()
string(FIND "${metainfo_text}" "<launchable type=\"desktop-id\">${DATER_ID}.desktop</launchable>" at)
if(at EQUAL -1)
    fail("the metainfo does not launch ${DATER_ID}.desktop")
endif()
foreach(size IN LISTS ICON_SIZES)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${DATER_ID}.png")
    if(NOT EXISTS "${png}")
        fail("${png} is missing")
    endif()
    file(READ "${png}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width_hex)
    math(EXPR width "0x${width_hex}")
    if(NOT width EQUAL size)
        fail("${png} is not ${size} pixels wide (${width})")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install layout checked")
