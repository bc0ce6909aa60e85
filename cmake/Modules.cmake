# blz_module(NAME name [DEPS targets...] [TEST_DEPS targets...] [TEST_ENVIRONMENT VAR=value...])
# Builds every .cpp in the calling folder into the static library blz_<name>, and, when the
# mirrored folder under tests/ exists, every .cpp there into the test program test_<name>.
# DEPS names every module whose headers the folder includes (and the libraries it uses);
# TEST_DEPS adds what only its tests include. blz_check_module_graph() holds the build to them.
function(blz_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;TEST_DEPS;TEST_ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY BLZ_MODULES blz_${M_NAME})
  set_property(GLOBAL PROPERTY BLZ_MODULE_DIR_${M_NAME} ${rel})
  set_property(GLOBAL PROPERTY BLZ_MODULE_DEPS_${M_NAME} ${M_DEPS})
  set_property(GLOBAL PROPERTY BLZ_MODULE_TEST_DEPS_${M_NAME} ${M_TEST_DEPS})
  if(NOT sources)
    # A module of headers only (or one just begun).
    add_library(blz_${M_NAME} INTERFACE)
    target_include_directories(blz_${M_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(blz_${M_NAME} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(blz_${M_NAME} STATIC ${sources})
  target_include_directories(blz_${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(blz_${M_NAME} PUBLIC ${M_DEPS})

  set(test_dir ${CMAKE_SOURCE_DIR}/tests/${rel})
  if(BLZ_TESTS AND EXISTS ${test_dir})
    file(GLOB tests CONFIGURE_DEPENDS ${test_dir}/*.cpp)
    if(tests)
      add_executable(test_${M_NAME} ${tests})
      target_include_directories(test_${M_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_link_libraries(test_${M_NAME} PRIVATE blz_${M_NAME} ${M_TEST_DEPS} GTest::gtest_main GTest::gmock)
      # Tests read their fixtures from the source tree; the game itself never does.
      # Window tests keep the frames they draw in the build folder, for a look after the run.
      target_compile_definitions(test_${M_NAME} PRIVATE BLZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        BLZ_TEST_SCREENSHOTS="${CMAKE_BINARY_DIR}/test-screenshots")
      set(test_properties TIMEOUT 300)
      if(M_TEST_ENVIRONMENT)
        list(APPEND test_properties ENVIRONMENT "${M_TEST_ENVIRONMENT}")
      endif()
      gtest_discover_tests(test_${M_NAME} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        DISCOVERY_TIMEOUT 60 PROPERTIES ${test_properties})
    endif()
  endif()
endfunction()

# Writes every module's folder and declared modules to one list, checks it now (so a bad
# declaration fails the configure) and again on every build whose sources changed (so a new
# include of an undeclared module, a cycle or a use against the layers of ModuleLayers.cmake
# fails the build before anything compiles).
function(blz_check_module_graph)
  get_property(modules GLOBAL PROPERTY BLZ_MODULES)
  set(manifest "")
  set(names "")
  foreach(target ${modules})
    string(REGEX REPLACE "^blz_" "" name ${target})
    list(APPEND names ${name})
    get_property(dir GLOBAL PROPERTY BLZ_MODULE_DIR_${name})
    get_property(deps GLOBAL PROPERTY BLZ_MODULE_DEPS_${name})
    get_property(test_deps GLOBAL PROPERTY BLZ_MODULE_TEST_DEPS_${name})
    string(APPEND manifest "set(BLZ_DIR_${name} \"${dir}\")\n"
      "set(BLZ_DEPS_${name} \"${deps}\")\nset(BLZ_TEST_DEPS_${name} \"${test_deps}\")\n")
  endforeach()
  string(PREPEND manifest "set(BLZ_MODULE_NAMES \"${names}\")\n")
  set(manifest_file ${CMAKE_BINARY_DIR}/module_graph.cmake)
  file(CONFIGURE OUTPUT ${manifest_file} CONTENT "${manifest}")

  set(checker ${CMAKE_SOURCE_DIR}/cmake/CheckModuleGraph.cmake)
  set(check_command ${CMAKE_COMMAND} -DMANIFEST=${manifest_file}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${checker})
  execute_process(COMMAND ${check_command} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The module graph breaks the rules above.")
  endif()

  file(GLOB_RECURSE watched CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp
    ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/module_graph.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${check_command}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${watched} ${manifest_file} ${checker} ${CMAKE_SOURCE_DIR}/cmake/ModuleLayers.cmake
    COMMENT "Checking the includes and the direction of the modules")
  add_custom_target(module_graph ALL DEPENDS ${stamp})
  foreach(target ${modules})
    add_dependencies(${target} module_graph)
  endforeach()
endfunction()
