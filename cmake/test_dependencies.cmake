find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE GTest::gtest GTest::gmock PkgConfig::HTTPLIB)
