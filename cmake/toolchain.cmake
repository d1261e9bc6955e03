# Chooses the tools before the project is declared. A compiler named by the user always wins.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CLANG NAMES clang++-16 clang++-17 clang++-18 clang++-19 clang++)
    if(CLANG)
        set(CMAKE_CXX_COMPILER ${CLANG})
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
