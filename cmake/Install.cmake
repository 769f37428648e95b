# Installing TINTORA as a desktop application: the program, its menu entry, its icon in the
# hicolor theme and its AppStream description, all at relative GNUInstallDirs destinations so
# that --prefix and DESTDIR work. `make package` turns the same tree into a .deb with CPack.
# Run as a script (cmake -DTINTORA_SITE_URL=... -P Install.cmake) it only prints the desktop id.

if(CMAKE_SCRIPT_MODE_FILE)
    include(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cmake)
    message("${TINTORA_APP_ID}")
    return()
endif()

install(TARGETS tintora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Qt's project set-up gives installed programs a run path beside them; this one needs only the
# system's Qt.
set_target_properties(tintora PROPERTIES INSTALL_RPATH "")
if(TARGET tintora-clipboard)
    install(TARGETS tintora-clipboard RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tintora)
endif()

configure_file(packaging/tintora.desktop.in ${TINTORA_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TINTORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES assets/tintora.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME ${TINTORA_APP_ID}.png)
install(FILES assets/tintora-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${TINTORA_APP_ID}.png)

configure_file(packaging/tintora.metainfo.xml.in ${TINTORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TINTORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The .deb: the Qt libraries come from dpkg-shlibdeps; the platform plugins, the fonts the
# windows are drawn in, lcms2 (loaded only when a pick meets a monitor's colour profile) and, for
# Wayland sessions, Qt's Wayland platform are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintora)
set(CPACK_PACKAGE_VENDOR "Ochrewick Studio")
set(CPACK_PACKAGE_CONTACT "Ochrewick Studio <${TINTORA_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RGB to web colour code converter")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION "TINTORA turns a colour's red, green and blue components, 0 to 255
each, into the six-digit web colour code and shows the colour in a swatch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TINTORA_SITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra, liblcms2-2")
# Qt's own Russian, for its built-in texts (the code field's menu) when TINTORA speaks Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
