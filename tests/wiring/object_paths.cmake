cmake_minimum_required(VERSION 3.25)
# Fails when a source of the game finds an object by a path written in place, makes an object's name from a text
# written in place, or writes out an absolute object path anywhere but game/scene_paths.h, or when that file gives one
# path or name twice. Whoever makes an object sets the fields that point to it; the few look-ups and comparisons that
# stay name their paths and names in that one file. That a look-up or a comparison by name takes no bare text is held
# by the compiler: they take an ObjectName, which only an explicit construction makes from text.
#
#   cmake -DSOURCE_DIR=<the repository> -P object_paths.cmake
#   cmake "-DFILES=a.cpp;b.h" -P object_paths.cmake        (those files alone, as sources of the game)
if(NOT FILES)
    file(GLOB_RECURSE FILES "${SOURCE_DIR}/src/game/*.h" "${SOURCE_DIR}/src/game/*.cpp")
endif()

# A look-up by path or name, find...(...) or ...HavingName(...), with a text among its arguments.
set(looked_up "(find[A-Za-z]*|HavingName)(<[^>]*>)?\\([^()\";]*\"")
# An object's name made from a text in place.
set(named "ObjectName( +[A-Za-z0-9_]+)? *[({] *\"")
# An absolute path.
set(path "\"/[A-Za-z]")

set(offences "")
foreach(source IN LISTS FILES)
    if(source MATCHES "/scene_paths\\.h$")
        continue()
    endif()
    file(STRINGS "${source}" lines REGEX "${looked_up}|${named}|${path}")
    foreach(line IN LISTS lines)
        if(SOURCE_DIR)
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE shown)
        else()
            set(shown "${source}")
        endif()
        string(STRIP "${line}" line)
        string(APPEND offences "\n  ${shown}: ${line}")
    endforeach()
endforeach()

set(given "")
if(SOURCE_DIR)
    file(STRINGS "${SOURCE_DIR}/src/game/scene_paths.h" lines REGEX "(= |{)\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*(= |{)(\"[^\"]*\").*" "\\2" value "${line}")
        if(value IN_LIST given)
            string(APPEND offences "\n  src/game/scene_paths.h gives ${value} twice")
        endif()
        list(APPEND given "${value}")
    endforeach()
endif()

if(offences)
    message(FATAL_ERROR "Objects found by a path, or named by a text, written in place:${offences}")
endif()
if(SOURCE_DIR)
    list(LENGTH given count)
    message(STATUS "${count} object paths and names, each given once in src/game/scene_paths.h")
endif()
