# kvtn_embed_files(TARGET <target> HEADER <name.h> NAMESPACE <ns> FILES <file>...)
#
# Turns binary files into C++ byte arrays at build time: writes <name.h> into the current
# binary directory, adds it to <target> and puts that directory on the target's include path.
# Each file becomes `inline constexpr std::array<std::uint8_t, N> SYMBOL` in namespace <ns>,
# with SYMBOL made from the file name (clip-00.wav -> CLIP_00_WAV); write an entry as
# SYMBOL=file to choose the name. The header is rewritten whenever an input changes.
# Include it from one source file only: every includer compiles the bytes.

set(KVTN_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/embed_files_script.cmake")

function(kvtn_embed_files)
    cmake_parse_arguments(PARSE_ARGV 0 EMBED "" "TARGET;HEADER;NAMESPACE" "FILES")
    if(NOT EMBED_TARGET OR NOT EMBED_HEADER OR NOT EMBED_NAMESPACE OR NOT EMBED_FILES)
        message(FATAL_ERROR "kvtn_embed_files needs TARGET, HEADER, NAMESPACE and FILES")
    endif()

    set(entries "")
    set(inputs "")
    foreach(entry IN LISTS EMBED_FILES)
        if(entry MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.+)$")
            set(symbol "${CMAKE_MATCH_1}")
            set(file "${CMAKE_MATCH_2}")
        else()
            set(file "${entry}")
            get_filename_component(symbol "${file}" NAME)
            string(MAKE_C_IDENTIFIER "${symbol}" symbol)
            string(TOUPPER "${symbol}" symbol)
        endif()
        get_filename_component(file "${file}" ABSOLUTE)
        list(APPEND inputs "${file}")
        # '|' separates the entries: a CMake list would be split on the command line.
        string(APPEND entries "${symbol}=${file}|")
    endforeach()

    set(header "${CMAKE_CURRENT_BINARY_DIR}/${EMBED_HEADER}")
    add_custom_command(
        OUTPUT "${header}"
        COMMAND "${CMAKE_COMMAND}"
            "-DEMBED_OUTPUT=${header}"
            "-DEMBED_NAMESPACE=${EMBED_NAMESPACE}"
            "-DEMBED_ENTRIES=${entries}"
            -P "${KVTN_EMBED_SCRIPT}"
        DEPENDS ${inputs} "${KVTN_EMBED_SCRIPT}"
        COMMENT "Embedding ${EMBED_HEADER}"
        VERBATIM)
    target_sources(${EMBED_TARGET} PRIVATE "${header}")
    target_include_directories(${EMBED_TARGET} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
