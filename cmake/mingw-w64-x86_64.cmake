# Cross-compiles for 64-bit Windows with Debian's mingw-w64 toolchain.
# The -posix compilers are required: the win32 thread model has no std::thread or std::mutex.
# Every program links libgcc, libstdc++ and winpthread statically, so it runs with no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KVTN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KVTN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVTN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KVTN_MINGW_TRIPLET}-windres)

# Look for libraries and packages only in the target's root and in the prefixes given on the
# command line (the cache of cross-built dependencies); programs come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KVTN_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static takes libgcc, libstdc++ and winpthread from their archives, not from DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Cross-built programs run under Wine on the build machine (tests, test discovery). The cache
# that holds the Wine prefix is fixed at configure time, so a later ctest finds the same one.
if(DEFINED ENV{KVTN_WIN_CACHE})
    set(KVTN_WIN_CACHE "$ENV{KVTN_WIN_CACHE}")
else()
    set(KVTN_WIN_CACHE "$ENV{HOME}/.cache/kvtn-win")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env KVTN_WIN_CACHE=${KVTN_WIN_CACHE}
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh --retry-silent-start)
