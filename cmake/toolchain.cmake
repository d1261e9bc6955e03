# Chooses the tools before the project is declared. A compiler named by the user always wins.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CLANG NAMES clang++-16 clang++-17 clang++-18 clang++-19 clang++)
    if(CLANG)
        set(CMAKE_CXX_COMPILER ${CLANG})
    endif()
endif()

# ccache fails every compile when it cannot write its cache, as for a user whose home is missing or read-only. Then the
# build goes without it.
function(compile_through_ccache)
    execute_process(COMMAND ${CCACHE} --get-config cache_dir
        OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed)
        execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/tmp RESULT_VARIABLE failed ERROR_QUIET)
    endif()
    if(NOT failed)
        execute_process(COMMAND ${CMAKE_COMMAND} -E touch ${folder}/tmp/writable RESULT_VARIABLE failed ERROR_QUIET)
        file(REMOVE ${folder}/tmp/writable)
    endif()
    if(failed)
        message(WARNING "ccache cannot write to its cache ${folder}, so the build goes without it. "
            "Set CCACHE_DIR to a folder of your own to use it.")
        return()
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE}
        PARENT_SCOPE)
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
    compile_through_ccache()
endif()
