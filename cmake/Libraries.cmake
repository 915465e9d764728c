find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name IN ITEMS benchmark cpp-httplib fmt libcurl libzip lua5.4-c++ openssl pugixml sdl2 SDL2_image SDL2_mixer
                      SDL2_ttf spdlog sqlite3 zlib)
  pkg_check_modules(${name} QUIET IMPORTED_TARGET ${name})
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "The library ${name} is missing: run scripts/install-packages.")
  endif()
  # Some pass on feature-test macros of their own dependencies, which would clash with the precompiled header's.
  list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX "_SOURCE")
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}_CFLAGS_OTHER})
endforeach()

find_package(GTest REQUIRED CONFIG)

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
