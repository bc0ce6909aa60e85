# blz_module(NAME name [DEPS targets...])
# Builds every .cpp in the calling folder into the static library blz_<name>, and, when the
# mirrored folder under tests/ exists, every .cpp there into the test program test_<name>.
function(blz_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(blz_${M_NAME} STATIC ${sources})
  target_include_directories(blz_${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(blz_${M_NAME} PUBLIC ${M_DEPS})
  target_compile_definitions(blz_${M_NAME} PUBLIC BLZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(test_dir ${CMAKE_SOURCE_DIR}/tests/${rel})
  if(BLZ_TESTS AND EXISTS ${test_dir})
    file(GLOB tests CONFIGURE_DEPENDS ${test_dir}/*.cpp)
    if(tests)
      add_executable(test_${M_NAME} ${tests})
      target_include_directories(test_${M_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_link_libraries(test_${M_NAME} PRIVATE blz_${M_NAME} ${M_TEST_DEPS} GTest::gtest_main GTest::gmock)
      gtest_discover_tests(test_${M_NAME} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
  endif()
endfunction()
