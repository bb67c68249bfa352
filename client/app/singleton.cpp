/*
 * Wakes a singleton component or destroys it as a duplicate, creates the object for one that is
 * missing, and logs what happened.
 */
#include "client/app/singleton.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_name.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/logging/engine_log.h"

namespace Client {

using namespace Engine;
using namespace Vantor;

void SingletonBase::WakeUnless(bool isDuplicate) {
    // A duplicate goes before it is kept across scene loads or woken, so OnAwake does not run for
    // it.
    if (isDuplicate) return DestroyObject(this);

    if (_persistOnSceneLoad) Scenes::KeepAcrossLoads(this);
    OnAwake();
}

QQuickItem* SingletonBase::CreateObjectFor(const std::type_info& type) {
    CLog::Log(
        "[Singleton<{0}>] An instance is needed in the scene and no existing instances were found, so a new "
        "instance will be created.",
        ShortTypeName(type));
    // The object is named "(Singleton)" followed by the full type name, while the log line uses
    // the short one.
    return CreateObject(Format("({0}){1}", "Singleton", FullTypeName(type)));
}

void SingletonBase::WarnOfDuplicates(const std::type_info& type, std::size_t count) {
    const std::string name = ShortTypeName(type);
    CLog::Warning(
        "[Singleton<{0}>] There should never be more than one Singleton of type {1} in the scene, but {2} were "
        "found. The first instance found will be used, and all others will be destroyed.",
        name, name, count);
}

// Only writes the warning; neither component is changed here.
void WarnOfReplacedSingleton(const Component& registered, const Component& newcomer) {
    EngineLog::Write(EngineLogType::Warning,
                     Format("Attempt to instantiate singletonInstance again [exiting={0}][conflicting={1}]",
                            NameOf(&registered), NameOf(&newcomer)));
}

} // namespace Client
