# Installing Numbloom as a desktop program: the binary, its shipped settings,
# a freedesktop menu entry, the icon (drawn by the game's own art code at the
# usual sizes at build time) and AppStream metadata, each in its standard
# place under the prefix; and a Debian package of the same (`cpack -G DEB`,
# or the `package` target).
include(GNUInstallDirs)

set(NUMBLOOM_APP_ID org.numbloom.Numbloom)
set(NUMBLOOM_ICON_SIZES 16 24 32 48 64 128 256 512)

add_executable(numbloom_icons ${CMAKE_SOURCE_DIR}/packaging/write_icons.cpp)
target_link_libraries(numbloom_icons PRIVATE nb_desktop)

set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${NUMBLOOM_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/${NUMBLOOM_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND numbloom_icons ${icon_dir} ${NUMBLOOM_APP_ID} ${NUMBLOOM_ICON_SIZES}
  DEPENDS numbloom_icons
  COMMENT "Drawing the program's icon")
add_custom_target(numbloom_icon_files ALL DEPENDS ${icon_files})

configure_file(${CMAKE_SOURCE_DIR}/packaging/${NUMBLOOM_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${NUMBLOOM_APP_ID}.metainfo.xml @ONLY)

install(TARGETS numbloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds it as ../share/numbloom/settings.json from its binary.
install(FILES ${CMAKE_SOURCE_DIR}/config/settings.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/numbloom)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${NUMBLOOM_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${NUMBLOOM_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The installed files pass the desktop's own validators.
add_test(NAME install_check
  COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/scripts/install_check.sh ${CMAKE_BINARY_DIR}
    ${NUMBLOOM_APP_ID})
set_tests_properties(install_check PROPERTIES LABELS install TIMEOUT 300)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Number-merge puzzle game with six modes")
set(CPACK_PACKAGE_CONTACT "Numbloom developers <numbloom@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Library dependencies from the binary; the typeface is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-microhei)
include(CPack)
