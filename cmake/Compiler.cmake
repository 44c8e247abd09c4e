# Compiler settings, and the functions that declare this project's targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

option(LONGWATCH_QUICK_BUILD "Leave the game, its content and the tests unoptimised, so that they compile faster" OFF)
option(LONGWATCH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(LONGWATCH_TSAN "Build with the thread sanitizer" OFF)

# Fused multiply-adds would make a seeded game depend on the processor.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # These misfire inside the standard library's strings and vectors.
    add_compile_options(-Wno-restrict -Wno-stringop-overread)
endif()

if(LONGWATCH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()
if(LONGWATCH_TSAN)
    if(LONGWATCH_SANITIZE)
        message(FATAL_ERROR "The thread sanitizer cannot be combined with the address sanitizer")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -g1 -Wno-maybe-uninitialized -Wno-tsan)
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(longwatch_speed_up_compilation target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
        <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
    if(LONGWATCH_QUICK_BUILD AND target MATCHES "game|content|tests")
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# A static library `longwatch_<name>` of every source file below `folder`.
function(longwatch_library name folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(longwatch_${name} STATIC ${sources})
    longwatch_speed_up_compilation(longwatch_${name})
endfunction()

# Makes the build fail when a file of `layer` includes a header of one of the layers named after it.
function(longwatch_forbid_includes layer)
    list(JOIN ARGN "," forbidden)
    add_custom_command(TARGET longwatch_${layer} PRE_LINK
        COMMAND ${CMAKE_COMMAND} -DFORBIDDEN=${forbidden} -DFOLDER=src/${layer}
                -P ${PROJECT_SOURCE_DIR}/cmake/ForbidIncludes.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endfunction()
