# cmake -DSRC=<src dir> -P include_layers.cmake
#
# Fails when a folder of src/ includes a folder it must not: the engine (calc) includes only
# itself and the standard library; speech and credit reach down to platform (speech also to the
# engine whose utterances it speaks); platform includes only itself. A folder not listed here is
# the window, which may include every other.
cmake_minimum_required(VERSION 3.20)

set(allowed_calc calc)
set(allowed_speech speech calc platform)
set(allowed_credit credit platform)
set(allowed_platform platform)

set(faults "")
foreach(folder calc speech credit platform)
    file(GLOB_RECURSE files "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp" "${SRC}/${folder}/*.in")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/")
                set(target "${CMAKE_MATCH_1}")
                if(NOT target IN_LIST allowed_${folder})
                    list(APPEND faults "${file}: ${line}")
                endif()
            elseif(folder STREQUAL "calc" AND line MATCHES "#[ \t]*include[ \t]*<([^>]*)>")
                # Standard headers have neither a directory nor an extension.
                if(CMAKE_MATCH_1 MATCHES "[./]")
                    list(APPEND faults "${file}: ${line}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
