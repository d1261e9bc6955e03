find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(HOST REQUIRED IMPORTED_TARGET sdl2 glesv2 egl freetype2 libcurl libzip libcrypto libzstd stb)
pkg_check_modules(PICTURES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)

# What any code may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE
    fmt::fmt glm::glm nlohmann_json::nlohmann_json pugixml::pugixml CLI11::CLI11 Threads::Threads)
# A vector or quaternion that is given no value starts as zero or as no rotation.
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the platform may use.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::HOST)

add_library(pack_libraries INTERFACE)
target_link_libraries(pack_libraries INTERFACE PkgConfig::PICTURES)
