# The Debian package (cpack, or the "package" target), from what cmake --install puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvane-flow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vavizir-Irod")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Friction pressure loss of a straight pipe run")
set(CPACK_PACKAGE_DESCRIPTION
    "A small calculator, with a Hungarian interface, for the friction pressure\n\
loss of a straight pipe run carrying water or a propylene-glycol/water\n\
mixture.")
set(CPACK_PACKAGE_CONTACT "Vavizir-Irod <sorvane-flow@vavizir-irod.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vavizir-Irod <sorvane-flow@vavizir-irod.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vavizir-irod.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts are looked up by name at run time, and Qt's own texts
# come from its translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation, fonts-lato, qt6-translations-l10n")
# Natively on Wayland with Qt's Wayland plugin; without it through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
