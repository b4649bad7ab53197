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
# Debian's dpkg-buildflags (debian/rules, hardening=+all) passes much of the same set in CXXFLAGS
# and LDFLAGS: the compiler and the linker take a flag given twice as given once.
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

target_link_options(dorvix_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
target_compile_options(dorvix_hardening INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security)
# Not every compiler knows these two (clang before 11, and -fcf-protection off x86).
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "DORVIX_HAVE${flag}" have_flag)
    check_cxx_compiler_flag(${flag} ${have_flag})
    if(${have_flag})
        target_compile_options(dorvix_hardening INTERFACE ${flag})
    endif()
endforeach()

target_compile_definitions(dorvix_hardening INTERFACE _GLIBCXX_ASSERTIONS)

if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    # Undefined first: the builder or the compiler may define it already, and a second
    # definition would warn.
    target_compile_options(dorvix_hardening INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

target_link_libraries(dorvix_warnings INTERFACE dorvix_hardening)
