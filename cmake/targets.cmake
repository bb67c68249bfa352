# How targets are made. Sources are found by folder, so a new file needs no edit to the build.

# Sets `result` to the sources below the given folders.
function(vellmoor_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The layers' libraries: static, as the game ships, or shared where many programs link them all (the test preset), so
# that the build holds one copy of the client rather than one in every test program.
if(VELLMOOR_SHARED_LIBRARIES)
    set(VELLMOOR_LIBRARY_TYPE SHARED)
    # A library's calls to its own functions go straight to them, not through the table that lets another library or
    # the program take a function over, which slowed the sanitized rules by half. Nothing here defines again a function
    # that a library defines; an inline function's address may differ from one library to the next, its statics do not.
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
else()
    set(VELLMOOR_LIBRARY_TYPE STATIC)
endif()

# vellmoor_library(name [STATIC] FOLDERS folder... [USES target...] [PRIVATE target...]
#                  [PRECOMPILE header... | PRECOMPILED_LIKE target]);
# STATIC makes it static in every preset. PRECOMPILED_LIKE takes the precompiled header of a library with the same
# headers, whose definitions this one's include: the compiler refuses a header built with other code generation or
# another value of a macro, but a macro defined for the header alone would silently hold here too.
function(vellmoor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "PRECOMPILED_LIKE" "FOLDERS;USES;PRIVATE;PRECOMPILE")
    vellmoor_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()

    set(type ${VELLMOOR_LIBRARY_TYPE})
    if(arg_STATIC)
        set(type STATIC)
    endif()
    add_library(${name} ${type} ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_PRECOMPILED_LIKE)
        target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED_LIKE})
    else()
        target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled_std.h ${arg_PRECOMPILE})
    endif()
endfunction()
