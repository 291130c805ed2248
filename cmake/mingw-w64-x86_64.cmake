# Cross toolchain: mingw-w64 for x86_64 Windows, posix thread model.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Skip the wide-vector intrinsic headers that winnt.h pulls into every file (why, and the list:
# vo-lean-intrinsics.txt). Initial flags: the project, GoogleTest and libxlsxwriter alike.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/vo-lean-intrinsics.txt vo_lean_intrinsics REGEX "^-D")
string(JOIN " " vo_lean_intrinsics ${vo_lean_intrinsics})
set(CMAKE_C_FLAGS_INIT "${vo_lean_intrinsics}")
set(CMAKE_CXX_FLAGS_INIT "${vo_lean_intrinsics}")
