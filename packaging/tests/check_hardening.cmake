# Checks that PROGRAM carries the hardening of cmake/Hardening.cmake that shows in the file:
#   a position-independent executable, its relocations read-only (GNU_RELRO) and bound at
#   start-up (BIND_NOW), and the stack protector called.
#   cmake -DREADELF=readelf -DPROGRAM=bin/dorvix -P check_hardening.cmake

function(read_elf option out)
    execute_process(COMMAND "${READELF}" ${option} -W "${PROGRAM}"
        OUTPUT_VARIABLE text RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${READELF} ${option} ${PROGRAM} failed (${result})")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect text pattern what)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${PROGRAM} is not hardened: ${what}")
    endif()
endfunction()

read_elf(--file-header header)
expect("${header}" "Type: +DYN " "not a position-independent executable")
read_elf(--dynamic dynamic)
expect("${dynamic}" "\\(FLAGS_1\\)[^\n]* PIE" "no PIE flag")
expect("${dynamic}" "\\(FLAGS\\)[^\n]*BIND_NOW" "no immediate binding (-z now)")
read_elf(--program-headers segments)
expect("${segments}" "GNU_RELRO" "no read-only relocations (-z relro)")
read_elf(--dyn-syms symbols)
expect("${symbols}" " __stack_chk_fail" "no stack protector")
message(STATUS "${PROGRAM}: PIE, full RELRO, BIND_NOW, stack protector")
