// Bases for the client's services: components of which there is one, reachable through `Instance()`.
// A service puts its set-up and tear-down into `OnAwake` and `OnBeingDestroyed`.
#pragma once

#include <typeinfo>

#include "engine/scene/component.h"

namespace Client {

/// The part of `Singleton<T>` that QML sees.
class SingletonBase : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    ENGINE_PROPERTY(bool, persistOnSceneLoad, false)

protected:
    virtual void OnAwake() {}
    virtual void OnBeingDestroyed() {}

    /// A duplicate destroys its whole object instead of waking.
    void WakeUnless(bool isDuplicate);

    static QQuickItem* CreateObjectFor(const std::type_info& type);
    static void WarnOfDuplicates(const std::type_info& type, std::size_t count);
};

/// A service that is found in the scene when first asked for, or else made.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Never null.
    static T* Instance() {
        if (!_singletonInstance) _singletonInstance = FindOrCreate();
        return _singletonInstance;
    }

    /// The one in the scene, active or not, or null: never makes one. What a search found is kept while it lives, so
    /// that asking on every frame does not walk the scene each time.
    static T* Existing() {
        for (T* known : {_singletonInstance.Get(), _lastFound.Get()}) {
            if (known && !Engine::IsBeingDestroyed(known)) return known;
        }
        _lastFound = Engine::FindInScene<T>(Engine::Search::All);
        return _lastFound;
    }

protected:
    /// Waking does not store the instance: of two that wake before anybody asks, `Instance` chooses.
    void Awake() final { WakeUnless(_singletonInstance && _singletonInstance.Get() != this); }

    void OnDestroy() final {
        if (_singletonInstance.Get() == this) _singletonInstance = nullptr;
        OnBeingDestroyed();
    }

private:
    static T* FindOrCreate() {
        const std::vector<T*> found = Engine::FindAllInScene<T>();
        if (found.empty()) return Engine::AddComponent<T>(CreateObjectFor(typeid(T)));

        if (found.size() > 1) WarnOfDuplicates(typeid(T), found.size());
        std::for_each(found.begin() + 1, found.end(), Engine::DestroyComponent);
        return found.front();
    }

    static inline Engine::Ref<T> _singletonInstance;
    static inline Engine::Ref<T> _lastFound;
};

void WarnOfReplacedSingleton(const Engine::Component& registered, const Engine::Component& newcomer);

/// A service that lives and dies with its scene, and is never made on demand.
template <class T>
class SceneBoundSingleton : public Engine::Component {
public:
    /// Null unless one is awake.
    static T* Instance() { return _singletonInstance; }

protected:
    virtual void OnAwake() {}

    void Awake() final {
        if (_singletonInstance) {
            WarnOfReplacedSingleton(*_singletonInstance, *this);
            Engine::DestroyComponent(_singletonInstance);
        }
        _singletonInstance = static_cast<T*>(this);
        OnAwake();
    }

    void OnDestroy() final {
        if (_singletonInstance.Get() == this) _singletonInstance = nullptr;
    }

private:
    static inline Engine::Ref<T> _singletonInstance;
};

} // namespace Client
