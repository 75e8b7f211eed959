# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the Windows program into one folder that runs as it stands: the program, the
# Qt plugins it loads at run time, every DLL these import (followed through the import
# tables as Windows' loader follows them, so that no list of DLLs has to be kept), and
# the other files named; and writes the list of those files for the installer.
#
#   cmake -DPROGRAM=ondalog.exe -DOUTPUT=<folder> -DSEARCH_DIRS=<dir>;<dir>
#         -DPLUGIN_DIR=<Qt's plugins> -DPLUGINS=platforms/qwindows.dll;...
#         -DFILES=<name in the folder>=<file>;... -DFILE_LIST=<file>.nsh
#         -DOBJDUMP=<objdump> -DSTRIP=<strip> -P bundle.cmake
#
# A DLL is taken from the first of SEARCH_DIRS that holds it, its name's case aside as
# Windows has it. One that none holds must be the system's: one for which the compiler
# has an import library; any other stops the bundle, naming it and who imports it.
cmake_minimum_required(VERSION 3.21)

foreach(required PROGRAM OUTPUT SEARCH_DIRS FILE_LIST OBJDUMP STRIP)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "bundle.cmake: -D${required}=... is missing")
  endif()
endforeach()

# Every DLL in the folders searched, by its name in small letters; the first one wins.
set(dll_names)
set(dll_paths)
set(import_libraries)
foreach(dir IN LISTS SEARCH_DIRS)
  file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.[dD][lL][lL]")
  list(SORT dlls)
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    if(NOT name IN_LIST dll_names)
      list(APPEND dll_names "${name}")
      list(APPEND dll_paths "${dll}")
    endif()
  endforeach()
  file(GLOB libraries LIST_DIRECTORIES false "${dir}/lib*.a")
  list(APPEND import_libraries ${libraries})
endforeach()

# Whether the compiler links against NAME as a system DLL: an import library of that
# name (libuser32.a for USER32.dll) or, for the API sets, one that names it inside.
function(is_system_dll name result)
  string(REGEX REPLACE "\\.dll$" "" stem "${name}")
  foreach(dir IN LISTS SEARCH_DIRS)
    if(EXISTS "${dir}/lib${stem}.a")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(import_libraries)
    execute_process(COMMAND grep -l -i -F -m 1 -e "${name}" ${import_libraries}
                    OUTPUT_VARIABLE naming RESULT_VARIABLE status)
    if(status EQUAL 0 AND NOT naming STREQUAL "")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endif()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# The DLLs a PE file imports, as its import table names them.
function(imported_dlls file result)
  execute_process(COMMAND "${OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${file}: ${error}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^DLL Name: " "" name "${line}")
    string(STRIP "${name}" name)
    list(APPEND names "${name}")
  endforeach()
  set(${result} ${names} PARENT_SCOPE)
endfunction()

# Built in a scratch folder and renamed at the end, so that a failed bundle leaves no
# half of one behind.
set(scratch "${OUTPUT}.partial")
file(REMOVE_RECURSE "${scratch}" "${OUTPUT}")
file(MAKE_DIRECTORY "${scratch}")

# Each file: its name in the folder, then where it comes from.
get_filename_component(program_name "${PROGRAM}" NAME)
set(pe_files "${program_name}=${PROGRAM}")
foreach(plugin IN LISTS PLUGINS)
  if(NOT EXISTS "${PLUGIN_DIR}/${plugin}")
    message(FATAL_ERROR "The Qt plugin ${plugin} is not in ${PLUGIN_DIR}")
  endif()
  list(APPEND pe_files "${plugin}=${PLUGIN_DIR}/${plugin}")
endforeach()

set(bundled_dlls)
set(queue ${pe_files})
while(queue)
  list(POP_FRONT queue entry)
  string(REGEX REPLACE "=.*$" "" importer "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" file "${entry}")
  imported_dlls("${file}" imports)
  foreach(import IN LISTS imports)
    string(TOLOWER "${import}" name)
    if(name IN_LIST bundled_dlls)
      continue()
    endif()
    list(FIND dll_names "${name}" index)
    if(index GREATER_EQUAL 0)
      list(GET dll_paths ${index} dll)
      get_filename_component(dll_name "${dll}" NAME)
      list(APPEND bundled_dlls "${name}")
      list(APPEND pe_files "${dll_name}=${dll}")
      list(APPEND queue "${dll_name}=${dll}")
      continue()
    endif()
    is_system_dll("${name}" system)
    if(NOT system)
      file(REMOVE_RECURSE "${scratch}")
      list(JOIN SEARCH_DIRS "\n  " searched)
      message(FATAL_ERROR "${importer} imports ${import}, which is neither in\n  ${searched}\n"
                          "nor a DLL of the system")
    endif()
  endforeach()
endwhile()

# No debugging symbols in what users download.
foreach(entry IN LISTS pe_files)
  string(REGEX REPLACE "=.*$" "" name "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" file "${entry}")
  get_filename_component(dir "${scratch}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${STRIP}" --strip-unneeded -o "${scratch}/${name}" "${file}"
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    file(REMOVE_RECURSE "${scratch}")
    message(FATAL_ERROR "${STRIP} failed on ${file}: ${error}")
  endif()
endforeach()
foreach(entry IN LISTS FILES)
  string(REGEX REPLACE "=.*$" "" name "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" file "${entry}")
  get_filename_component(dir "${scratch}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${file}" "${scratch}/${name}")
endforeach()

# The installer's lists: what it installs, and what its uninstaller removes, which is
# that and nothing else.
file(GLOB_RECURSE bundled LIST_DIRECTORIES false RELATIVE "${scratch}" "${scratch}/*")
list(SORT bundled)
set(install_lines)
set(remove_lines)
set(folders)
set(size 0)
set(current_folder "-")
foreach(name IN LISTS bundled)
  get_filename_component(folder "${name}" DIRECTORY)
  if(NOT folder STREQUAL current_folder)
    set(current_folder "${folder}")
    if(folder STREQUAL "")
      list(APPEND install_lines "  SetOutPath \"$INSTDIR\"")
    else()
      string(REPLACE "/" "\\" windows_folder "${folder}")
      list(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_folder}\"")
      list(APPEND folders "${windows_folder}")
    endif()
  endif()
  string(REPLACE "$" "$$" source "${OUTPUT}/${name}")
  string(REPLACE "/" "\\" windows_name "${name}")
  list(APPEND install_lines "  File \"${source}\"")
  list(APPEND remove_lines "  Delete \"$INSTDIR\\${windows_name}\"")
  file(SIZE "${scratch}/${name}" bytes)
  math(EXPR size "${size} + ${bytes}")
endforeach()
# Deepest folders first, each removed only when empty.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  list(APPEND remove_lines "  RMDir \"$INSTDIR\\${folder}\"")
endforeach()
math(EXPR size_kb "(${size} + 1023) / 1024")
list(JOIN install_lines "\n" install_lines)
list(JOIN remove_lines "\n" remove_lines)
file(WRITE "${FILE_LIST}.partial"
"; The program's files, as bundle.cmake gathered them into ${OUTPUT}.
!define BUNDLE_SIZE_KB ${size_kb}
!macro InstallBundle
${install_lines}
!macroend
!macro RemoveBundle
${remove_lines}
!macroend
")

file(RENAME "${scratch}" "${OUTPUT}")
file(RENAME "${FILE_LIST}.partial" "${FILE_LIST}")
list(LENGTH bundled count)
message(STATUS "${OUTPUT}: ${count} files, ${size_kb} KiB")
