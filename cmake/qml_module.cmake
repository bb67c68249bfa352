# Libraries that QML can import. Qt's own AUTOMOC merges a target's generated code into one source file and
# qt_add_qml_module compiles C++ for every QML file; here an edit recompiles only the generated code of its folder.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Svg)

function(_vellmoor_write_if_changed path text)
    file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
endfunction()

# vellmoor_qml_module(target Module) makes the QML_ELEMENT classes and the QML files below the current folder
# importable as Module, and defines Module::RegisterQmlModule().
function(vellmoor_qml_module target module)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
    set(script ${PROJECT_SOURCE_DIR}/cmake/run_moc.cmake)
    get_target_property(qt_headers Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER qt_headers INCLUDE REGEX "/QtCore$")
    cmake_path(GET qt_headers PARENT_PATH qt_headers)

    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} *.h)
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
        string(APPEND calls "    RegisterTypes_${folder}(\"${module}\");\n")
    endforeach()

    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.qml *.js *.json *.svg)
    foreach(file ${files})
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE alias)
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    if(files)
        _vellmoor_write_if_changed(${generated}/files.qrc "<RCC><qresource prefix=\"/vellmoor\">\n${entries}</qresource></RCC>\n")
        # The first format stores no file times, which would defeat the compiler cache.
        add_custom_command(OUTPUT ${generated}/files.cpp
            COMMAND Qt6::rcc --format-version 1 --no-zstd --threshold 10 --name ${target} -o ${generated}/files.cpp
                    ${generated}/files.qrc
            DEPENDS ${files} ${generated}/files.qrc VERBATIM)
        target_sources(${target} PRIVATE ${generated}/files.cpp)
        set_source_files_properties(${generated}/files.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        string(APPEND declarations "int qInitResources_${target}();\n")
        string(APPEND calls "    qInitResources_${target}();\n")
    endif()

    _vellmoor_write_if_changed(${generated}/module.cpp "#include \"engine/qml/registration.h\"
${declarations}namespace ${module} {
void RegisterQmlModule() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
${calls}    Engine::RegisterQmlFiles(\"${module}\", \"${target}\");
}
}
")
    target_sources(${target} PRIVATE ${generated}/module.cpp)
    target_include_directories(${target} PRIVATE ${generated})
endfunction()
