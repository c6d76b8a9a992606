# quirelle_library(): one static library per layout folder, its tests in <folder>/tests/.
#
#   quirelle_library(<name> DIRS <folder>... [DEPS <target>...] [EXCLUDE <file>...]
#                    [TEST_SUPPORT <folder>...] [TEST_DEPS <target>...] [GUI] [SHARDS <n>]
#                    [SOURCES_ONLY] [TEST_DIRS <folder>...])
#
# GUI tests (label "gui") run through scripts/gui-test-launcher, each program on a display of its
# own, so that two programs never move one pointer. SHARDS splits a long test program into n
# CTest tests, <name>_tests_<i>_of_<n>, each running every n-th case (GoogleTest's sharding) in a
# process and, for GUI tests, on a display of its own, so that ctest -j runs them side by side.
#
# EXCLUDE names source or test files (by file name) that another library builds. TEST_SUPPORT
# names lower folders whose tests/support/*.cpp the tests build too; TEST_DEPS are further
# libraries the tests link. SOURCES_ONLY builds the folders' sources but leaves their tests to
# the library that names the folders in TEST_DIRS: a lower part of a layer can then build alone,
# without what its tests need.
#
# Each library also links into <name>_link_check, a program of its whole archive over its
# dependencies alone, so that the build fails when the library's code needs a symbol of a
# library above it (a higher layer's definition of an operation declared here, say).
#
# Sources are globbed so that a new file or folder needs no edit here; folders that do not
# exist yet add nothing, and a library with no sources yet is not created. A dependency must be
# a library declared before (created or still empty) or an existing target; anything else is a
# configure error rather than a silently missing link.

include("${CMAKE_CURRENT_LIST_DIR}/QuirelleUnity.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/QuirellePch.cmake")

set(QUIRELLE_WARNINGS -Wall -Wextra -Wshadow -Woverloaded-virtual)
if(QUIRELLE_WERROR)
  list(APPEND QUIRELLE_WARNINGS -Werror)
endif()

function(quirelle_library name)
  cmake_parse_arguments(QL "GUI;SOURCES_ONLY" "SHARDS" "DIRS;DEPS;EXCLUDE;TEST_SUPPORT;TEST_DEPS;TEST_DIRS"
                        ${ARGN})
  set(sources)
  set(test_sources)
  set(support_sources)
  # Tests of folders built by another library come first, as if those folders led DIRS.
  foreach(dir IN LISTS QL_TEST_DIRS)
    set(root "${PROJECT_SOURCE_DIR}/${dir}")
    file(GLOB found CONFIGURE_DEPENDS "${root}/tests/*.cpp" "${root}/tests/support/*.cpp")
    list(APPEND test_sources ${found})
  endforeach()
  foreach(dir IN LISTS QL_DIRS)
    # Globbed even before the folder exists, so that the build notices when it appears.
    set(root "${PROJECT_SOURCE_DIR}/${dir}")
    file(GLOB found CONFIGURE_DEPENDS "${root}/*.cpp")
    list(APPEND sources ${found})
    if(NOT QL_SOURCES_ONLY)
      file(GLOB found CONFIGURE_DEPENDS "${root}/tests/*.cpp" "${root}/tests/support/*.cpp")
      list(APPEND test_sources ${found})
    endif()
  endforeach()
  foreach(dir IN LISTS QL_TEST_SUPPORT)
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/tests/support/*.cpp")
    list(APPEND support_sources ${found})
  endforeach()
  foreach(excluded IN LISTS QL_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${excluded}$")
    list(FILTER test_sources EXCLUDE REGEX "/${excluded}$")
  endforeach()
  get_property(declared GLOBAL PROPERTY QUIRELLE_DECLARED_LIBRARIES)
  set(deps)
  foreach(dep IN LISTS QL_DEPS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    elseif(NOT dep IN_LIST declared)
      message(FATAL_ERROR "quirelle_library(${name}): unknown dependency '${dep}' "
                          "(not a library declared before it, nor a target)")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUIRELLE_DECLARED_LIBRARIES ${name})
  if(NOT sources)
    return()
  endif()

  quirelle_uses_wx(wx ${QL_DIRS})
  quirelle_unity_sources(${name} sources ${sources})
  add_library(${name} STATIC ${sources})
  quirelle_precompile_headers(${name} ${wx} OFF)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${QUIRELLE_WARNINGS})
  if(NOT wx)
    target_compile_options(${name} PRIVATE ${QUIRELLE_LIBRARY_OPTIONS})
  endif()
  if(QUIRELLE_FUZZ)
    # Coverage for the fuzz targets; the tests link the same objects without libFuzzer.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  target_link_libraries(${name} PUBLIC ${deps})

  set(probe "${PROJECT_BINARY_DIR}/quirelle_link_check.cpp")
  if(NOT EXISTS "${probe}")
    file(WRITE "${probe}" "// Links a library's whole archive; never run.\nint main() { return 0; }\n")
  endif()
  add_executable(${name}_link_check "${probe}")
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")

  if(QUIRELLE_TESTS AND test_sources)
    quirelle_unity_sources(${name}_tests test_sources ${test_sources} ${support_sources})
    add_executable(${name}_tests ${test_sources})
    quirelle_precompile_headers(${name}_tests ${wx} ON)
    target_compile_options(${name}_tests PRIVATE ${QUIRELLE_WARNINGS})
    target_link_libraries(${name}_tests PRIVATE ${name} ${QL_TEST_DEPS} GTest::gtest
                          GTest::gtest_main GTest::gmock)
    # One process per binary, or per shard: a sanitizer process start costs more than most
    # tests, and grows with the binary. Pick single cases with --gtest_filter.
    set(command $<TARGET_FILE:${name}_tests>)
    set(labels ${name})
    if(QL_GUI)
      set(command "${PROJECT_SOURCE_DIR}/scripts/gui-test-launcher" ${command})
      list(APPEND labels gui)
    endif()
    if(QL_SHARDS GREATER 1)
      set_property(GLOBAL PROPERTY QUIRELLE_TEST_SHARDS_${name}_tests ${QL_SHARDS})
      math(EXPR last "${QL_SHARDS} - 1")
      foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(test ${name}_tests_${number}_of_${QL_SHARDS})
        add_test(NAME ${test} COMMAND ${command})
        set_tests_properties(${test} PROPERTIES LABELS "${labels}" ENVIRONMENT
                             "GTEST_TOTAL_SHARDS=${QL_SHARDS};GTEST_SHARD_INDEX=${index}")
      endforeach()
    else()
      add_test(NAME ${name}_tests COMMAND ${command})
      set_tests_properties(${name}_tests PROPERTIES LABELS "${labels}")
    endif()
  endif()
endfunction()

# quirelle_test_cost(<program> <seconds>): the starting cost by which ctest orders a test program
# of this folder until it has measured it; a sharded program's cost is shared by its shards.
function(quirelle_test_cost test cost)
  get_property(shards GLOBAL PROPERTY QUIRELLE_TEST_SHARDS_${test})
  if(shards)
    math(EXPR cost "${cost} / ${shards}")
    foreach(number RANGE 1 ${shards})
      if(TEST ${test}_${number}_of_${shards})
        set_tests_properties(${test}_${number}_of_${shards} PROPERTIES COST ${cost})
      endif()
    endforeach()
  elseif(TEST ${test})
    set_tests_properties(${test} PROPERTIES COST ${cost})
  endif()
endfunction()
