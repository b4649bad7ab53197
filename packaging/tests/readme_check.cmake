# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The README stays a two-minute read that opens with the two commands a newcomer types; every
# link of the README and of docs/ reaches a file of the tree, and every reference written
# 'docs/NAME.md, "Heading"' in the tree's comments names a heading that page has.
#   cmake -DSOURCE_DIR=. -P readme_check.cmake

set(failures)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(most_lines 150)
set(readme "${SOURCE_DIR}/README.md")

file(STRINGS "${readme}" lines ENCODING UTF-8)
file(READ "${readme}" whole)
string(REGEX MATCHALL "\n" newlines "${whole}")
list(LENGTH newlines line_count)
if(line_count GREATER most_lines)
    list(APPEND failures "README.md has ${line_count} lines, more than ${most_lines}: move the details into docs/")
endif()

# The first block of the README is sh, and its first two commands are these, in this order.
set(first_commands
    "bash scripts/dorvix run     # installs what is missing, builds, starts the program"
    "bash scripts/dorvix test    # installs what is missing, builds, runs every test")
set(block_commands)
set(in_block FALSE)
foreach(line IN LISTS lines)
    if(NOT in_block)
        if(line MATCHES "^```")
            if(NOT line STREQUAL "```sh")
                list(APPEND failures "README.md: its first block is '${line}', not an sh block")
                break()
            endif()
            set(in_block TRUE)
        endif()
    elseif(line MATCHES "^```")
        break()
    else()
        list(APPEND block_commands "${line}")
    endif()
endforeach()
list(LENGTH block_commands command_count)
if(command_count LESS 2)
    list(APPEND failures "README.md: its first sh block holds fewer than two commands")
else()
    list(SUBLIST block_commands 0 2 opening)
    if(NOT opening STREQUAL first_commands)
        list(APPEND failures "README.md: its first sh block opens with '${opening}', not with '${first_commands}'")
    endif()
endif()

# Links: [text](relative/path) from the README and from docs/, relative to the page's folder.
file(GLOB pages "${SOURCE_DIR}/docs/*.md")
foreach(page IN ITEMS "${readme}" ${pages})
    file(READ "${page}" text)
    get_filename_component(folder "${page}" DIRECTORY)
    # A bracket would keep CMake from splitting the list: the links lose theirs first.
    string(REPLACE "](" "<link>" text "${text}")
    string(REGEX MATCHALL "<link>[^)#:]+\\)" links "${text}")
    foreach(link IN LISTS links)
        string(REGEX REPLACE "^<link>([^)#:]+)\\)$" "\\1" target "${link}")
        if(NOT EXISTS "${folder}/${target}")
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${page}")
            list(APPEND failures "${shown}: a link to '${target}', which is not in the tree")
        endif()
    endforeach()
endforeach()

# References from comments: docs/NAME.md, "Heading" (the heading may wrap onto the next
# comment line).
set(referring NEWS cmake/Release.cmake packaging/orig-tarball debian/upstream/metadata
    debian/dorvix.lintian-overrides debian/dorvix-help.lintian-overrides)
foreach(name IN LISTS referring)
    if(NOT EXISTS "${SOURCE_DIR}/${name}")
        continue() # the release tarball holds no debian/
    endif()
    file(READ "${SOURCE_DIR}/${name}" text)
    string(REGEX REPLACE "\n# ?" " " text "${text}")
    string(REGEX MATCHALL "docs/[a-z-]+\\.md, \"[^\"]+\"" references "${text}")
    foreach(reference IN LISTS references)
        string(REGEX REPLACE "^(docs/[a-z-]+\\.md), \"([^\"]+)\"$" "\\1;\\2" parts "${reference}")
        list(GET parts 0 doc)
        list(GET parts 1 heading)
        if(NOT EXISTS "${SOURCE_DIR}/${doc}")
            list(APPEND failures "${name}: refers to ${doc}, which is not in the tree")
            continue()
        endif()
        file(STRINGS "${SOURCE_DIR}/${doc}" headings ENCODING UTF-8 REGEX "^#+ ")
        set(found FALSE)
        foreach(line IN LISTS headings)
            if(line MATCHES "^#+ (.*)$" AND CMAKE_MATCH_1 STREQUAL heading)
                set(found TRUE)
            endif()
        endforeach()
        if(NOT found)
            list(APPEND failures "${name}: refers to the heading \"${heading}\" of ${doc}, which has none")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " shown)
    message(FATAL_ERROR "The README and docs/ are not as they should be:\n  ${shown}")
endif()
message(STATUS "README.md: ${line_count} lines, opens with the two commands; links and references reach their pages")
