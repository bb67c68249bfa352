/*
 * Sorts the config's items by pool tag, builds one skeleton per tag with a skin for each item's
 * picture, then registers the tags the manager lacks.
 */
#include "client/board/items/item_pools.h"

#include "client/app/pools/game_object_pool_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/board/items/item_art.h"
#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void ItemPools::AddPoolsFor(const SharedGameConfig& config) {
    std::map<std::string, std::shared_ptr<SkeletonData>> skeletons;
    for (const ItemDefinition& item : config.Items.Values()) {
        if (item.ConfigKey == ItemType::None) continue;

        std::shared_ptr<SkeletonData>& skeleton = skeletons[item.PoolTag];
        // A copy for each tag, because the skins added below are keyed by level: level 1 of two
        // chains would otherwise share one entry.
        if (!skeleton) skeleton = std::make_shared<SkeletonData>(*SkeletonData::Load(_itemSkeleton));

        const Skin skin{{"body", PictureFor(item)}};
        // The level keeps the first item that claims it, while the skin name goes to the last. For
        // an item without a `SkinName` both keys are the level, so the second line decides.
        skeleton->Skins.try_emplace(QString::number(item.LevelNumber), skin);
        skeleton->Skins[QString::fromStdString(ItemArt::SkinNameOf(item))] = skin;
    }

    auto* manager = RequireComponent<GameObjectPoolManager>(this);
    for (const auto& [tag, skeleton] : skeletons) {
        // The callback holds the skeleton by shared pointer, so it outlives this call. For a tag
        // skipped here, the skeleton just built is dropped.
        if (manager->TryGetPool(tag)) continue;
        // Most chains are not on show at any one time, so none is stocked in advance.
        manager->AddPool(tag, _itemPrototype, 0,
                         [skeleton](QQuickItem* object) { RequireComponent<Skeleton>(object)->SetData(skeleton); });
    }
}

void ItemPools::OnEnable() {
    if (const auto player = VantorClient::PlayerModel()) AddPoolsFor(player->Config());
}

QString ItemPools::PictureFor(const ItemDefinition& item) const {
    const QString picture = ItemArt::PictureOf(item.ConfigKey);
    if (Assets::Locate(picture, {"svg"})) return picture;

    Vantor::CLog::Warning("The item {0} has no picture '{1}'", item.ConfigKey, picture.toStdString());
    return _fallbackPicture;
}

} // namespace Client
