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
# The libraries come from dpkg-shlibdeps; the window's texts are set in Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# "Explications" hands dorvix.chm to xdg-open, which needs a CHM viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xchm")

include(CPack)
