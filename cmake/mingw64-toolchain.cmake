# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's mingw-w64 compilers. The -posix ones:
# the default -win32 thread model has no std::thread or std::mutex.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64-toolchain.cmake \
#         -DONDALOG_QT_WINDOWS=<Qt for Windows, from scripts/build-qt-windows>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the mingw-w64 system folder and, for the project
# itself, from Qt built for Windows; programs (moc, rcc) from the Linux host's Qt.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(ONDALOG_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH "${ONDALOG_QT_WINDOWS}")
  list(APPEND CMAKE_PREFIX_PATH "${ONDALOG_QT_WINDOWS}")
  set(QT_HOST_PATH /usr CACHE PATH "The Linux host's Qt, for its tools")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
