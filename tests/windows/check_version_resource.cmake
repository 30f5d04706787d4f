# Reads a compiled version resource back (windres -J coff -O rc) and checks each entry.
# OBJECT may be a compiled .rc object or the program file itself.
# Usage: cmake -DWINDRES=<windres> -DOBJECT=<compiled .rc object> -P check_version_resource.cmake
#
# windres writes non-ASCII text as UTF-16 escapes: "KVTN\x8bed\x97f3\x8ba1\x7b97\x5668" is
# KVTN followed by U+8BED U+97F3 U+8BA1 U+7B97 U+5668, the five Chinese characters of the name.
# Had the UTF-8 source been read in another code page, these escapes would differ.
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND ${WINDRES} -J coff -O rc -i ${OBJECT}
    OUTPUT_VARIABLE rc RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "windres could not read ${OBJECT}")
endif()

set(name [[KVTN\x8bed\x97f3\x8ba1\x7b97\x5668]])
set(expected
    "LANGUAGE 0, 0"
    " FILEVERSION 1, 0, 0, 0"
    " PRODUCTVERSION 1, 0, 0, 0"
    " FILETYPE 0x1"
    [[    BLOCK "000004B0"]]
    [[      VALUE "CompanyName", "Brellwick"]]
    "      VALUE \"FileDescription\", L\"${name}\""
    [[      VALUE "FileVersion", "1.0.0"]]
    "      VALUE \"InternalName\", L\"${name}\""
    [[      VALUE "LegalCopyright", L"Copyright \251 Brellwick. All rights reserved."]]
    "      VALUE \"OriginalFilename\", L\"${name}.exe\""
    "      VALUE \"ProductName\", L\"${name}\""
    [[      VALUE "ProductVersion", "1.0.0"]]
    "    VALUE \"Translation\", 0x0, 1200"
)

string(REPLACE "\n" ";" lines "${rc}")
set(failures 0)
foreach(line IN LISTS expected)
    list(FIND lines "${line}" found)
    if(found EQUAL -1)
        message(SEND_ERROR "missing: ${line}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

# One resource, one string table: a second language block would show a second BLOCK line.
string(REGEX MATCHALL "\n1 VERSIONINFO" resources "${rc}")
string(REGEX MATCHALL "BLOCK \"[0-9A-Fa-f]+\"" tables "${rc}")
list(LENGTH resources resource_count)
list(LENGTH tables table_count)
if(NOT resource_count EQUAL 1 OR NOT table_count EQUAL 1)
    message(SEND_ERROR "expected one version resource with one string table, found "
                       "${resource_count} and ${table_count}")
    math(EXPR failures "${failures} + 1")
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "version resource differs; windres reads it back as:\n${rc}")
endif()
