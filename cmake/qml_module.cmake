# Libraries that QML can import. Qt's own AUTOMOC merges a target's generated code into one source file and
# qt_add_qml_module compiles C++ for every QML file; here an edit recompiles only the generated code of its folder.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Svg QmlTools)

function(_vellmoor_write_if_changed path text)
    file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
endfunction()

# _vellmoor_module_files(result "folder..." "excluded folder..." pattern...) lists the files of the folders below the
# current one that match a pattern, as paths from the root of the tree, apart from those of the excluded folders.
function(_vellmoor_module_files result folders excluded)
    set(files "")
    foreach(folder ${folders})
        cmake_path(SET folder NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE patterns)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
        list(APPEND files ${found})
    endforeach()
    foreach(folder ${excluded})
        cmake_path(SET folder NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        list(FILTER files EXCLUDE REGEX "^${folder}")
    endforeach()
    list(SORT files)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# vellmoor_qml_module(target Module [FOLDERS folder...] [EXCLUDE folder...] [BELOW Module...]) makes the QML_ELEMENT
# classes and the QML files of the folders (the current one if none is given; folders are relative to it) importable
# as Module, and defines Module::RegisterQmlModule() and Module::Module(). An import of Module brings the modules BELOW
# it, whose types stay registered in their own module only (a singleton registered in two would be two objects), and
# its code finds by name the templates of those modules and of the engine, besides its own.
function(vellmoor_qml_module target module)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;EXCLUDE;BELOW")
    foreach(text declarations calls type_calls entries qml_files)
        set(${text} "")
    endforeach()
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    # The first module of a folder keeps the plain name, which the compiler cache has seen.
    get_directory_property(taken vellmoor_qml_generated)
    if(taken)
        set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated_${target})
    else()
        set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
        set_directory_properties(PROPERTIES vellmoor_qml_generated ${target})
    endif()
    set(script ${PROJECT_SOURCE_DIR}/cmake/run_moc.cmake)
    get_target_property(qt_headers Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER qt_headers INCLUDE REGEX "/QtCore$")
    cmake_path(GET qt_headers PARENT_PATH qt_headers)


    _vellmoor_module_files(headers "${arg_FOLDERS}" "${arg_EXCLUDE}" *.h)
    foreach(header ${headers})
        cmake_path(GET header PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} folder)
        list(APPEND folders ${folder})
        add_custom_command(OUTPUT ${generated}/${header}.moc
            COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DQT_HEADERS=${qt_headers} -DHEADER=${header}
                    -DOUTPUT=${generated}/${header}.moc -P ${script}
            DEPENDS ${PROJECT_SOURCE_DIR}/${header} ${PROJECT_SOURCE_DIR}/engine/scene/property.h ${script}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
        target_sources(${target} PRIVATE ${generated}/${header}.moc)
        string(APPEND includes_${folder} "#include \"${header}.moc\"\n")
    endforeach()

    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        _vellmoor_write_if_changed(${generated}/${folder}_moc.cpp "#include \"engine/qml/registration.h\"
${includes_${folder}}#define VELLMOOR_REGISTERING
void RegisterTypes_${folder}([[maybe_unused]] const char* module) {
${includes_${folder}}}
")
        target_sources(${target} PRIVATE ${generated}/${folder}_moc.cpp)
        string(APPEND declarations "void RegisterTypes_${folder}(const char* module);\n")
        string(APPEND type_calls "    RegisterTypes_${folder}(uri);\n")
    endforeach()

    _vellmoor_module_files(files "${arg_FOLDERS}" "${arg_EXCLUDE}" *.qml *.js *.json *.svg)
    set(compiled_paths "")
    foreach(file ${files})
        string(APPEND entries "<file alias=\"${file}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
        if(file MATCHES "\\.qml$")
            string(APPEND qml_files "\n        \"${file}\",")
        endif()
        # The engine takes the bytecode of a QML or JavaScript file in the resources from the program rather than
        # compiling its source at each start, since the resources carry no file times for its own cache to go by.
        # Each file compiles alone, so that an edit rebuilds only its own.
        if(file MATCHES "\\.(qml|js)$")
            set(compiled ${generated}/qmlcache/${file}.cpp)
            add_custom_command(OUTPUT ${compiled}
                COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path /vellmoor/${file} -o ${compiled}
                        ${PROJECT_SOURCE_DIR}/${file}
                DEPENDS ${PROJECT_SOURCE_DIR}/${file} Qt6::qmlcachegen VERBATIM)
            target_sources(${target} PRIVATE ${compiled})
            string(APPEND compiled_paths "/vellmoor/${file}\n")
        endif()
    endforeach()
    # The loader tells the engine where the bytecode of each file lies; the tool takes it for a loader by its name.
    if(compiled_paths)
        set(loader ${generated}/qmlcache/${target}_qmlcache_loader.cpp)
        _vellmoor_write_if_changed(${generated}/qmlcache/files.rsp "${compiled_paths}")
        add_custom_command(OUTPUT ${loader}
            COMMAND Qt6::qmlcachegen --resource-name qmlcache_${target} -o ${loader} @${generated}/qmlcache/files.rsp
            DEPENDS ${generated}/qmlcache/files.rsp Qt6::qmlcachegen VERBATIM)
        target_sources(${target} PRIVATE ${loader})
        string(APPEND declarations "int qInitResources_qmlcache_${target}();\n")
        string(APPEND calls "    qInitResources_qmlcache_${target}();\n")
    endif()
    # An import of the module brings the modules below it, as its qmldir says. The QML engine looks for that file on
    # its own import path, which includes the resources' qt-project.org/imports.
    set(qmldir "")
    if(arg_BELOW)
        set(imports "module ${module}\n")
        foreach(lower ${arg_BELOW})
            string(APPEND imports "import ${lower}\n")
        endforeach()
        _vellmoor_write_if_changed(${generated}/qmldir "${imports}")
        set(qmldir "<qresource prefix=\"/qt-project.org/imports/${module}\"><file alias=\"qmldir\">${generated}/qmldir</file></qresource>\n")
    endif()
    if(files OR qmldir)
        list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE file_paths)
        if(qmldir)
            list(APPEND file_paths ${generated}/qmldir)
        endif()
        _vellmoor_write_if_changed(${generated}/files.qrc "<RCC><qresource prefix=\"/vellmoor\">\n${entries}</qresource>\n${qmldir}</RCC>\n")
        # The first format stores no file times, which would defeat the compiler cache.
        add_custom_command(OUTPUT ${generated}/files.cpp
            COMMAND Qt6::rcc --format-version 1 --no-zstd --threshold 10 --name ${target} -o ${generated}/files.cpp
                    ${generated}/files.qrc
            DEPENDS ${file_paths} ${generated}/files.qrc VERBATIM)
        target_sources(${target} PRIVATE ${generated}/files.cpp)
        set_source_files_properties(${generated}/files.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        string(APPEND declarations "int qInitResources_${target}();\n")
        string(APPEND calls "    qInitResources_${target}();\n")
    endif()

    set(below "")
    if(NOT module STREQUAL "Engine")
        set(below "&Engine::Module(), ")
    endif()
    set(below_calls "")
    foreach(lower ${arg_BELOW})
        string(APPEND declarations "namespace ${lower} {
void RegisterQmlModule();
const Engine::QmlModule& Module();
}
")
        string(APPEND below "&${lower}::Module(), ")
        string(APPEND below_calls "    ${lower}::RegisterQmlModule();\n")
    endforeach()
    _vellmoor_write_if_changed(${generated}/module.cpp "#include \"engine/qml/registration.h\"
${declarations}namespace Engine {
const QmlModule& Module();
}
namespace ${module} {
const Engine::QmlModule& Module() {
    static const Engine::QmlModule module(\"${module}\", {${below}}, {${qml_files}\n    });
    return module;
}
void RegisterQmlTypes([[maybe_unused]] const char* uri) {
${type_calls}    Engine::RegisterQmlFiles(uri, Module());
}
void RegisterQmlModule() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
${below_calls}${calls}    RegisterQmlTypes(\"${module}\");
}
}
")
    target_sources(${target} PRIVATE ${generated}/module.cpp)
    target_include_directories(${target} PRIVATE ${generated})
endfunction()
