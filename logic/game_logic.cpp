/*
 * Gathers what the SDK needs to run this game: options, config types, a factory for the player
 * model, and the functions that register types and integrations. `InitializeGameLogic` adds the
 * caller's extensions to these declarations and hands them to `VantorCore`.
 */
#include "logic/game_logic.h"

#include "logic/actions/action_types.h"
#include "logic/analytics/game_analytics_types.h"
#include "logic/board/board_types.h"
#include "logic/board/items/item_types.h"
#include "logic/config/build/quillory_game_config_build.h"
#include "logic/config/server_game_config.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/event_types.h"
#include "logic/mail/mail_types.h"
#include "logic/player/player_model.h"
#include "logic/player/player_types.h"
#include "logic/player/properties/property_parser.h"
#include "logic/shop/shop_types.h"
#include "sdk/core/integration_registry.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {
namespace {

void RegisterGameLogicTypes(TypeList& types) {
    types.Add<QuilloryGameConfigBuildParameters>();
    RegisterBoardTypes(types);
    RegisterItemTypes(types);
    RegisterPlayerTypes(types);
    RegisterEventTypes(types);
    RegisterShopTypes(types);
    RegisterMailTypes(types);
    RegisterGameAnalyticsTypes(types);
    RegisterActionTypes(types);
}

void AddGameLogicIntegrations(Integrations& integrations) {
    AddMailIntegrations(integrations);
    integrations.Add<QuilloryGameConfigBuild>("QuilloryGameConfigBuild");
    integrations.Add<PlayerPropertyParsers>("PlayerPropertyParsers");
}

} // namespace

const VantorCoreOptions& GlobalOptions() {
    // Made on the first call, so it does not depend on the order in which the program's globals
    // are set up. Callers share this one object.
    static const VantorCoreOptions options = {
        .GameMagic = "QZV3",
        .SupportedLogicVersions = {220601, 220602},
        .LoginProtocolVersion = 1,
        .GuildInviteCodeSalt = 0x5c,
        .SharedNamespaces = {"Game.Logic", "GameLogic"},
    };
    return options;
}

GameDeclarations GameLogicDeclarations() {
    return {
        .Options = GlobalOptions(),
        .ConfigTypes = {&SharedGameConfig::StaticConfigType(), &ServerGameConfig::StaticConfigType()},
        .MakePlayerModel = []() -> Shared<IPlayerModelBase> { return MakeShared<PlayerModel>(); },
        .Types = {RegisterGameLogicTypes},
        .Integrations = {AddGameLogicIntegrations},
    };
}

void InitializeGameLogic(const StartupExtensions& extensions) {
    // Each call gets its own declarations, so extensions added here do not show up in a later
    // `GameLogicDeclarations`.
    GameDeclarations game = GameLogicDeclarations();
    // Either extension may be null and is then left out. The game's own functions stay in front,
    // which lets an added integration follow those it may replace.
    if (extensions.RegisterTypes) game.Types.push_back(extensions.RegisterTypes);
    if (extensions.AddIntegrations) game.Integrations.push_back(extensions.AddIntegrations);
    VantorCore::Initialize(std::move(game));
}

} // namespace GameLogic
