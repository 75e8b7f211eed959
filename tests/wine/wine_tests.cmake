# SPDX-License-Identifier: GPL-3.0-or-later
# CTest runs each Windows test program through run_under_wine: Wine in a prefix of this
# build's own, with Qt's DLLs and plugins and the mingw runtime on the program's path.
get_filename_component(qt_windows "${Qt6_DIR}/../../.." ABSOLUTE)
set(runtime_folders)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(folder "${dll_path}" DIRECTORY)
  get_filename_component(folder "${folder}" REALPATH)
  list(APPEND runtime_folders "${folder}")
endforeach()
# Wine's own path syntax: drive Z: is the Linux root.
set(wine_path "Z:${qt_windows}/bin")
foreach(folder ${runtime_folders})
  string(APPEND wine_path ";Z:${folder}")
endforeach()
set(wine_prefix ${CMAKE_BINARY_DIR}/wineprefix)
set(wine_home ${CMAKE_BINARY_DIR}/wine-home)
set(qt_plugins "Z:${qt_windows}/plugins")
set(test_logs ${CMAKE_BINARY_DIR}/test-logs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/run_under_wine.in ${CMAKE_BINARY_DIR}/run_under_wine @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run_under_wine)
