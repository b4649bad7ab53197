# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# The hardening Debian gives the packages it builds (dpkg-buildflags with hardening=+all, and the
# stack clash and control flow protection that later dpkg versions add on amd64), for our own
# targets: they get it through dorvix_warnings, which each of them links. Qt, GoogleTest and the
# other libraries keep the flags they were built with.
#
#   position-independent executable    address space layout randomisation of the program itself
#   -z relro -z now                    the whole global offset table read-only once loaded
#   -fstack-protector-strong           a canary on every frame that holds an array or an address
#   _FORTIFY_SOURCE=2                  checked memcpy, sprintf... where the size is known
#   _GLIBCXX_ASSERTIONS                bounds checks in the standard containers
#   -fstack-clash-protection           the stack probed page by page when it grows
#   -fcf-protection                    Intel CET landing pads and shadow stack marks (x86 only)
#
# A flag that the builder already gives for the whole build is not given again: Debian's
# dpkg-buildflags (debian/rules, hardening=+all) passes its own set in CXXFLAGS and LDFLAGS, and
# this file then adds only what that set lacks.
#
# Release builds keep all of them. Two of them depend on the build:
# - _FORTIFY_SOURCE needs the optimiser (glibc warns and does nothing at -O0), so it is left to
#   the optimised configurations;
# - AddressSanitizer intercepts the plain functions and misses the checked ones fortify puts in
#   their place, so a build instrumented with it goes without fortify.

if(NOT TARGET dorvix_warnings)
    message(FATAL_ERROR "Hardening.cmake goes after the dorvix_warnings target is made")
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

add_library(dorvix_hardening INTERFACE)

# Makes each target that links it position independent, executables linked with -pie.
check_pie_supported(LANGUAGES CXX)
set_property(TARGET dorvix_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)

# Whether the whole build's flags (CXXFLAGS, or LDFLAGS for the linker) already hold flag.
function(dorvix_given flags flag out)
    separate_arguments(given UNIX_COMMAND "${flags}")
    list(FIND given "${flag}" at)
    if(at EQUAL -1)
        set(${out} FALSE PARENT_SCOPE)
    else()
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

set(dorvix_linker_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}")
foreach(keyword relro now)
    dorvix_given("${dorvix_linker_flags}" "-Wl,-z,${keyword}" given)
    if(NOT given)
        target_link_options(dorvix_hardening INTERFACE LINKER:-z,${keyword})
    endif()
endforeach()

foreach(flag -fstack-protector-strong -Wformat -Werror=format-security)
    dorvix_given("${CMAKE_CXX_FLAGS}" ${flag} given)
    if(NOT given)
        target_compile_options(dorvix_hardening INTERFACE ${flag})
    endif()
endforeach()
foreach(flag -fstack-clash-protection -fcf-protection)
    dorvix_given("${CMAKE_CXX_FLAGS}" ${flag} given)
    string(MAKE_C_IDENTIFIER "DORVIX_HAVE${flag}" have_flag)
    check_cxx_compiler_flag(${flag} ${have_flag})
    if(${have_flag} AND NOT given)
        target_compile_options(dorvix_hardening INTERFACE ${flag})
    endif()
endforeach()

target_compile_definitions(dorvix_hardening INTERFACE _GLIBCXX_ASSERTIONS)

if(CMAKE_CXX_FLAGS MATCHES "-D_FORTIFY_SOURCE=")
    # Given by the builder, with the level it chose.
elseif(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    # Undefined first: some compilers define it already, and a second definition would warn.
    target_compile_options(dorvix_hardening INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

target_link_libraries(dorvix_warnings INTERFACE dorvix_hardening)
