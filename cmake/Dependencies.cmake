# Every library comes from a Debian package (packages.txt); this file finds them once.
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(Freetype REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# The program does not link SDL: platform/sdl loads it on the first call into it, so that a
# headless run never maps it and the libraries it brings. The modules compile against its
# headers alone.
add_library(blz_sdl_headers INTERFACE)
target_include_directories(blz_sdl_headers SYSTEM INTERFACE ${SDL2_INCLUDE_DIR})
target_link_libraries(blz_sdl_headers INTERFACE ${CMAKE_DL_LIBS})

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(blz_recast INTERFACE)
target_include_directories(blz_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(blz_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

if(BLZ_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BLZ_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
