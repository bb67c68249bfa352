#include "logic/game_logic.h"

#include "logic/actions/action_types.h"
#include "logic/analytics/game_analytics_types.h"
#include "logic/board/board_types.h"
#include "logic/board/items/item_types.h"
#include "logic/config/server_game_config.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/event_types.h"
#include "logic/mail/mail_types.h"
#include "logic/player/player_types.h"
#include "logic/player/properties/property_parser.h"
#include "logic/shop/shop_types.h"
#include "sdk/config/cells/config_parser.h"
#include "sdk/config/config_registration.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/core/integration_registry.h"
#include "sdk/features/activables/activable_repository.h"
#include "sdk/features/analytics/analytics_event_registry.h"
#include "sdk/features/mail/mail_types.h"
#include "sdk/model/actions/model_action_repository.h"
#include "sdk/model/model_types.h"
#include "sdk/serialization/type_list.h"
#include "sdk/serialization/vant_serialization.h"

namespace GameLogic {

const VantorCoreOptions& GlobalOptions() {
    static const VantorCoreOptions options = {
        .GameMagic = "QZV3",
        .SupportedLogicVersions = {220601, 220602},
        .LoginProtocolVersion = 1,
        .GuildInviteCodeSalt = 0x5c,
        .SharedNamespaces = {"Game.Logic", "GameLogic"},
    };
    return options;
}

void InitializeGameLogic(const StartupExtensions& extensions) {
    TypeList types;
    RegisterGameLogicTypes(types);
    if (extensions.RegisterTypes) extensions.RegisterTypes(types);
    VantSerialization::Initialize(types, GlobalOptions().SharedNamespaces);
    InitializeGameLogicServices(extensions);
}

void RegisterGameLogicTypes(TypeList& types) {
    RegisterModelTypes(types);
    RegisterConfigTypes(types);
    GameConfigRepository::InitializeSingleton(
        {&SharedGameConfig::StaticConfigType(), &ServerGameConfig::StaticConfigType()});
    GameConfigRepository::Instance().AddSerializableTypes(types);

    RegisterBoardTypes(types);
    RegisterItemTypes(types);
    RegisterPlayerTypes(types);
    RegisterEventTypes(types);
    RegisterShopTypes(types);
    RegisterMailTypes(types);
    RegisterGameAnalyticsTypes(types);
    RegisterActionTypes(types);
}

void InitializeGameLogicServices(const StartupExtensions& extensions) {
    Integrations integrations;
    AddConfigIntegrations(integrations);
    AddSdkMailIntegrations(integrations);
    AddMailIntegrations(integrations);
    integrations.Add<PlayerPropertyParsers>("PlayerPropertyParsers");
    if (extensions.AddIntegrations) extensions.AddIntegrations(integrations);
    IntegrationRegistry::Init(integrations);

    ConfigParser::Initialize();
    ModelActionRepository::Initialize();
    VantActivableRepository::InitializeSingleton();
    AnalyticsEventRegistry::Initialize();
}

} // namespace GameLogic
