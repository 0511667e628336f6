# `make install` / `cmake --install`: the executable in PREFIX/games, the data the data build assembled
# read-only in PREFIX/share/games/glassfall (where the installed game looks, beside its own folder), and
# the desktop's files: entry, icons, metainfo, manual page, and the documents: README, NEWS, licence. Run
# `make game` first: the data and the icons come from it. Nothing the game writes ever goes below the prefix.
# `cmake --install --strip` (`make install-strip`) installs the program without its symbols.
set(GLASSFALL_SHARE share/games/glassfall)
set(READ_ONLY_FILE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(READ_ONLY_DIRECTORY OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS glassfall RUNTIME DESTINATION games)
install(DIRECTORY ${GAME_DIR}/data ${GAME_DIR}/levels DESTINATION ${GLASSFALL_SHARE}
    FILE_PERMISSIONS ${READ_ONLY_FILE} DIRECTORY_PERMISSIONS ${READ_ONLY_DIRECTORY})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons
    FILE_PERMISSIONS ${READ_ONLY_FILE} DIRECTORY_PERMISSIONS ${READ_ONLY_DIRECTORY})
install(FILES desktop/glassfall.desktop DESTINATION share/applications)
install(FILES desktop/com.vantorel.glassfall.metainfo.xml DESTINATION share/metainfo)
install(FILES desktop/glassfall.6 DESTINATION share/man/man6)
install(FILES README.md NEWS LICENSE COPYRIGHT DESTINATION share/doc/glassfall)

# `make uninstall` removes what the last install wrote, as its manifest lists it, and says so when no install
# is recorded.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake ${CMAKE_BINARY_DIR}/install_manifest.txt)
