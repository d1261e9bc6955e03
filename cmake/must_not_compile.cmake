# What must not compile, so that a mistake is found by the compiler rather than by a player. Each source in
# tests/must_not_compile is compiled at configuration and must fail with the error that it is about.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# COUNTS on a field of a type that reading cannot take as 0.
try_compile(counts_of_a_double_compiles
    SOURCES ${PROJECT_SOURCE_DIR}/tests/must_not_compile/counts_of_a_double.cpp
    CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${PROJECT_SOURCE_DIR}/src"
    CXX_STANDARD 20
    OUTPUT_VARIABLE output)
if(counts_of_a_double_compiles OR NOT output MATCHES "COUNTS names only fields of")
    message(FATAL_ERROR "COUNTS on a double must stop the compiler with its own error; instead:\n${output}")
endif()
