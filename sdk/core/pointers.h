// The checked pointers of model and config data: `Owned` (one owner), `Shared` (several) and `Ptr` (none). Following a
// null one throws, and so does a wrong `Cast`. All three may be members of a type while their target is only declared.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vantor {

namespace Detail {

[[noreturn]] void ThrowNullPointer();
[[noreturn]] void ThrowInvalidCast();

template <class T>
constexpr T* NotNull(T* pointer) {
    if (!pointer) ThrowNullPointer();
    return pointer;
}

/// `To`, const if `From` is.
template <class From, class To>
using LikeConst = std::conditional_t<std::is_const_v<From>, const To, To>;

} // namespace Detail

/// The object as the derived type `U`; throws when it is not one.
template <class U, class T>
Detail::LikeConst<T, U>& Cast(T& object) {
    auto* derived = dynamic_cast<Detail::LikeConst<T, U>*>(&object);
    if (!derived) Detail::ThrowInvalidCast();
    return *derived;
}

/// The single owner of an object, possibly of a derived type. It moves and does not copy; see `DeepClone`.
template <class T>
class Owned {
public:
    using ElementType = T;

    constexpr Owned() = default;
    constexpr Owned(std::nullptr_t) {}
    explicit Owned(T* object) : _object(object), _delete(&Delete) {}
    Owned(Owned&& other) noexcept : _object(other.Release()), _delete(other._delete) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Owned(Owned<U>&& other) : Owned(Adopt(other.Release())) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Owned(std::unique_ptr<U>&& other) : Owned(Adopt(other.release())) {}

    Owned& operator=(Owned&& other) noexcept {
        // The old object goes last, since it may own `other`.
        Owned taken(std::move(other));
        std::swap(_object, taken._object);
        std::swap(_delete, taken._delete);
        return *this;
    }

    ~Owned() {
        if (_object) _delete(_object);
    }

    T* Get() const { return _object; }
    T& operator*() const { return *Detail::NotNull(_object); }
    T* operator->() const { return Detail::NotNull(_object); }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(std::nullptr_t) const { return _object == nullptr; }

    /// The object as a `U`, or null when it is null or something else.
    template <class U>
    Detail::LikeConst<T, U>* As() const {
        return dynamic_cast<Detail::LikeConst<T, U>*>(_object);
    }

    void Reset() { *this = nullptr; }
    [[nodiscard]] T* Release() { return std::exchange(_object, nullptr); }

    /// Where the object's address is kept, for code that reads holders without knowing `T`.
    static constexpr size_t ObjectOffset() { return offsetof(Owned, _object); }

private:
    static void Delete(T* object) { std::default_delete<T>()(object); }

    template <class U>
    static T* Adopt(U* object) {
        static_assert(std::is_same_v<const U, const T> || std::has_virtual_destructor_v<T>,
                      "An object owned through its base needs a virtual destructor");
        return object;
    }

    T* _object = nullptr;
    // Captured where the object is made, so that holders need no complete type to be destroyed.
    void (*_delete)(T*) = nullptr;
};

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// One of several owners of an object. Equality is identity.
template <class T>
class Shared {
public:
    using ElementType = T;

    constexpr Shared() = default;
    constexpr Shared(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(std::shared_ptr<U> object) : _object(std::move(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(const Shared<U>& other) : _object(other.ToStd()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(Owned<U>&& other) : _object(other ? std::shared_ptr<U>(other.Release()) : nullptr) {}

    T* Get() const { return _object.get(); }
    T& operator*() const { return *Detail::NotNull(Get()); }
    T* operator->() const { return Detail::NotNull(Get()); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return Get() == other.Get();
    }

    /// The object as a `U`, or null when it is null or something else.
    template <class U>
    Detail::LikeConst<T, U>* As() const {
        return dynamic_cast<Detail::LikeConst<T, U>*>(Get());
    }

    /// Like `As`, as a further owner.
    template <class U>
    Shared<Detail::LikeConst<T, U>> ShareAs() const {
        return std::dynamic_pointer_cast<Detail::LikeConst<T, U>>(_object);
    }

    void Reset() { _object.reset(); }
    const std::shared_ptr<T>& ToStd() const { return _object; }

private:
    std::shared_ptr<T> _object;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    // Not make_shared, which compiles several times as much code for every type.
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}

/// Points at an object that something else keeps alive. As a serialized member, `Ptr<const Item>` is a config item
/// written as its key.
template <class T>
class Ptr {
public:
    using ElementType = T;

    constexpr Ptr() = default;
    constexpr Ptr(T* object) : _object(object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    constexpr Ptr(Ptr<U> other) : _object(other.Get()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Owned<U>& owner) : _object(owner.Get()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Shared<U>& owner) : _object(owner.Get()) {}

    constexpr T* Get() const { return _object; }
    constexpr T& operator*() const { return *Detail::NotNull(_object); }
    constexpr T* operator->() const { return Detail::NotNull(_object); }
    constexpr explicit operator bool() const { return _object != nullptr; }
    constexpr bool operator==(const T* other) const { return _object == other; }

    template <class U>
    constexpr bool operator==(const Ptr<U>& other) const {
        return _object == other.Get();
    }

    /// The object as a `U`, or null when it is null or something else.
    template <class U>
    Detail::LikeConst<T, U>* As() const {
        return dynamic_cast<Detail::LikeConst<T, U>*>(_object);
    }

private:
    T* _object = nullptr;
};

} // namespace Vantor

template <class T>
struct std::hash<Vantor::Shared<T>> {
    size_t operator()(const Vantor::Shared<T>& pointer) const { return std::hash<T*>()(pointer.Get()); }
};

template <class T>
struct std::hash<Vantor::Ptr<T>> {
    size_t operator()(Vantor::Ptr<T> pointer) const { return std::hash<T*>()(pointer.Get()); }
};
