# Fails when a file includes a header of a forbidden layer, in any spelling: quotes or angle brackets, spaces around
# the hash, or a path that climbs out of the folder first.
#
#   cmake -DFORBIDDEN=game,content -DFOLDER=src/engine -P ForbidIncludes.cmake
#   cmake -DFORBIDDEN=game,content "-DFILES=a.h;b.cpp" -P ForbidIncludes.cmake
string(REGEX REPLACE "[,;]" "|" layers "${FORBIDDEN}")
set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](\\.\\.?/)*(src/)?(${layers})/")
if(FOLDER)
    file(GLOB_RECURSE FILES ${FOLDER}/*.h ${FOLDER}/*.cpp)
endif()
set(offences "")
foreach(file IN LISTS FILES)
    file(STRINGS ${file} lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
        string(APPEND offences "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(offences)
    message(FATAL_ERROR "A header of a layer that this one must not use (${layers}) is included:${offences}")
endif()
