# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#
# What the checks of the built and the installed binaries read in them, with readelf (READELF).
#   include(elf_checks.cmake)

# The output of `readelf OPTION -W FILE`.
function(read_elf file option out)
    execute_process(COMMAND "${READELF}" ${option} -W "${file}"
        OUTPUT_VARIABLE text RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${READELF} ${option} ${file} failed (${result})")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Fails unless every entry of FILE's RUNPATH and RPATH is allowed. An empty entry stands for
# the current folder to the loader, and so does a relative one, from wherever the program is
# started: neither is ever allowed. $ORIGIN-based entries always are; absolute ones only when
# ABSOLUTE_ALLOWED is true (the build tree names its own folders).
function(expect_runpath file absolute_allowed)
    read_elf("${file}" --dynamic dynamic)
    string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*" paths "${dynamic}")
    foreach(path IN LISTS paths)
        if(NOT path MATCHES "\\[([^]\n]*)\\]")
            message(FATAL_ERROR "${file}: unreadable search path '${path}'")
        endif()
        set(value "${CMAKE_MATCH_1}")
        # Split on ":" by hand: a CMake list drops nothing, so empty entries stay visible.
        string(REPLACE ":" ";" entries "x${value}x")
        set(index 0)
        foreach(entry IN LISTS entries)
            string(REGEX REPLACE "^x" "" entry "${entry}")
            string(REGEX REPLACE "x$" "" entry "${entry}")
            if(entry STREQUAL "")
                message(FATAL_ERROR "${file}: empty entry in its search path [${value}]")
            elseif(entry MATCHES "^\\$(ORIGIN|{ORIGIN})(/|$)")
                # Relative to the binary's own folder.
            elseif(entry MATCHES "^/" AND absolute_allowed)
                # One of the build tree's own folders, or a library's.
            else()
                message(FATAL_ERROR "${file}: entry '${entry}' in its search path [${value}]")
            endif()
        endforeach()
    endforeach()
endfunction()

# Fails unless the dynamic symbol table of the shared object FILE defines ENTRY and nothing else
# but the markers the toolchain itself puts there.
function(expect_only_export file entry)
    read_elf("${file}" --dyn-syms symbols)
    string(REPLACE "\n" ";" lines "${symbols}")
    set(found FALSE)
    set(others)
    foreach(line IN LISTS lines)
        # "   Num:    Value          Size Type    Bind   Vis      Ndx Name"
        if(NOT line MATCHES "^ *[0-9]+: +[0-9a-f]+ +[0-9]+ +([A-Z_]+) +([A-Z_]+) +([A-Z_]+) +([A-Z0-9_]+) +([^ @]+)")
            continue()
        endif()
        set(section "${CMAKE_MATCH_4}")
        set(name "${CMAKE_MATCH_5}")
        if(section STREQUAL "UND")
            continue()
        endif()
        if(name STREQUAL entry)
            set(found TRUE)
        elseif(NOT name MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
            list(APPEND others "${name}")
        endif()
    endforeach()
    if(NOT found)
        message(FATAL_ERROR "${file} does not export ${entry}")
    endif()
    if(others)
        list(LENGTH others count)
        list(SUBLIST others 0 10 shown)
        message(FATAL_ERROR "${file} exports ${count} symbols besides ${entry}: ${shown}...")
    endif()
endfunction()
