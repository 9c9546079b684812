find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# What every file is compiled with, and the precompiled header that they all share.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_compile_options(precompiled PRIVATE -fpch-preprocess)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <set> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# vantel_sources(TARGET FOLDER): every .cpp file under the folder but a main.cpp belongs to the target.
function(vantel_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC common)
  target_compile_options(${target} PRIVATE -fpch-preprocess)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# vantel_libraries(TARGET MODULE...): links libraries by their pkg-config names. Their compile flags are left out, so
# that the precompiled header stays valid.
function(vantel_libraries target)
  pkg_check_modules(${target}_needs REQUIRED QUIET ${ARGN})
  target_include_directories(${target} SYSTEM PRIVATE ${${target}_needs_INCLUDE_DIRS})
  target_link_libraries(${target} PRIVATE ${${target}_needs_LIBRARIES})
endfunction()
