# The Debian package: `cpack -G DEB` in a build folder makes mizwar_VERSION_ARCH.deb from what
# `cmake --install` puts in place. Its dependencies are the Debian runtime packages of the
# libraries the two programs link (found by dpkg-shlibdeps) and the font the text is drawn with.

install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mizwar")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mizwar)
set(CPACK_PACKAGE_VENDOR Mizwar)
set(CPACK_PACKAGE_CONTACT "Mizwar developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "search and count in the text of the Quran")
set(CPACK_PACKAGE_DESCRIPTION
    "Mizwar searches and counts in the text of the Quran: letters, marks, words, phrases, \
patterns, roots and grammatical codes, each number with its prime factors. The package holds the \
desktop program mizwar and the command-line program mizwar-cli.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-hosny-amiri")
# xdg-open opens the manual and the home page in the desktop's viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
