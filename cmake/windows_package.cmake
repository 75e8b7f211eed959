# SPDX-License-Identifier: GPL-3.0-or-later
# Ondalog for Windows: the program's icon and version, and what users download (make
# windows, or `cmake --build build-windows --target windows_packages`):
#   Ondalog-<version>-windows-x64.zip  the program in a folder that runs as it stands;
#   Ondalog-<version>-setup.exe        an installer of the same files, made by NSIS.

# The icon (`make icons` makes it from the SVG) and the version, in the program itself.
set(ONDALOG_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/desktop/icons/${ONDALOG_APP_ID}.ico)
# Windows wants all four numbers; the version leaves out those that are 0.
set(version_numbers)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND version_numbers 0)
  else()
    list(APPEND version_numbers ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN version_numbers "," ONDALOG_VERSION_COMMAS)
list(JOIN version_numbers "." version_dotted)
configure_file(packaging/windows/ondalog.rc.in packaging/ondalog.rc @ONLY)
target_sources(ondalog PRIVATE ${PROJECT_BINARY_DIR}/packaging/ondalog.rc)
set_property(SOURCE ${PROJECT_BINARY_DIR}/packaging/ondalog.rc APPEND PROPERTY
             OBJECT_DEPENDS ${ONDALOG_WINDOWS_ICON})

# Where the DLLs come from: Qt's own folder, then the folders where the compiler finds
# its runtime (libstdc++, libgcc, winpthread, zlib) and the system's import libraries.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-search-dirs
                OUTPUT_VARIABLE search_dirs COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\nlibraries: =[^\n]*" search_dirs "\n${search_dirs}")
string(REGEX REPLACE "^\nlibraries: =" "" search_dirs "${search_dirs}")
string(REPLACE ":" ";" search_dirs "${search_dirs}")
set(dll_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dir IN LISTS search_dirs)
  if(IS_DIRECTORY ${dir})
    file(REAL_PATH ${dir} dir)
    list(APPEND dll_dirs ${dir})
  endif()
endforeach()
list(REMOVE_DUPLICATES dll_dirs)

# Qt's texts (the Yes and No of its message boxes) in Polish: the translation files hold
# no code, so the Linux host's serve.
find_file(ONDALOG_QTBASE_PL qtbase_pl.qm
          HINTS ${QT_HOST_PATH}/share/qt6/translations /usr/share/qt6/translations
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT ONDALOG_QTBASE_PL)
  message(FATAL_ERROR "Qt's Polish translation qtbase_pl.qm is missing: scripts/install-deps installs it")
endif()

# The call list, the country file and their licence, as Debian's hamradio-files has
# them (scripts/install-deps installs it): the program reads them from a folder beside it.
set(ONDALOG_CALL_DATA_DIR /usr/share/hamradio-files)
set(ONDALOG_CALL_DATA_COPYRIGHT /usr/share/doc/hamradio-files/copyright)
set(call_data_files ${ONDALOG_CALL_DATA_DIR}/MASTER.SCP ${ONDALOG_CALL_DATA_DIR}/cty.dat
                    ${ONDALOG_CALL_DATA_COPYRIGHT})
foreach(file IN LISTS call_data_files)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: scripts/install-deps installs hamradio-files")
  endif()
endforeach()
set(bundled_call_data
    "hamradio-files/MASTER.SCP=${ONDALOG_CALL_DATA_DIR}/MASTER.SCP"
    "hamradio-files/cty.dat=${ONDALOG_CALL_DATA_DIR}/cty.dat"
    "hamradio-files/copyright.txt=${ONDALOG_CALL_DATA_COPYRIGHT}")

# The contests' rules files, in a folder beside the program.
set(bundled_contest_rules)
foreach(rules_file IN LISTS contest_rules_files)
  get_filename_component(rules_name ${rules_file} NAME)
  list(APPEND bundled_contest_rules "contests/${rules_name}=${rules_file}")
endforeach()

set(package_name Ondalog-${PROJECT_VERSION})
set(bundle ${PROJECT_BINARY_DIR}/packaging/${package_name})
set(bundle_files ${PROJECT_BINARY_DIR}/packaging/bundle_files.nsh)
add_custom_command(
  OUTPUT ${bundle_files}
  COMMAND ${CMAKE_COMMAND}
          -DPROGRAM=$<TARGET_FILE:ondalog>
          -DOUTPUT=${bundle}
          "-DSEARCH_DIRS=${dll_dirs}"
          -DPLUGIN_DIR=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}
          # The plugins Qt loads by name rather than through an import table.
          "-DPLUGINS=platforms/qwindows.dll;styles/qwindowsvistastyle.dll"
          "-DFILES=translations/qtbase_pl.qm=${ONDALOG_QTBASE_PL};LICENSE.txt=${PROJECT_SOURCE_DIR}/LICENSE;${bundled_call_data};${bundled_contest_rules}"
          -DFILE_LIST=${bundle_files}
          -DOBJDUMP=${CMAKE_OBJDUMP}
          -DSTRIP=${CMAKE_STRIP}
          -P ${PROJECT_SOURCE_DIR}/packaging/windows/bundle.cmake
  DEPENDS ondalog ${PROJECT_SOURCE_DIR}/packaging/windows/bundle.cmake ${ONDALOG_QTBASE_PL}
          ${PROJECT_SOURCE_DIR}/LICENSE ${call_data_files} ${contest_rules_files}
  COMMENT "Gathering ${package_name} with the DLLs it loads"
  VERBATIM)

set(zip ${PROJECT_BINARY_DIR}/${package_name}-windows-x64.zip)
add_custom_command(
  OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${package_name}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
  DEPENDS ${bundle_files}
  COMMENT "Writing ${package_name}-windows-x64.zip"
  VERBATIM)

# NSIS: scripts/install-deps --windows installs it.
find_program(ONDALOG_MAKENSIS makensis REQUIRED)
set(setup ${PROJECT_BINARY_DIR}/${package_name}-setup.exe)
set(installer_script ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi)
add_custom_command(
  OUTPUT ${setup}
  COMMAND ${ONDALOG_MAKENSIS} -V2 -INPUTCHARSET UTF8
          -DVERSION=${PROJECT_VERSION} -DVERSION_NUMBERS=${version_dotted}
          -DBUNDLE_FILES=${bundle_files} -DICON=${ONDALOG_WINDOWS_ICON}
          -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DOUTFILE=${setup}
          ${installer_script}
  DEPENDS ${bundle_files} ${installer_script} ${ONDALOG_WINDOWS_ICON}
  COMMENT "Writing ${package_name}-setup.exe"
  VERBATIM)

add_custom_target(windows_packages DEPENDS ${zip} ${setup})
