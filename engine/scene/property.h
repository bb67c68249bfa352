// One line declares a setting of a component: the property that QML sets, and the member `_name` that C++ reads.
// The lines go right after Q_OBJECT and QML_ELEMENT, with no semicolon.
#pragma once

#include <QQmlListProperty>
#include <functional>
#include <string>

#include "engine/scene/ref.h"

/// A value with an optional default: `ENGINE_PROPERTY(float, fadeSeconds, 0.3f)`.
#define ENGINE_PROPERTY(Type, name, ...) \
    Q_PROPERTY(Type name MEMBER _##name) \
    Type _##name{__VA_ARGS__};

/// A text that C++ reads as a `std::string`: `ENGINE_STRING(poolTag, "RewardSprite")`.
#define ENGINE_STRING(name, ...)                               \
    Q_PROPERTY(QString name READ name##Read WRITE name##Write) \
    QString name##Read() const {                               \
        return QString::fromStdString(_##name);                \
    }                                                          \
    void name##Write(const QString& text) {                    \
        _##name = text.toStdString();                          \
    }                                                          \
    std::string _##name{__VA_ARGS__};

/// A `Ref` to an item, a component or a `Template`. Leaving it unset is an error that names it.
#define ENGINE_REFERENCE(Type, name)               \
    Q_PROPERTY(Type* name MEMBER _##name REQUIRED) \
    ::Engine::Ref<Type> _##name{::Engine::PropertyName{#name}};

#define ENGINE_OPTIONAL_REFERENCE(Type, name) \
    Q_PROPERTY(Type* name MEMBER _##name)     \
    ::Engine::Ref<Type> _##name{::Engine::PropertyName{#name}};

/// A `RefList`, filled in QML by `name: [first, second]`.
#define ENGINE_REFERENCES(Type, name)                       \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Read) \
    QQmlListProperty<Type> name##Read() {                   \
        return ::Engine::ExposeToQml(this, _##name);        \
    }                                                       \
    ::Engine::RefList<Type> _##name;

/// A value that C++ assigns and QML binds to. What follows this line is private.
#define ENGINE_OBSERVABLE(Type, name, ...)                                       \
    Q_PROPERTY(Type name READ name##Read WRITE name##Write NOTIFY name##Changed) \
public:                                                                          \
    Q_SIGNAL void name##Changed();                                               \
                                                                                 \
private:                                                                         \
    Type name##Read() const {                                                    \
        return _##name;                                                          \
    }                                                                            \
    void name##Write(Type value) {                                               \
        _##name = std::move(value);                                              \
    }                                                                            \
    ::Engine::Observable<Type> _##name{Type{__VA_ARGS__}, [this] { Q_EMIT name##Changed(); }};

namespace Engine {

/// The member behind `ENGINE_OBSERVABLE`: assigning another value notifies the bindings.
template <class T>
class Observable {
public:
    Observable(T value, std::function<void()> notify) : _value(std::move(value)), _notify(std::move(notify)) {}
    Observable(const Observable&) = delete;

    Observable& operator=(T value) {
        if (_value == value) return *this;
        _value = std::move(value);
        _notify();
        return *this;
    }

    const T& Get() const { return _value; }
    operator const T&() const { return _value; }

private:
    T _value;
    std::function<void()> _notify;
};

template <class T>
QQmlListProperty<T> ExposeToQml(QObject* owner, RefList<T>& list) {
    using Property = QQmlListProperty<T>;
    static constexpr auto listOf = [](Property* property) { return static_cast<RefList<T>*>(property->data); };
    return Property(
        owner, &list, [](Property* property, T* element) { listOf(property)->push_back(element); },
        [](Property* property) { return static_cast<qsizetype>(listOf(property)->size()); },
        [](Property* property, qsizetype index) { return (*listOf(property))[index].Get(); },
        [](Property* property) { listOf(property)->clear(); });
}

} // namespace Engine
