// Objects that items share by a name, also from different files, such as the group of the labels of a row that show
// at one size: the object of a name lasts while something holds it, and each application has its own.
#pragma once

#include <QString>
#include <concepts>
#include <map>
#include <memory>

#include "engine/app/service.h"

namespace Engine {

/// The object of type `T` of that name that something holds now, or else a new one from `make`.
template <class T, std::invocable Make>
std::shared_ptr<T> SharedByName(const QString& name, Make make) {
    auto& named = Service<std::map<QString, std::weak_ptr<T>>>();
    std::erase_if(named, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<T> object = named[name].lock();
    if (!object) {
        object = make();
        named[name] = object;
    }
    return object;
}

} // namespace Engine
