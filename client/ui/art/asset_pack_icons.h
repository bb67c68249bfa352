// Icons of things whose config row names an asset pack. They are the pictures of one folder, each named after its pack.
#pragma once

#include <string_view>

#include "client/ui/art/sprite.h"
#include "engine/assets/assets.h"
#include "logic/config/config_asset_pack_id.h"
#include "sdk/core/logging/clog.h"

namespace Client {

struct AssetPackIcons {
    const char* Folder;
    /// What the warning calls the id.
    std::string_view IdName;
    const char* Fallback;

    /// `row` is the config row of the id, or null.
    template <class Id, class Row>
    Sprite Get(const Id& id, const Row* row) const {
        const GameLogic::ConfigAssetPackId pack = row ? row->AssetPackId : nullptr;
        const Sprite icon = QString("%1/%2").arg(Folder, QString::fromStdString(pack.ToString()));
        if (pack && Engine::Assets::Locate(icon, {"svg"})) return icon;

        Vantor::CLog::Warning("[Fallback] [{0}={1}][assetPackId={2}], using [fallback={3}]", IdName, id, pack,
                              Fallback);
        return Fallback;
    }
};

} // namespace Client
