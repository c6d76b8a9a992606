# Writes the checksum that the compiler cache hashes instead of a precompiled header: the header
# holds the build folder's absolute path, so its own bytes differ in every clone. What it is made
# of is the same: the preprocessed text of its headers under its command, which this hashes.
#
#   cmake -DCOMMANDS=<compile_commands.json> -DHEADER=<cmake_pch.hxx.cxx> -DSUM=<pch>.sum -P ...
file(READ "${COMMANDS}" json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(command "")
foreach(i RANGE ${last})
  string(JSON file GET "${json}" ${i} file)
  if(file STREQUAL HEADER)
    string(JSON command GET "${json}" ${i} command)
    string(JSON directory GET "${json}" ${i} directory)
    break()
  endif()
endforeach()
if(command STREQUAL "")
  message(FATAL_ERROR "no compile command for ${HEADER} in ${COMMANDS}")
endif()
separate_arguments(args UNIX_COMMAND "${command}")
# The same command, preprocessing only: no output file, no precompiled header, no line markers
# (they name the build folder).
set(preprocess)
set(skip 0)
foreach(arg IN LISTS args)
  if(skip)
    set(skip 0)
  elseif(arg STREQUAL "-o")
    set(skip 1)
  elseif(arg STREQUAL "-c" OR arg STREQUAL "-emit-pch")
    continue()
  else()
    list(APPEND preprocess "${arg}")
  endif()
endforeach()
# -emit-pch followed an -Xclang, which is left dangling before the next -Xclang; pairs of -Xclang
# are harmless, one before -x is not.
list(JOIN preprocess "\n" joined)
string(REPLACE "-Xclang\n-Xclang" "-Xclang" joined "${joined}")
string(REPLACE "\n" ";" preprocess "${joined}")
set(text "${SUM}.i")
execute_process(COMMAND ${preprocess} -E -P -Wno-unused-command-line-argument -o "${text}"
                WORKING_DIRECTORY "${directory}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "preprocessing ${HEADER} for its checksum failed")
endif()
file(MD5 "${text}" sum)
file(REMOVE "${text}")
file(WRITE "${SUM}" "${sum}\n")
