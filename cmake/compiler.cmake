# Compiler and linker settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# A library is an index of its object files, so relinking it after one edit copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

include_directories(${PROJECT_SOURCE_DIR})

# The server replays the rules: integers wrap, and no multiply-add is fused.
add_compile_options(-fwrapv -ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-unused-parameter)
# std::stable_sort of libstdc++ 12 trips over a deprecation of its own.
add_compile_options(-Wno-deprecated-declarations)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::optional and std::string.
    add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
endif()
add_link_options(-fuse-ld=mold)

if(VELLMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${VELLMOOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELLMOOR_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(VELLMOOR_SANITIZERS MATCHES "address")
    # Calling the checks instead of inlining them leaves far less code to compile.
    add_compile_options(-fsanitize-address-outline-instrumentation)
endif()
if(VELLMOOR_SANITIZERS MATCHES "undefined")
    # These would guard every member access and call, and AddressSanitizer catches their worst cases.
    add_compile_options(-fno-sanitize=null,alignment,vptr,function,pointer-overflow)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # ccache serves users of a precompiled header only with these allowances.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
