# Cross build for 64-bit Windows with MinGW-w64 (Debian's g++-mingw-w64-x86-64); the
# built programs run here under Wine, which CTest uses as the emulator. The -posix
# compilers give the C++ runtime its threads (std::mutex), which GoogleTest needs; the
# program links the runtime statically either way.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(SQQUEUE_WINE NAMES wine wine64)
if(SQQUEUE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SQQUEUE_WINE})
endif()
