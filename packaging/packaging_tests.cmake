# An install into a scratch prefix must give the layout the program and the desktop rely on.
add_test(NAME install_layout
    COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install_layout_prefix
            -DAPP_ID=${DORVIX_APP_ID}
            "-DICON_SIZES=${DORVIX_ICON_SIZES}"
            -DHELP_DOCUMENT=${DORVIX_HELP_DOCUMENT}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/check_install.cmake)
