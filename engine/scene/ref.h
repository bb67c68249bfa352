// References between scene objects and components. They own nothing and become empty when their target is destroyed.
#pragma once

#include <QPointer>
#include <concepts>
#include <typeinfo>
#include <vector>

class QQuickItem;

namespace Engine {

/// Names a reference that QML fills in, for the error that following it while empty raises.
struct PropertyName {
    const char* Text;
};

[[noreturn]] void ThrowEmptyReference(const char* propertyName, const std::type_info& pointerType);

/// A `QPointer` that throws instead of following null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target) {}
    Ref(const Ref& other) : _target(other._target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : _target(other.Get()) {}
    explicit Ref(PropertyName name) : _name(name.Text) {}

    Ref& operator=(const Ref& other) {
        _target = other._target;
        return *this;
    }

    T* Get() const { return static_cast<T*>(_target.data()); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_target) ThrowEmptyReference(_name, typeid(T*));
        return Get();
    }

private:
    QPointer<QObject> _target;
    const char* _name = nullptr;
};

template <class T>
using RefList = std::vector<Ref<T>>;

/// A parameter that means a scene object. It takes an item or any component of it, by pointer or by reference, and
/// throws for an empty one.
class ObjectArg {
public:
    ObjectArg(const QObject* itemOrComponent);
    template <class T>
    ObjectArg(const Ref<T>& reference) : ObjectArg(&*reference) {}
    template <class T>
    ObjectArg(const QPointer<T>& pointer) : ObjectArg(pointer.data()) {}

    operator QQuickItem*() const { return _item; }
    QQuickItem* operator->() const { return _item; }

private:
    QQuickItem* _item;
};

} // namespace Engine
