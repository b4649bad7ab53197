# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# An install into a scratch prefix must give the layout the program and the desktop rely on.
add_test(NAME install_layout
    COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install_layout_prefix
            -DAPP_ID=${DORVIX_APP_ID}
            -DDATER_ID=${DORVIX_DATER_ID}
            "-DICON_SIZES=${DORVIX_ICON_SIZES}"
            -DHELP_DOCUMENT=${DORVIX_HELP_DOCUMENT}
            -DHTML_CHECK=${PROJECT_SOURCE_DIR}/help/check_html.cmake
            -DDATA_FROM_PROGRAM=${DORVIX_DATA_FROM_PROGRAM}
            -DREADELF=${CMAKE_READELF}
            -DMODULE=${DORVIX_MODULE_DIR}/$<TARGET_FILE_NAME:dorvix_window>
            -DMODULE_FROM_PROGRAM=${DORVIX_MODULE_FROM_PROGRAM}/$<TARGET_FILE_NAME:dorvix_window>
            -DENTRY=DorvixWindowMain
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check_install.cmake)

# The program and its window's module as built carry Debian's hardening, whatever the build
# type, and search no empty or relative folder for their libraries.
add_test(NAME program_is_hardened
    COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DPROGRAM=$<TARGET_FILE:dorvix>
            -DMODULE=$<TARGET_FILE:dorvix_window> -DENTRY=DorvixWindowMain
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check_hardening.cmake)

# The Debian version of debian/changelog packages this release, read as Debian reads its forms.
add_test(NAME changelog_versions
    COMMAND ${CMAKE_COMMAND} -DRELEASE=${PROJECT_VERSION}
            -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/debian_version.cmake)

# NEWS, the metainfo and debian/changelog tell the same releases on the same days.
add_test(NAME release_notes_agree
    COMMAND ${CMAKE_COMMAND} -DRELEASE=${PROJECT_VERSION} -DNEWS=${PROJECT_SOURCE_DIR}/NEWS
            -DMETAINFO=${PROJECT_SOURCE_DIR}/packaging/org.dorvix.dorvix.metainfo.xml.in
            -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/release_notes.cmake)

# The README stays short and opens with the two commands; the links to docs/ reach their pages.
add_test(NAME readme_short_and_linked
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/readme_check.cmake)
