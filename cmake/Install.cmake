# `cmake --install build --prefix ~/.local` puts the program in bin/, its data in
# share/travelume/ (where the program looks for it), and a menu entry with its icon.
include(GNUInstallDirs)
install(TARGETS travelume RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TRAVELUME_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/travelume)
install(FILES ${CMAKE_SOURCE_DIR}/assets/travelume.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/travelume.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
