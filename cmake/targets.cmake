# How this project declares its libraries and programs.

# A target that exists only to own a precompiled header, which others reuse.
function(sidelight_precompiled_header name)
    set(source "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch.h" ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

sidelight_precompiled_header(pch)

if(SIDELIGHT_SANITIZE)
    add_library(leak_suppressions OBJECT "${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.cpp")
    link_libraries(leak_suppressions)
endif()

# sidelight_library(<folder> [PUBLIC <targets>] [PRIVATE <targets>])
#
# Makes a library of every source below <folder> but main.cpp: `engine/math` becomes `engine_math`.
# Its include path holds a link to that folder alone, so including a header of a library that the
# target does not list fails to compile.
function(sidelight_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    string(REPLACE "/" "_" name "${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(include_root "${PROJECT_BINARY_DIR}/include/${name}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${include_root}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${include_root}/${folder}" SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_root}")
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# sidelight_program(<name> SOURCES <files> LINK <targets>)
function(sidelight_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# sidelight_store(<target> <source folder> <store folder>): packs content as a part of the build.
function(sidelight_store name source store)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source}/*")
    # The list is an input too, so that deleting a source packs again.
    set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}.sources")
    file(CONFIGURE OUTPUT "${listing}" CONTENT "${sources}" @ONLY)
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND sidelight-pack "${source}" "${store}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS sidelight-pack "${listing}" ${sources}
        COMMENT "Packing ${name}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${stamp}")
endfunction()
