# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# The Debian package, built with `cpack -G DEB` from a configured build tree. Its library
# dependencies are read off the binary by dpkg-shlibdeps; only the fonts are named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ternio)
set(CPACK_PACKAGE_VENDOR "The Ternio developers")
set(CPACK_PACKAGE_CONTACT "${TERNIO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three in a row against the computer")
# No Homepage field without a real address.
if(TERNIO_HOMEPAGE_URL)
    set(CPACK_PACKAGE_HOMEPAGE_URL "${TERNIO_HOMEPAGE_URL}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The stand-ins for the layout's fonts, which the game looks for by name: the English row of
# the table of languages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${TERNIO_FONT_DEPENDS}")
# Qt's own texts (Yes, No) in the person's language, and the fonts of the other rows: the
# scripts and letters the Latin fonts lack; and Qt's Wayland plugin, with which the game runs
# natively where XWayland would be scaled up and blurred (Plasma on Wayland above scale 1).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, ${TERNIO_FONT_RECOMMENDS}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ternio is a small desktop board game: you play X or O against the computer\n\
on a board of three by three cells. Who moves first is drawn at random for\n\
every game, and a scoreboard counts the games won, lost and tied.\n\
.\n\
The game can be played with the mouse or the keyboard, is readable by\n\
screen readers and is drawn sharply on high-density screens.")

include(CPack)
