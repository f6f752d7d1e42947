# Installing MERVO and packaging it for Debian.
#
# The program directory (message page, logo, the mervo-cli modules) is
# lib/mervo under the prefix; bin/ holds links to the two executables, which
# find their directory through /proc/self/exe, so the links resolve to it. An
# installed program directory is not writable: the program then keeps its
# settings and bookmarks in the user's configuration directory.
#
#   cmake --install build --prefix /usr/local
#   cd build && cpack -G DEB        # mervo_VERSION_amd64.deb

include(GNUInstallDirs)

set(MERVO_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/mervo)

install(TARGETS mervo mervo-cli RUNTIME DESTINATION ${MERVO_PROGRAM_DIR})
install(TARGETS mervo-cli-qt mervo-cli-layout LIBRARY DESTINATION ${MERVO_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/samples/MERVOMSG.HTM ${PROJECT_SOURCE_DIR}/samples/MERVO.GIF
        DESTINATION ${MERVO_PROGRAM_DIR})

# Relative links, so the installed tree can move (a package's staging area).
set(link_dir ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${link_dir})
file(RELATIVE_PATH to_program_dir /${CMAKE_INSTALL_BINDIR} /${MERVO_PROGRAM_DIR})
foreach(program mervo mervo-cli)
  file(CREATE_LINK ${to_program_dir}/${program} ${link_dir}/${program} SYMBOLIC)
  install(FILES ${link_dir}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/mervo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mervo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The sample collection, to try the program on.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mervo/samples
        PATTERN CMakeLists.txt EXCLUDE)

set(CPACK_PACKAGE_NAME mervo)
set(CPACK_PACKAGE_VENDOR "MERVO")
set(CPACK_PACKAGE_CONTACT "MERVO developers <mervo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browser and local search engine for collections of HTML documents")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-image-formats-plugins")
include(CPack)
