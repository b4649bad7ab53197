# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Checks that PROGRAM and its window's MODULE, as built, carry the hardening of
# cmake/Hardening.cmake that shows in the files, and what else they promise the loader:
#   PROGRAM a position-independent executable, both with their relocations read-only
#   (GNU_RELRO) and bound at start-up (BIND_NOW) and the stack protector called;
#   no empty or relative entry in either's search path (RUNPATH);
#   MODULE exporting its entry point alone, so that loading it resolves no other symbol.
#   cmake -DREADELF=readelf -DPROGRAM=bin/dorvix -DMODULE=lib/dorvix/dorvix-window.so
#         -DENTRY=DorvixWindowMain -P check_hardening.cmake

include(${CMAKE_CURRENT_LIST_DIR}/elf_checks.cmake)

function(expect file text pattern what)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${file} is not hardened: ${what}")
    endif()
endfunction()

read_elf("${PROGRAM}" --file-header header)
expect("${PROGRAM}" "${header}" "Type: +DYN " "not a position-independent executable")
read_elf("${PROGRAM}" --dynamic dynamic)
expect("${PROGRAM}" "${dynamic}" "\\(FLAGS_1\\)[^\n]* PIE" "no PIE flag")
foreach(binary IN ITEMS "${PROGRAM}" "${MODULE}")
    read_elf("${binary}" --dynamic dynamic)
    expect("${binary}" "${dynamic}" "\\(FLAGS\\)[^\n]*BIND_NOW" "no immediate binding (-z now)")
    read_elf("${binary}" --program-headers segments)
    expect("${binary}" "${segments}" "GNU_RELRO" "no read-only relocations (-z relro)")
    read_elf("${binary}" --dyn-syms symbols)
    expect("${binary}" "${symbols}" " __stack_chk_fail" "no stack protector")
    expect_runpath("${binary}" TRUE)
endforeach()
expect_only_export("${MODULE}" "${ENTRY}")
message(STATUS "${PROGRAM}, ${MODULE}: PIE, full RELRO, BIND_NOW, stack protector, "
               "search paths without empty or relative entries, one export")
