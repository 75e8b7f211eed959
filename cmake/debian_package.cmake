# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of Ondalog, built by CPack: `make package` (or `cmake --build build
# --target package`) gives build/ondalog_<version>_<arch>.deb.

set(ONDALOG_MAINTAINER "Ondalog developers <ondalog@example.org>")

# The long description is the README's first paragraph, read here so that it has one
# copy; Debian wants it wrapped short.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(REGEX MATCH "^#[^\n]*\n+([^\n]+\n)+" first_paragraph "${readme}")
string(REGEX REPLACE "^#[^\n]*\n+" "" first_paragraph "${first_paragraph}")
string(REPLACE "`" "" first_paragraph "${first_paragraph}")
# Semicolons would split the list of words.
string(REPLACE ";" "<semicolon>" first_paragraph "${first_paragraph}")
string(REGEX MATCHALL "[^ \n]+" words "${first_paragraph}")
set(description "")
set(line "")
foreach(word IN LISTS words)
  string(LENGTH "${line} ${word}" length)
  if(line STREQUAL "")
    set(line "${word}")
  elseif(length GREATER 72)
    string(APPEND description "${line}\n")
    set(line "${word}")
  else()
    string(APPEND line " ${word}")
  endif()
endforeach()
string(APPEND description "${line}")
string(REPLACE "<semicolon>" ";" description "${description}")
if(description STREQUAL "")
  message(FATAL_ERROR "README.md has no first paragraph for the package's description")
endif()

# Debian's own files of the package: the copyright and the change log, compressed as
# Debian wants it.
execute_process(COMMAND env LC_ALL=C date -u -R -d "${ONDALOG_RELEASE_DATE}"
                OUTPUT_VARIABLE ONDALOG_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in packaging/changelog @ONLY)
add_custom_command(OUTPUT packaging/changelog.gz
                   COMMAND gzip -9 -n -c packaging/changelog > packaging/changelog.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_target(debian_changelog ALL DEPENDS packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ondalog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondalog)
set(CPACK_PACKAGE_VENDOR "Ondalog developers")
set(CPACK_PACKAGE_CONTACT "${ONDALOG_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cabrillo contest log for short-wave listeners")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ONDALOG_MAINTAINER}")
# The libraries the program links, as dpkg-shlibdeps finds them in the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (dialog buttons) in the system's language; the call list and the
# country file of the call help.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, hamradio-files")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The same folders whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
