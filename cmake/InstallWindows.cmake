# Installing TINTORA on Windows: one folder, portable as it is, which the zip holds and the
# installer copies (packaging/windows/package.sh): the program and its console twin, the Qt and
# MinGW libraries and the Qt platform plugin they load, lcms2 for the monitors' colour profiles, Qt's own Russian, the window font, and the
# licences of what is shipped. qt.conf makes the folder Qt's prefix, so plugins/ and
# translations/ are found beside the program.

install(TARGETS tintora tintora-console RUNTIME DESTINATION .)

install(FILES ${QT6_INSTALL_PREFIX}/bin/Qt6Core.dll ${QT6_INSTALL_PREFIX}/bin/Qt6Gui.dll
              ${QT6_INSTALL_PREFIX}/bin/Qt6Widgets.dll
        DESTINATION .)
install(FILES ${QT6_INSTALL_PREFIX}/plugins/platforms/qwindows.dll
        DESTINATION plugins/platforms)
# Not beside the programs of the build tree, whose Qt is elsewhere.
file(WRITE ${PROJECT_BINARY_DIR}/install/qt.conf "[Paths]\nPrefix = .\n")
install(FILES ${PROJECT_BINARY_DIR}/install/qt.conf DESTINATION .)

# Loaded when a pick first meets a monitor's colour profile.
if(TARGET tintora_displayprofile)
    install(FILES ${TINTORA_LCMS2_WINDOWS}/bin/liblcms2-2.dll DESTINATION .)
    install(FILES ${TINTORA_LCMS2_WINDOWS}/share/licenses/lcms2/COPYING DESTINATION licences
            RENAME lcms2-MIT.txt)
endif()

# The compiler's own run-time libraries.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    install(FILES ${path} DESTINATION .)
endforeach()

# Qt's Russian for its own texts, from the build machine's Qt of the same version.
find_file(TINTORA_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)
install(FILES ${TINTORA_QTBASE_RU} DESTINATION translations)

find_file(TINTORA_WINDOW_FONT DejaVuSansCondensed.ttf PATHS /usr/share/fonts/truetype/dejavu
          REQUIRED NO_CMAKE_FIND_ROOT_PATH)
install(FILES ${TINTORA_WINDOW_FONT} DESTINATION fonts)

install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licences RENAME Qt-LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licences RENAME GPL-3.txt)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences
        RENAME DejaVu-fonts.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences
        RENAME MinGW-w64-runtime.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences
        RENAME GCC-runtime.txt)
