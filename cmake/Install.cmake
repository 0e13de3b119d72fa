# `cmake --install build/release`, and `cpack` in that folder for a Debian package.
install(TARGETS quillabo)
install(DIRECTORY ${QUILLABO_SHARE}/atlases ${QUILLABO_SHARE}/streaming ${QUILLABO_SHARE}/subsets
        DESTINATION share/quillabo OPTIONAL)
install(DIRECTORY content DESTINATION share/quillabo REGEX "/content/art$|/content/sound/.*\\.(txt|abc)$" EXCLUDE)
install(FILES README.md NOTICE.md DESTINATION share/doc/quillabo)
install(FILES packaging/quillabo.desktop DESTINATION share/applications)

# The rasteriser only finds the kit beside a drawing.
set(icon_folder ${PROJECT_BINARY_DIR}/icon)
set(icon_sources ${PROJECT_SOURCE_DIR}/content/art/kit.svg ${PROJECT_SOURCE_DIR}/content/art/common/mascot.svg)
file(MAKE_DIRECTORY ${icon_folder})
add_custom_command(OUTPUT ${icon_folder}/quillabo.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icon_sources} .
    COMMAND rsvg-convert --stylesheet ${PROJECT_SOURCE_DIR}/packaging/icon.css --width 256 --keep-aspect-ratio
            --page-width 256 --page-height 256 --top 28 --output quillabo.png mascot.svg
    DEPENDS ${icon_sources} packaging/icon.css
    WORKING_DIRECTORY ${icon_folder})
add_custom_target(icon DEPENDS ${icon_folder}/quillabo.png)
add_dependencies(quillabo icon)
install(FILES ${icon_folder}/quillabo.png DESTINATION share/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Quillabo developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
