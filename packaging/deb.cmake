# The Debian package: cpack -G DEB in the build tree gives dorvix_<version>_<arch>.deb.

set(CPACK_PACKAGE_NAME dorvix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Dorvix")
set(CPACK_PACKAGE_CONTACT "Équipe Dorvix <equipe@dorvix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calcul du jour de Pâques, calendriers grégorien et julien")
set(CPACK_PACKAGE_HOMEPAGE_URL ${DORVIX_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary first, as the synopsis line; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dorvix calcule la date de Pâques pour une année de 1950 à 2100, dans le
calendrier grégorien ou julien, avec la formule de Gauss, et en déduit le
Mardi-Gras, le Jour des Cendres, l'Ascension et la Pentecôte, écrits en
toutes lettres par rapport à aujourd'hui. Une aide en français (dorvix.chm)
explique la formule et la correspondance entre les deux calendriers.")
# The libraries come from dpkg-shlibdeps. The window's texts are set in Liberation fonts; the
# menus and boxes use the desktop's "sans-serif", which a minimal system without a proportional
# face resolves to Liberation Mono, hence DejaVu. Qt's own texts (the standard buttons of the
# boxes) come in French from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
# "Explications" hands dorvix.chm to xdg-open, which needs a CHM viewer. On a Wayland desktop
# the window runs natively with Qt's Wayland plugin, through Xwayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xchm, qt6-wayland")

# Control files with the permissions Debian asks (0644, maintainer scripts 0755), whatever the
# permissions of their sources.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# usr/share/doc/dorvix: the licence of every file shipped, in Debian's machine-readable format,
# and the changelog. The version is native (no Debian revision), so it is changelog.gz,
# compressed without name or time stamp so that the same source gives the same package.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
    OUTPUT ${changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/changelog
            ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
    COMMAND ${GZIP_EXECUTABLE} -9nf ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
    DEPENDS changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog_gz})
install(FILES copyright ${changelog_gz} DESTINATION share/doc/dorvix)

include(CPack)
