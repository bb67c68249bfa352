/*
 * Gathers the implementations of integration points and turns them into a registry that is
 * searched by point type. The constructor makes the decisions: it insists on a class for each
 * point, picks the most derived one where a single class must serve, and creates the singletons at
 * once. Later lookups only search the finished entries and throw when the point is unknown or of
 * the wrong kind. Init must run before Instance.
 */
#include "sdk/core/integration_registry.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

std::unique_ptr<IntegrationRegistry> processRegistry;

} // namespace

// Matches by type alone, so Require and then Add for one point share an element. The reference
// lasts only until another point is added, as the vector may then move its elements.
Integrations::Point& Integrations::FindOrAdd(Point point) {
    const auto found = std::ranges::find(_points, point.Type, &Point::Type);
    return found != _points.end() ? *found : _points.emplace_back(std::move(point));
}

IntegrationRegistry::IntegrationRegistry(const Integrations& integrations) {
    // This pass comes first so that no singleton is created while a point lacks a class, and
    // because the choice below reads the first class unchecked.
    for (const Integrations::Point& point : integrations._points) {
        if (!point.Classes.empty()) continue;
        throw InvalidOperationException(
            Format("No implementation of {0} found. The integration must provide an implementation!", point.Name));
    }

    for (const Integrations::Point& point : integrations._points) {
        Entry entry{point};
        if (point.Kind != IntegrationKind::All) entry.ChosenClass = ChooseMostDerived(point);
        if (point.Kind == IntegrationKind::Singleton) {
            entry.Singleton = {point.Classes[entry.ChosenClass].Create(), point.Destroy};
        }
        _entries.push_back(std::move(entry));
    }
}

void IntegrationRegistry::Init(const Integrations& integrations) {
    // The new registry is complete before it replaces the old one, so if building it throws, the
    // old one stays. Replacement destroys the old singletons, and references to them must not be
    // kept across this call.
    processRegistry = std::make_unique<IntegrationRegistry>(integrations);
}

bool IntegrationRegistry::IsInitialized() {
    return processRegistry != nullptr;
}

const IntegrationRegistry& IntegrationRegistry::Instance() {
    if (!processRegistry) {
        throw InvalidOperationException("IntegrationRegistry.Init() must be called before accessing instance!");
    }
    return *processRegistry;
}

// One pass is enough because the chosen class derives from all those before it. If B derives from
// A and C from B, the order A, C, B moves the choice from 0 to 1 and keeps it there, since C
// derives from B. Two classes of which neither derives from the other throw.
size_t IntegrationRegistry::ChooseMostDerived(const Integrations::Point& point) {
    size_t chosen = 0;
    for (size_t index = 1; index < point.Classes.size(); ++index) {
        const IntegrationClass& candidate = point.Classes[index];
        if (candidate.DerivesFrom(point.Classes[chosen])) {
            chosen = index;
        } else if (!point.Classes[chosen].DerivesFrom(candidate)) {
            throw InvalidOperationException(
                Format("A single implementation type is required for {0}. Conflicting types were found: {1} and {2}.",
                       point.Name, point.Classes[chosen].Name, candidate.Name));
        }
    }
    return chosen;
}

const IntegrationRegistry::Entry* IntegrationRegistry::Find(std::type_index type) const {
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.Point.Type == type; });
    return found != _entries.end() ? &*found : nullptr;
}

void* IntegrationRegistry::SingletonOf(std::type_index type, std::string_view name) const {
    const Entry* entry = Find(type);
    // Only points of the singleton kind have an instance here, so a known point of another kind is
    // refused too.
    if (!entry || !entry->Singleton) {
        throw InvalidOperationException(Format("No singleton implementation has been registered for {0}", name));
    }
    return entry->Singleton.get();
}

const IntegrationClass& IntegrationRegistry::ConstructibleOf(std::type_index type, std::string_view name) const {
    const Entry* entry = Find(type);
    if (!entry || entry->Point.Kind != IntegrationKind::Constructible) {
        throw InvalidOperationException(Format("No constructible implementation has been registered for {0}", name));
    }
    return entry->Point.Classes[entry->ChosenClass];
}

const std::vector<IntegrationClass>& IntegrationRegistry::ClassesOf(std::type_index type, std::string_view name) const {
    const Entry* entry = Find(type);
    if (!entry) throw InvalidOperationException(Format("No integrations have been registered for {0}", name));
    return entry->Point.Classes;
}

} // namespace Vantor
