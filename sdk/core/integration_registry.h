// Maps the SDK's integration points to the classes that implement them, so that a game can replace or extend a service
// without the SDK knowing the game.
//
// A point is a polymorphic class that says what kind it is and what it is called:
//
//     class GameConfigFactory : public IVantIntegrationSingleton<GameConfigFactory> {
//     public:
//         static constexpr std::string_view IntegrationName = "GameConfigFactory";
//
// Each layer adds its implementations to one `Integrations` list at start-up, the SDK before the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Vantor {

enum class IntegrationKind { All, Singleton, Constructible };

/// A point that may have many implementations; `CreateAll` makes one of each.
template <class TPoint, IntegrationKind Kind = IntegrationKind::All>
class IVantIntegration {
public:
    using IntegrationPoint = TPoint;
    static constexpr IntegrationKind KindOfIntegration = Kind;

    virtual ~IVantIntegration() = default;
};

/// One instance, of the most derived implementation, serves the process.
template <class TPoint>
using IVantIntegrationSingleton = IVantIntegration<TPoint, IntegrationKind::Singleton>;

/// Every request makes a new instance of the most derived implementation.
template <class TPoint>
using IVantIntegrationConstructible = IVantIntegration<TPoint, IntegrationKind::Constructible>;

struct IntegrationClass {
    std::string Name;
    /// Returns a pointer to the integration point's class.
    void* (*Create)();
    /// Throwing a null pointer to one class and catching it as another is the only way to ask at run time whether they
    /// are related without making an instance.
    void (*ThrowPointer)();
    bool (*CatchesPointer)(void (*throwPointer)());

    bool DerivesFrom(const IntegrationClass& other) const { return other.CatchesPointer(ThrowPointer); }
};

class Integrations {
public:
    /// Makes a point known, so that the lack of an implementation fails at start-up.
    template <class TPoint>
    Integrations& Require() {
        PointOf<TPoint>();
        return *this;
    }

    template <class TImplementation>
    Integrations& Add(std::string name) {
        using TPoint = TImplementation::IntegrationPoint;
        PointOf<TPoint>().Classes.push_back({
            .Name = std::move(name),
            .Create = []() -> void* { return static_cast<TPoint*>(new TImplementation); },
            .ThrowPointer = [] { throw static_cast<TImplementation*>(nullptr); },
            .CatchesPointer = CatchesPointerTo<TImplementation>,
        });
        return *this;
    }

private:
    friend class IntegrationRegistry;

    struct Point {
        std::type_index Type;
        std::string_view Name;
        IntegrationKind Kind;
        void (*Destroy)(void* instance);
        std::vector<IntegrationClass> Classes;
    };

    template <class TPoint>
    Point& PointOf() {
        const auto destroy = [](void* instance) { delete static_cast<TPoint*>(instance); };
        return FindOrAdd({typeid(TPoint), TPoint::IntegrationName, TPoint::KindOfIntegration, destroy, {}});
    }

    template <class T>
    static bool CatchesPointerTo(void (*throwPointer)()) {
        try {
            throwPointer();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    Point& FindOrAdd(Point point);

    std::vector<Point> _points;
};

/// Filled once at start-up and only read afterwards, from any thread. Failures are `InvalidOperationException`s.
class IntegrationRegistry {
public:
    explicit IntegrationRegistry(const Integrations& integrations);

    /// Builds the registry of the process, in place of any earlier one.
    static void Init(const Integrations& integrations);
    static bool IsInitialized();
    static const IntegrationRegistry& Instance();

    template <class TPoint>
    TPoint& Get() const {
        return *static_cast<TPoint*>(SingletonOf(typeid(TPoint), TPoint::IntegrationName));
    }

    template <class TPoint>
    std::unique_ptr<TPoint> Create() const {
        return Instantiate<TPoint>(ConstructibleOf(typeid(TPoint), TPoint::IntegrationName));
    }

    template <class TPoint>
    std::vector<std::unique_ptr<TPoint>> CreateAll() const {
        std::vector<std::unique_ptr<TPoint>> instances;
        for (const IntegrationClass& type : IntegrationClasses<TPoint>())
            instances.push_back(Instantiate<TPoint>(type));
        return instances;
    }

    /// In the order they were added.
    template <class TPoint>
    const std::vector<IntegrationClass>& IntegrationClasses() const {
        return ClassesOf(typeid(TPoint), TPoint::IntegrationName);
    }

private:
    struct Entry {
        Integrations::Point Point;
        size_t ChosenClass = 0;
        std::shared_ptr<void> Singleton;
    };

    template <class TPoint>
    static std::unique_ptr<TPoint> Instantiate(const IntegrationClass& type) {
        return std::unique_ptr<TPoint>(static_cast<TPoint*>(type.Create()));
    }

    static size_t ChooseMostDerived(const Integrations::Point& point);
    const Entry* Find(std::type_index type) const;
    void* SingletonOf(std::type_index type, std::string_view name) const;
    const IntegrationClass& ConstructibleOf(std::type_index type, std::string_view name) const;
    const std::vector<IntegrationClass>& ClassesOf(std::type_index type, std::string_view name) const;

    std::vector<Entry> _entries;
};

} // namespace Vantor
