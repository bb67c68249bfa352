#include "engine/scene/scenes.h"

#include <QQmlEngine>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Tear-down may create objects, such as a service that is asked for once more. They get this many chances to end.
constexpr int UnloadRounds = 3;

struct PendingLoad {
    QString Name;
    std::shared_ptr<SceneLoad> Status = std::make_shared<SceneLoad>();
    /// Set for a background load; it fills the QML engine's cache of compiled documents.
    std::unique_ptr<Template> Compiling;

    ~PendingLoad() { *Status = {.Progress = 1, .IsDone = true}; }
};

/// The emptied root of an earlier scene. Bindings live as long as the root of their document, so it stays until the
/// objects that outlived the scene are gone.
struct Husk {
    std::unique_ptr<QQuickItem> Root;
    RefList<QQuickItem> Survivors;
};

struct SceneState {
    Ref<QQuickItem> Root;
    RefList<QQuickItem> Survivors;
    std::string Name;
    std::vector<Husk> Husks;
    std::unique_ptr<PendingLoad> Pending;
    int Deferrals = 0;
    Vantor::Event<const std::string&> Loaded;
};

bool IsPersistent(QQuickItem& item) {
    return SceneObject::Of(item).Persistent;
}

void DeleteContents(QQuickItem& root) {
    // Their document lives on, so their bindings would complain about each other's absence.
    QQmlEngine& qml = Application::Instance().Qml();
    qml.setOutputWarningsToStandardError(false);
    qDeleteAll(GetComponents<Component>(&root));
    for (QQuickItem* child : root.childItems()) DestroyObject(child);
    Service<LifeCycle>().RunDestroys();
    qml.setOutputWarningsToStandardError(true);
}

void Unload(SceneState& state) {
    auto& lifeCycle = Service<LifeCycle>();
    const bool leavesHusk = state.Root && !state.Survivors.empty();
    for (QQuickItem* item : Screen::Canvas()->childItems()) {
        if (!IsPersistent(*item) && !(leavesHusk && item == state.Root)) DestroyObject(item);
    }
    if (leavesHusk) {
        lifeCycle.TearDown(*state.Root);
        lifeCycle.RunDestroys();
        DeleteContents(*state.Root);
        state.Root->setParent(nullptr);
        state.Root->setParentItem(nullptr);
        state.Husks.push_back({std::unique_ptr<QQuickItem>(state.Root.Get()), std::move(state.Survivors)});
    }
    state.Root = nullptr;
    state.Survivors.clear();
    lifeCycle.RunDestroys();

    std::erase_if(state.Husks,
                  [](const Husk& husk) { return std::ranges::none_of(husk.Survivors, &Ref<QQuickItem>::Get); });
}

void Replace(SceneState& state, const QString& name) {
    const Scenes::Deferral deferral;
    Template* source = FindTemplate(name);
    Unload(state);

    state.Name = name.toStdString();
    state.Root = InstantiateAsleep(source, nullptr);
    SetAsFirstSibling(state.Root);
    FillParent(state.Root);
    UpdateLayout(state.Root);
    WakeObject(state.Root);
    // A second copy of a persistent object removes itself while waking, and should not be seen for a frame.
    Service<LifeCycle>().RunDestroys();
    state.Loaded.Invoke(state.Name);
}

} // namespace

void Scenes::Load(QAnyStringView name) {
    Assets::Require(name, {"qml"});
    auto& state = Service<SceneState>();
    state.Pending = std::make_unique<PendingLoad>();
    state.Pending->Name = name.toString();
    if (state.Deferrals == 0) RunPendingLoad();
}

std::shared_ptr<const SceneLoad> Scenes::LoadInBackground(QAnyStringView name) {
    const Deferral deferral;
    Load(name);

    PendingLoad& pending = *Service<SceneState>().Pending;
    pending.Compiling = std::make_unique<Template>(
        &Application::Instance().Qml(), Assets::UrlOf(Assets::Require(name, {"qml"})), Template::Asynchronous);
    return pending.Status;
}

void Scenes::RunPendingLoad() {
    auto& state = Service<SceneState>();
    if (!state.Pending) return;
    if (const auto& compiling = state.Pending->Compiling; compiling && compiling->isLoading()) {
        state.Pending->Status->Progress = static_cast<float>(compiling->progress());
        return;
    }

    const std::unique_ptr<PendingLoad> load = std::move(state.Pending);
    Replace(state, load->Name);
}

std::string Scenes::CurrentName() {
    return Service<SceneState>().Name;
}

QQuickItem* Scenes::Root() {
    return Service<SceneState>().Root;
}

Vantor::Event<const std::string&>& Scenes::Loaded() {
    return Service<SceneState>().Loaded;
}

void Scenes::KeepAcrossLoads(ObjectArg object) {
    auto& state = Service<SceneState>();
    if (state.Root && IsChildOf(object, state.Root)) state.Survivors.emplace_back(object);
    SetParent(object, nullptr);
    SceneObject::Of(*object).Persistent = true;
}

Scenes::Deferral::Deferral() {
    ++Service<SceneState>().Deferrals;
}

Scenes::Deferral::~Deferral() {
    --Service<SceneState>().Deferrals;
}

void Scenes::UnloadEverything() {
    const Deferral deferral;
    for (int round = 0; round < UnloadRounds; ++round) {
        DestroyChildren(Screen::Canvas());
        Service<LifeCycle>().RunDestroys();
    }
    qDeleteAll(Screen::Canvas()->childItems());

    auto& state = Service<SceneState>();
    state.Husks.clear();
    state.Pending.reset();
}

} // namespace Engine
