# quirelle_precompile_headers(): the standard library, GoogleTest and wxWidgets headers that most
# units include, parsed once per target instead of once per unit.
#
#   quirelle_uses_wx(<out-var> <folder>...)
#   quirelle_precompile_headers(<target> <uses wx> <is a test program>)
#
# Every source sees the precompiled headers first, so a source that needs one of them and forgets
# its include still compiles; each configuration (scripts/run's too) builds the same way, so that
# such a source compiles everywhere or nowhere.
option(QUIRELLE_PCH "Precompile the common system headers of each target" ON)

set(QUIRELLE_PCH_STD <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdlib> <cstring>
    <functional> <limits> <list> <map> <memory> <numbers> <optional> <random> <set> <string>
    <unordered_map> <utility> <vector>)
set(QUIRELLE_PCH_TESTS <gtest/gtest.h>)
set(QUIRELLE_PCH_WX <wx/string.h> <wx/intl.h> <wx/gdicmn.h> <wx/event.h> <wx/colour.h>
    <wx/pen.h> <wx/brush.h> <wx/font.h> <wx/bitmap.h> <wx/image.h> <wx/dcmemory.h>
    <wx/filename.h> <wx/log.h> <wx/xrc/xmlres.h>)

if(QUIRELLE_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Without a timestamp in it the header's output is the same on every build, so the compiler
  # cache can hit on the units that use it (with the sloppiness set in CMakeLists.txt).
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # A plain -include, which the driver turns into the header beside it: the compiler cache makes
  # its path relative to the checkout, as it does not for the -Xclang form CMake uses.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()

# Sets <out-var> to ON when a file of the folders includes a wxWidgets header.
function(quirelle_uses_wx out_var)
  set(result OFF)
  foreach(dir IN LISTS ARGN)
    file(GLOB files "${PROJECT_SOURCE_DIR}/${dir}/*.h" "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    foreach(file IN LISTS files)
      file(STRINGS "${file}" found REGEX "^#include <wx/" LIMIT_COUNT 1)
      if(found)
        set(result ON)
        break()
      endif()
    endforeach()
    if(result)
      break()
    endif()
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# One header per kind (library or test program, with or without wxWidgets), built by a small
# target of its own with the same options and reused by every target of that kind: built per
# target it would cost about as much again as it saves, and a target of one unit would lose.
function(quirelle_precompile_headers target uses_wx is_test)
  if(NOT QUIRELLE_PCH)
    return()
  endif()
  set(headers ${QUIRELLE_PCH_STD})
  set(kind library)
  if(is_test)
    list(APPEND headers ${QUIRELLE_PCH_TESTS})
    set(kind tests)
  endif()
  if(uses_wx)
    list(APPEND headers ${QUIRELLE_PCH_WX})
    string(APPEND kind _wx)
  endif()
  set(holder quirelle_pch_${kind})
  if(NOT TARGET ${holder})
    set(source "${PROJECT_BINARY_DIR}/quirelle_pch.cpp")
    if(NOT EXISTS "${source}")
      file(WRITE "${source}" "// Builds the precompiled header of its kind; holds no code.\n")
    endif()
    add_library(${holder} OBJECT "${source}")
    target_compile_options(${holder} PRIVATE ${QUIRELLE_WARNINGS})
    if(is_test)
      target_link_libraries(${holder} PRIVATE GTest::gtest)
    else()
      if(NOT uses_wx)
        # A precompiled header is only read with the options it was built with.
        target_compile_options(${holder} PRIVATE ${QUIRELLE_LIBRARY_OPTIONS})
      endif()
      if(QUIRELLE_FUZZ)
        target_compile_options(${holder} PRIVATE -fsanitize=fuzzer-no-link)
      endif()
    endif()
    target_precompile_headers(${holder} PRIVATE ${headers})
    # The compiler cache reads the checksum beside the header instead of the header itself
    # (CCACHE_PCH_EXTSUM, set in CMakeLists.txt), so that a unit hits in every clone.
    set(dir "${PROJECT_BINARY_DIR}/CMakeFiles/${holder}.dir")
    set(pch "${dir}/cmake_pch.hxx${CMAKE_PCH_EXTENSION}")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QuirellePchSum.cmake")
    add_custom_command(OUTPUT "${pch}.sum"
                       COMMAND ${CMAKE_COMMAND} "-DCOMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json"
                               "-DHEADER=${dir}/cmake_pch.hxx.cxx" "-DSUM=${pch}.sum" -P "${script}"
                       DEPENDS "${pch}" "${script}" VERBATIM)
    add_custom_target(${holder}_sum DEPENDS "${pch}.sum")
    add_dependencies(${holder}_sum ${holder})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
  add_dependencies(${target} ${holder}_sum)
endfunction()
