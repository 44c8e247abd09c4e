cmake_minimum_required(VERSION 3.25)
# Fails when a source of the game finds an object by a path or a name written in place, or writes out an absolute
# object path anywhere but game/scene_paths.h, or when that file gives one path twice. Whoever makes an object sets
# the fields that point to it; the few look-ups that stay name their paths in that one file.
# Run as: cmake -DSOURCE_DIR=<the repository> -P object_paths.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/game/*.h" "${SOURCE_DIR}/src/game/*.cpp")
set(offences "")
foreach(source IN LISTS sources)
    if(source MATCHES "/scene_paths\\.h$")
        continue()
    endif()
    file(STRINGS "${source}" lines REGEX "(find[A-Za-z]*(<[^>]*>)?\\(\")|(\"/[A-Za-z])")
    foreach(line IN LISTS lines)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE shown)
        string(STRIP "${line}" line)
        string(APPEND offences "\n  ${shown}: ${line}")
    endforeach()
endforeach()

file(STRINGS "${SOURCE_DIR}/src/game/scene_paths.h" named REGEX "= \"")
set(paths "")
foreach(line IN LISTS named)
    string(REGEX REPLACE ".*= (\"[^\"]*\").*" "\\1" path "${line}")
    if(path IN_LIST paths)
        string(APPEND offences "\n  src/game/scene_paths.h gives ${path} twice")
    endif()
    list(APPEND paths "${path}")
endforeach()

if(offences)
    message(FATAL_ERROR "Objects found by a path or name written in place:${offences}")
endif()
list(LENGTH paths count)
message(STATUS "${count} object paths, each named once in src/game/scene_paths.h")
