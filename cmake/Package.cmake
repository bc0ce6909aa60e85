# The game's content folder, share/blazeline (see platform/core/ContentFolder.h): put together in
# the build tree for the program and the tests run from there, installed beside bin/ by
# `cmake --install`, and packed into a Debian package by CPack (tools/package.sh).
set(BLZ_CONTENT_STAGE ${CMAKE_BINARY_DIR}/share/blazeline)
set(BLZ_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(BLZ_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)

# In the build tree the data stays where it is written: links, made again at each configure.
file(MAKE_DIRECTORY ${BLZ_CONTENT_STAGE}/sounds ${BLZ_CONTENT_STAGE}/fonts)
foreach(folder ads meshes scenes templates textures ui)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/${folder} ${BLZ_CONTENT_STAGE}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/sounds/mixer.json
  ${BLZ_CONTENT_STAGE}/sounds/mixer.json SYMBOLIC)
foreach(font ${BLZ_FONTS})
  file(CREATE_LINK ${BLZ_FONT_DIR}/${font} ${BLZ_CONTENT_STAGE}/fonts/${font} SYMBOLIC)
endforeach()

include(GNUInstallDirs)
if(TARGET blazeline)
  install(TARGETS blazeline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY content/ads content/meshes content/scenes content/templates content/textures content/ui
  DESTINATION ${CMAKE_INSTALL_DATADIR}/blazeline)
install(FILES content/sounds/mixer.json DESTINATION ${CMAKE_INSTALL_DATADIR}/blazeline/sounds)
install(DIRECTORY ${BLZ_CONTENT_STAGE}/sounds/ DESTINATION ${CMAKE_INSTALL_DATADIR}/blazeline/sounds
  FILES_MATCHING PATTERN "*.wav")
foreach(font ${BLZ_FONTS})
  install(FILES ${BLZ_FONT_DIR}/${font} DESTINATION ${CMAKE_INSTALL_DATADIR}/blazeline/fonts)
endforeach()
install(FILES tools/package/blazeline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES tools/package/blazeline.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blazeline)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "Blazeline")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D fire-truck driving game")
set(CPACK_PACKAGE_DESCRIPTION
  "Drive the fire truck to the emergency, park in the incident's zone, raise the ladder and put the fires out with the water cannon, over ten levels, against the clock.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Blazeline developers <blazeline@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries come from what the program links (dpkg-shlibdeps); the fonts travel
# inside the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL is loaded when first called (platform/sdl), not linked, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.26)")
# A desktop without an OpenGL driver still gets a window (Mesa's, in software if need be).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
