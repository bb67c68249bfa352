# Runs moc on HEADER. OUTPUT is included twice: once for the meta-objects, and once, with VELLMOOR_REGISTERING
# defined, inside the function that registers the classes with QML.

file(STRINGS ${HEADER} marks REGEX "^[ \t]*Q_(OBJECT|GADGET|NAMESPACE)")
set(text "")
if(marks)
    execute_process(
        COMMAND ${MOC} -DQT_NO_KEYWORDS -I. -I${QT_HEADERS} -I${QT_HEADERS}/QtCore -I${QT_HEADERS}/QtQml
                --include ${QT_HEADERS}/QtQml/qqmlregistration.h -f ${HEADER} ${HEADER}
        OUTPUT_VARIABLE rest COMMAND_ERROR_IS_FATAL ANY)

    # Every call from QML passes through qt_static_metacall, and an exception must not unwind the script engine.
    set(code "")
    while(rest MATCHES "::qt_static_metacall\\([^)]*\\)\n{")
        string(FIND "${rest}" "${CMAKE_MATCH_0}" start)
        string(LENGTH "${CMAKE_MATCH_0}" length)
        math(EXPR brace "${start} + ${length} - 1")
        string(SUBSTRING "${rest}" 0 ${brace} head)
        string(SUBSTRING "${rest}" ${brace} -1 rest)
        string(FIND "${rest}" "\n}\n" end)
        string(SUBSTRING "${rest}" 0 ${end} body)
        string(SUBSTRING "${rest}" ${end} -1 rest)
        string(APPEND code "${head}try ${body}\n} catch (...) {\n    ::Engine::LogCurrentException();")
    endwhile()
    string(APPEND code "${rest}")

    set(registrations "")
    string(REGEX MATCHALL "const QMetaObject [A-Za-z0-9_:]+::staticMetaObject =" definitions "${code}")
    foreach(definition ${definitions})
        string(REGEX REPLACE "const QMetaObject (.+)::staticMetaObject =" "\\1" class ${definition})
        if(code MATCHES "${class}::metaObject\\(\\)")
            string(APPEND registrations "::Engine::RegisterQmlClass<::${class}>(module);\n")
        else()
            string(APPEND registrations "::Engine::RegisterQmlEnumerations(::${class}::staticMetaObject, module);\n")
        endif()
    endforeach()
    set(text "#ifndef VELLMOOR_REGISTERING\n${code}#else\n${registrations}#endif\n")
endif()

if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} previous)
    if(previous STREQUAL text)
        return()
    endif()
endif()
file(WRITE ${OUTPUT} "${text}")
