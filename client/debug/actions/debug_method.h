// A method marked as a developer action, as its folder lists it. C++ has no attributes to search for, so each folder
// that has developer actions writes a function that adds its methods to a `DebugMethodList`, and
// `ListClientDebugMethods` (client_debug_methods.cpp) calls those functions in a fixed order:
//
//     void ListLanternDebugMethods(DebugMethodList& methods) {
//         methods.Instance("DEBUG_Light", &Lantern::DEBUG_Light, {.category = ActionCategory::General});
//         methods.Static<Lantern>("DEBUG_DimAll", &Lantern::DEBUG_DimAll, {.name = "Dim every lantern"});
//     }
//
// The declaring class is a QObject, so that an action's `text` can name one of its properties.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "client/debug/actions/debug_action_attribute.h"

namespace Client {

struct DebugMethod {
    std::string Name;
    DebugActionAttribute Attribute;
    const QMetaObject* DeclaringType = nullptr;
    bool IsStatic = false;
    /// Takes an instance of `DeclaringType` for an instance method, and null for a static one.
    std::function<void(QObject* instance)> Call;
};

class DebugMethodList {
public:
    template <class T>
    void Instance(std::string name, void (T::*method)(), DebugActionAttribute attribute) {
        _methods.push_back({.Name = std::move(name),
                            .Attribute = std::move(attribute),
                            .DeclaringType = &T::staticMetaObject,
                            .IsStatic = false,
                            .Call = [method](QObject* instance) { (static_cast<T*>(instance)->*method)(); }});
    }

    template <class T>
    void Static(std::string name, void (*method)(), DebugActionAttribute attribute) {
        _methods.push_back({.Name = std::move(name),
                            .Attribute = std::move(attribute),
                            .DeclaringType = &T::staticMetaObject,
                            .IsStatic = true,
                            .Call = [method](QObject*) { method(); }});
    }

    void Add(DebugMethod method) { _methods.push_back(std::move(method)); }

    /// In the order they were added.
    const std::vector<DebugMethod>& Methods() const { return _methods; }

private:
    std::vector<DebugMethod> _methods;
};

/// Every developer action of the game, folder by folder.
void ListClientDebugMethods(DebugMethodList& methods);

} // namespace Client
