# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix thread
# model (Qt needs std::thread, which the win32 model lacks).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUENVALLE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUENVALLE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUENVALLE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUENVALLE_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot only, never the host's;
# programs (moc, rcc) from the host. CMake packages are looked up in the
# prefixes named in CMAKE_PREFIX_PATH (the static Qt) before the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUENVALLE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
