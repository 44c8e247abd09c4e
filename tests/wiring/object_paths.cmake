cmake_minimum_required(VERSION 3.25)
# Fails when a source of the game finds an object by a path or a name written in place, compares an object's name with
# a name written in place, or writes out an absolute object path anywhere but game/scene_paths.h, or when that file
# gives one path or name twice. Whoever makes an object sets the fields that point to it; the few look-ups and
# comparisons that stay name their paths and names in that one file.
#
#   cmake -DSOURCE_DIR=<the repository> -P object_paths.cmake
#   cmake "-DFILES=a.cpp;b.h" -P object_paths.cmake        (those files alone, as sources of the game)
if(NOT FILES)
    file(GLOB_RECURSE FILES "${SOURCE_DIR}/src/game/*.h" "${SOURCE_DIR}/src/game/*.cpp")
endif()

# A look-up by name or path, find...(...) or ...HavingName(...), with a text among its arguments.
set(looked_up "(find[A-Za-z]*|HavingName)(<[^>]*>)?\\([^()\";]*\"")
# An object's name compared with a text, on either side, or tested for how it begins or ends.
set(compared "[.>]name\\(\\) *[!=]= *\"|\" *[!=]= *[A-Za-z0-9_:.>()-]*[.>]name\\(\\)")
set(tested "[.>]name\\(\\)\\.(starts_with|ends_with|find|rfind|contains|compare)\\(\"")
# An absolute path.
set(path "\"/[A-Za-z]")

set(offences "")
foreach(source IN LISTS FILES)
    if(source MATCHES "/scene_paths\\.h$")
        continue()
    endif()
    file(STRINGS "${source}" lines REGEX "${looked_up}|${compared}|${tested}|${path}")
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

set(named "")
if(SOURCE_DIR)
    file(STRINGS "${SOURCE_DIR}/src/game/scene_paths.h" lines REGEX "= \"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*= (\"[^\"]*\").*" "\\1" value "${line}")
        if(value IN_LIST named)
            string(APPEND offences "\n  src/game/scene_paths.h gives ${value} twice")
        endif()
        list(APPEND named "${value}")
    endforeach()
endif()

if(offences)
    message(FATAL_ERROR "Objects found or compared by a path or name written in place:${offences}")
endif()
if(SOURCE_DIR)
    list(LENGTH named count)
    message(STATUS "${count} object paths and names, each given once in src/game/scene_paths.h")
endif()
