// The main scene's pools, stocked for the sample game, without a session.
#pragma once

#include "client/app/pools/object_pool_extensions.h"
#include "client/board/items/item_pools.h"
#include "engine/skeleton/skeleton.h"
#include "logic/board/items/item_definition.h"
#include "tests/support/client/view_test.h"
#include "tests/support/logic/sample_game.h"

namespace Client {

class ItemPoolsTest : public ViewTest {
protected:
    ItemPoolsTest() { Engine::RequireComponent<ItemPools>(Make("MainPools {}"))->AddPoolsFor(*_config); }

    static GameObjectPoolManager* Pools() { return GameObjectPoolManager::Instance(); }
    const GameLogic::ItemDefinition& Item(GameLogic::ItemType type) const { return *_config->Items.TryGetValue(type); }

    /// The tags of everything on loan, each as often as it is.
    static std::vector<std::string> Loans() {
        std::vector<std::string> tags;
        for (const auto& [tag, stats] : Pools()->Stats()) tags.insert(tags.end(), stats.LoanedItems, tag);
        return tags;
    }

    static QString PictureOn(Engine::ObjectArg object) {
        const auto* skeleton = Engine::RequireComponent<Engine::Skeleton>(object);
        return skeleton->Data().GetSkin(skeleton->SkinName()).value("body");
    }

    Vantor::Shared<GameLogic::SharedGameConfig> _config = GameLogic::SampleGame::ImportConfig();
};

} // namespace Client
