# Cross-building for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix: the POSIX
# thread model, which Qt's std::thread and std::mutex need). Used for Qt's own build and, through
# the Qt prefix's qt-cmake, for the project's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZENT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZENT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENT_MINGW_TRIPLET}-windres)
# Libraries and headers only from the mingw sysroot (and the Qt prefix, which qt-cmake adds);
# programs such as moc from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZENT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
