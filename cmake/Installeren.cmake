# What `cmake --install` (and `make install`) puts in place, and the Debian package that
# `make package` builds from it with CPack.
include(GNUInstallDirs)

install(TARGETS kolverpad kvp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(kvp_share ${CMAKE_INSTALL_DATAROOTDIR})
set(kvp_resources ${PROJECT_SOURCE_DIR}/resources)
install(FILES ${kvp_resources}/kolverpad.desktop DESTINATION ${kvp_share}/applications)
install(FILES ${kvp_resources}/kolverpad-mime.xml DESTINATION ${kvp_share}/mime/packages
        RENAME kolverpad.xml)
install(FILES ${kvp_resources}/icons/kolverpad-48.png
        DESTINATION ${kvp_share}/icons/hicolor/48x48/apps RENAME kolverpad.png)
install(FILES ${kvp_resources}/kolverpad.png
        DESTINATION ${kvp_share}/icons/hicolor/64x64/apps)
install(FILES ${kvp_resources}/icons/kolverpad-128.png
        DESTINATION ${kvp_share}/icons/hicolor/128x128/apps RENAME kolverpad.png)
install(FILES ${kvp_resources}/icons/kolverpad.svg DESTINATION ${kvp_share}/icons/hicolor/scalable/apps)
# The Dutch manual, also shown by Help from inside the program.
install(FILES ${kvp_resources}/help/kolverpad.html
        DESTINATION ${kvp_share}/doc/kolverpad RENAME handleiding.html)

# ---- Debian package ----------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolverpad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kolverpad")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lesgidsen voor wiskunde maken en openen")
set(CPACK_PACKAGE_DESCRIPTION
    "Kolverpad is a desktop program with which a mathematics teacher builds a guide, a tree of\n\
items saved as one *.KVP file, and with which students open that guide and start the learning\n\
programs, documents, pictures and web pages it names.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kolverpad <kolverpad@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries are found by dpkg-shlibdeps; the desktop tools the program runs are not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "shared-mime-info, qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, xdg-utils, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")
include(CPack)
