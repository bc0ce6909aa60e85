# Script mode: cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<empty folder> -P this file.
# Runs the module-graph check on small made-up trees, one per case, and expects each fault to be
# named (or none, for the sound tree).
cmake_minimum_required(VERSION 3.25)
set(checker ${SOURCE_DIR}/cmake/CheckModuleGraph.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(failures "")

# A tree of three modules: the engine's core, and the game's low and high (low below high).
# `deps` is "low_deps|high_deps|core_deps", each a comma list; `files` is a list of "path=include,include"; a fifth
# argument names a further game module with no layer.
function(run_case label deps files expected)
  set(extra "${ARGV4}")
  set(root ${WORK_DIR}/${label})
  string(REPLACE "|" ";" deps "${deps}")
  list(GET deps 0 low_deps)
  list(GET deps 1 high_deps)
  list(GET deps 2 core_deps)
  foreach(list low_deps high_deps core_deps)
    string(REPLACE "," ";" ${list} "${${list}}")
  endforeach()
  file(WRITE ${root}/layers.cmake "set(BLZ_GAME_LAYERS low high)\n")
  file(WRITE ${root}/graph.cmake
    "set(BLZ_MODULE_NAMES \"core;low;high;${extra}\")\nset(BLZ_DIR_${extra} ${extra})\n"
    "set(BLZ_DIR_core platform/core)\nset(BLZ_DEPS_core \"${core_deps}\")\n"
    "set(BLZ_DIR_low low)\nset(BLZ_DEPS_low \"${low_deps}\")\n"
    "set(BLZ_DIR_high high)\nset(BLZ_DEPS_high \"${high_deps}\")\n")
  foreach(entry ${files})
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 includes)
    string(REPLACE "," ";" includes "${includes}")
    set(text "")
    foreach(include ${includes})
      if(include MATCHES "^<")
        string(APPEND text "#include ${include}\n")
      else()
        string(APPEND text "#include \"${include}\"\n")
      endif()
    endforeach()
    file(WRITE ${root}/${path} "${text}")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${root}/graph.cmake -DSOURCE_DIR=${root}
    -DLAYERS=${root}/layers.cmake -P ${checker}
    RESULT_VARIABLE failed ERROR_VARIABLE output OUTPUT_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  if(expected STREQUAL "")
    if(failed)
      list(APPEND failures "${label}: expected no fault, got: ${output}")
    endif()
  elseif(NOT failed OR NOT output MATCHES "${expected}")
    list(APPEND failures "${label}: expected \"${expected}\", got: ${output}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

set(sound_files "src/low/L.h=platform/core/C.h" "src/high/H.cpp=high/H.h,low/L.h,platform/core/C.h,vector"
  "src/platform/core/C.h=" "tests/high/HTest.cpp=high/H.h,low/L.h,support/Harness.h")
run_case(sound "blz_core|blz_core,blz_low,glm::glm|" "${sound_files}" "")
run_case(undeclared "blz_core|blz_core|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=low/L.h,platform/core/C.h"
  "src/high/H.cpp includes low/L.h, and blz_low is not declared for high")
run_case(undeclared_angle "blz_core|blz_core|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=<low/L.h>,platform/core/C.h"
  "src/high/H.cpp includes <low/L.h>, and blz_low is not declared for high")
run_case(undeclared_relative "blz_core|blz_core|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=../low/L.h,platform/core/C.h"
  "src/high/H.cpp includes ../low/L.h, and blz_low is not declared for high")
run_case(undeclared_detour "blz_core|blz_core|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=high/../low/L.h,platform/core/C.h"
  "src/high/H.cpp includes high/../low/L.h, and blz_low is not declared for high")
run_case(undeclared_relative_test "blz_core|blz_core|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=platform/core/C.h;tests/high/T.cpp=../../src/low/L.h"
  "tests/high/T.cpp includes ../../src/low/L.h, and blz_low is not declared for the tests of high")
run_case(undeclared_in_test "blz_core|blz_core|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=platform/core/C.h;tests/high/T.cpp=low/L.h"
  "tests/high/T.cpp includes low/L.h, and blz_low is not declared for the tests of high")
run_case(upward "blz_core,blz_high|blz_core|" "src/low/L.h=platform/core/C.h,high/H.h;src/high/H.cpp=platform/core/C.h"
  "low uses high, which is not in a lower layer")
run_case(cycle "blz_core,blz_high|blz_core,blz_low|" "src/low/L.h=platform/core/C.h,high/H.h;src/high/H.cpp=platform/core/C.h,low/L.h"
  "the declared modules form a cycle: (low -> high -> low|high -> low -> high)")
run_case(engine_uses_game "blz_core|blz_core|blz_low" "src/low/L.h=platform/core/C.h;src/high/H.cpp=platform/core/C.h;src/platform/core/C.h=low/L.h"
  "the engine module core uses the game module low")
run_case(unused "blz_core|blz_core,blz_low|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=platform/core/C.h"
  "high declares blz_low but includes none of its headers")
run_case(unplaced "blz_core|blz_core|" "src/low/L.h=platform/core/C.h;src/high/H.cpp=platform/core/C.h"
  "the game module stray \\(src/stray\\) has no place" stray)

if(failures)
  list(JOIN failures "\n" shown)
  message(FATAL_ERROR "${shown}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
