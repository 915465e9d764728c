# One precompiled header of outside libraries serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Algorithm.h
  <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <ranges> <set>
  <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Adds every source file below the folders to the target, except the programs' main.cpp.
function(add_folders target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# add_module(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(add_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
  add_library(${name} STATIC)
  add_folders(${name} ${arg_FOLDERS})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A module that knows nothing of the game. Its include path holds a link to its own folder and to those of the
# modules it is built on, so any other include fails to compile.
function(add_sealed_module name)
  add_module(${name} FOLDERS ${name} ${ARGN})
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${view}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})
endfunction()

# add_program(<name> SOURCES <file>... LIBRARIES <library>...)
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
