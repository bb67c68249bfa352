/*
 * Loads the local config, then walks its merge chains in a routine that shows items, captures the
 * next frame to a file and clears the scene again. `singleItemDump` chooses between one picture
 * per item and one per chain. Both routines place items through `Init` as children of this
 * component's object, and rely on destroying those children before the next picture. They read
 * `_gameConfig`, so it has to be loaded before either starts.
 */
#include "client/debug/dumps/dump_item_visuals.h"

#include <algorithm>

#include "client/app/pools/object_pool_extensions.h"
#include "client/debug/dumps/editor_config_extensions.h"
#include "client/debug/dumps/screen_capture.h"
#include "client/debug/dumps/visual_dump_folders.h"
#include "client/ui/animation/skeleton_handler.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/item_tags.h"
#include "logic/config/shared_game_config.h"
#include "sdk/core/enum.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Vantor;

void DumpItemVisuals::Start() {
    _gameConfig = EditorConfigExtensions::LoadLocalConfig();
    // The choice of routine is made when the delay ends, so a change to `singleItemDump` within
    // that second still counts.
    CallAfter(StartDelaySeconds, [this] { StartRoutine(_singleItemDump ? DumpSingleItemView() : DumpOnBoardView()); });
}

double DumpItemVisuals::WaitTime() const {
    // The stored property stays as it was set; only the pause is limited, so 0 waits 0.01 seconds
    // and 10 waits 3.
    return std::clamp(_waitTime, MinWaitTime, MaxWaitTime);
}

const IPoolsManager& DumpItemVisuals::Pools() const {
    const IPoolsManager* pools = GameObjectPoolManager::Instance();
    if (!pools) throw InvalidOperationException("The scene has no pools to take the items from");
    return *pools;
}

std::string DumpItemVisuals::PrepareFolder(std::string_view folderName) const {
    const std::string root = _destinationRoot.empty() ? VisualDumpFolders::DesktopFolder() : _destinationRoot;
    return VisualDumpFolders::PrepareFolder(root, folderName);
}

Engine::Routine DumpItemVisuals::DumpSingleItemView() {
    const std::string destination = PrepareFolder(_singleItemFolderName);
    for (const GameLogic::MergeChainDefinition& chain : _gameConfig->MergeChains.Values()) {
        // The folder is worked out for each item, so items of one chain can land in different
        // subfolders.
        for (const Ptr<const GameLogic::ItemDefinition> item : chain.Items()) {
            const std::string folder =
                VisualDumpFolders::PrepareFolder(destination, VisualDumpFolders::GetSubfolderName(*item));
            // An item's picture replaces the one of an earlier run.
            const std::string file = JoinPath(folder, EnumToString(item->ConfigKey) + ".png");
            Init(*item);
            // The routine resumes here only after the capture, so the item stays in place until
            // its picture is taken. An item that `Init` skipped still gets a file.
            co_await ScreenCapture::CaptureNextFrame(file);
            co_await Engine::WaitSeconds(WaitTime());
            Engine::DestroyChildren(Object());
        }
    }
    // Set only when the loop runs to its end; an exception on the way leaves it false.
    _finished = true;
}

Engine::Routine DumpItemVisuals::DumpOnBoardView() {
    const std::string destination = PrepareFolder(_combinedFolderName);
    for (const GameLogic::MergeChainDefinition& chain : _gameConfig->MergeChains.Values()) {
        const std::vector<Ptr<const GameLogic::ItemDefinition>> items = chain.Items();
        // An empty chain has no front item to name the subfolder by, so it gets no picture.
        if (items.empty()) continue;
        const std::string name = VisualDumpFolders::ChainName(chain);
        if (_textLabel) _textLabel->SetText(QString::fromStdString(name));
        const std::string folder =
            VisualDumpFolders::PrepareFolder(destination, VisualDumpFolders::GetSubfolderName(*items.front()));
        const std::string file = VisualDumpFolders::ChainPicturePath(folder, name);
        // The whole chain is placed before the capture, so its items share one picture.
        for (const Ptr<const GameLogic::ItemDefinition> item : items) Init(*item);
        co_await ScreenCapture::CaptureNextFrame(file);
        co_await Engine::WaitSeconds(WaitTime());
        Engine::DestroyChildren(Object());
    }
    _finished = true;
}

void DumpItemVisuals::Init(const GameLogic::ItemDefinition& item) {
    if (item.PoolTag == GameLogic::ItemTags::No_Visuals) return;

    // A pool that is missing ends the run.
    QQuickItem* object = ObjectPoolExtensions::GetFromPool(&Pools(), item.PoolTag, Object());
    // Only the skeleton's setup is guarded: a failure here costs one item, and the run goes on
    // with the next.
    try {
        auto* skeleton = Engine::GetComponent<SkeletonHandler>(object);
        if (!skeleton) throw InvalidOperationException("The item has no skeleton");
        skeleton->EnableSkeletonUpdates();
        skeleton->ChangeSkin(QString::fromStdString(item.SkinName.OrEmpty()));
        skeleton->DisableSkeletonUpdatesAfterDelay();
    } catch (const std::exception&) {
        // The object is already a child of the component, so it would show up half set up in the
        // picture if it stayed.
        Engine::DestroyObject(object);
        EngineLog::Write(EngineLogType::Error, Format("Failed to init item: {0}", item.ConfigKey));
    }
}

} // namespace Client
