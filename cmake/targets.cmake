# How targets are made. Sources are found by folder, so a new file needs no edit to the build.

# Sets `result` to the sources below the given folders.
function(vellmoor_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vellmoor_library(name FOLDERS folder... [USES target...] [PRIVATE target...] [PRECOMPILE header...])
function(vellmoor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PRIVATE;PRECOMPILE")
    vellmoor_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()

    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled_std.h ${arg_PRECOMPILE})
endfunction()
