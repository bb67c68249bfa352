/*
 * Turns the runtime's type names into readable, dotted ones by demangling them and editing the
 * text.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>

#include <QByteArray>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It returns null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    QByteArray name(demangled ? demangled.get() : type.name());

    // QML makes its objects through a subclass of its own.
    const QByteArray qmlWrapper = "QQmlPrivate::QQmlElement<";
    if (name.startsWith(qmlWrapper)) name = name.sliced(qmlWrapper.size()).chopped(1);
    return name.replace("(anonymous namespace)::", "").replace("::", ".").toStdString();
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Arguments go first, since they may contain dots: "Engine.Ref<Client.Menu>" becomes
    // "Engine.Ref", then "Ref".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace Engine
