set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The game's arithmetic is exact in 32-bit floats, so multiplications and additions must not be fused.
add_compile_options(-ffp-contract=off -pthread)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wimplicit-fallthrough -Wnon-virtual-dtor)
add_link_options(-fuse-ld=mold -pthread -Wl,--gc-sections)
if("$ENV{CI}")
  add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These two let ccache keep files that were compiled with the precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
