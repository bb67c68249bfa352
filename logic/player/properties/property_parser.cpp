/*
 * Turns the text of a segment condition into a player property object. ParsePlayerPropertyId first
 * lets the core parser try, then reads one word and looks it up in the Syntaxes table, whose
 * function reads the arguments that follow and builds the property. An unknown word, or arguments
 * that name nothing, ends in a ParseError. RegisterParsers has to run before the config parser can
 * use this for a PlayerPropertyId.
 */
#include "logic/player/properties/property_parser.h"

#include "logic/board/item_type.h"
#include "logic/config/build/config_extensions.h"
#include "logic/player/properties/player_properties.h"
#include "sdk/config/cells/csv_reader.h"
#include "sdk/model/segments/playerbase_subset.h"

namespace GameLogic {

namespace {

// Ignores the lexer, which it takes only so that its signature fits the function pointer in
// PropertySyntax.
template <class Property>
Owned<PlayerPropertyId> WithoutArguments(ConfigLexer& lexer) {
    return MakeOwned<Property>();
}

// The argument is read by the cell parser for its type, so SessionCountInLastNDays with the
// argument 7 gives PlayerSessionsInLastNDays(7).
template <class Property, class Argument>
Owned<PlayerPropertyId> WithArgument(ConfigLexer& lexer) {
    return MakeOwned<Property>(CsvReader::ParseValue<Argument>(lexer));
}

// An unknown item gives null instead of an exception here, so the caller's error names the
// property and not the item.
Owned<PlayerPropertyId> ParseRequiredItem(ConfigLexer& lexer) {
    const Nullable<ItemType> item = TryParseEnum<ItemType>(lexer.ParseIdentifier());
    if (!item) return nullptr;
    return MakeOwned<PlayerHasAnRequirementForAnItem>(*item);
}

Owned<PlayerPropertyId> ParseShopItemPurchase(ConfigLexer& lexer) {
    // The item is read in a statement of its own because C++ leaves the order of evaluating
    // function arguments open, and the integer must be read second.
    const auto item = ConfigExtensions::ParseEnum<ShopItemId>(lexer);
    return MakeOwned<PlayerHasBoughtShopItem>(item, lexer.ParseIntegerLiteral());
}

Owned<PlayerPropertyId> ParseExperiment(ConfigLexer& lexer) {
    const auto experiment = CsvReader::ParseValue<PlayerExperimentId>(lexer);
    // The variant is optional: when the text ends after the experiment, it stays null.
    const auto variant = lexer.IsAtEnd() ? nullptr : CsvReader::ParseValue<ExperimentVariantId>(lexer);
    return MakeOwned<PlayerParticipatedInExperiment>(experiment, variant);
}

Owned<PlayerPropertyId> ParseSocialLogin(ConfigLexer& lexer) {
    return MakeOwned<PlayerHasSocialLogin>(ConfigExtensions::ParseEnum<AuthenticationPlatform>(lexer));
}

struct PropertySyntax {
    std::string_view Name;
    /// Null when the arguments name nothing.
    Owned<PlayerPropertyId> (*ParseArguments)(ConfigLexer& lexer);
};

// The two survey properties have no spelling.
constexpr PropertySyntax Syntaxes[] = {
    {"Diamonds", WithoutArguments<PlayerPropertyIdDiamonds>},
    {"Coins", WithoutArguments<PlayerPropertyIdCoins>},
    {"LastKnownCountry", WithoutArguments<PlayerPropertyLastKnownCountry>},
    {"AccountCreatedAt", WithoutArguments<PlayerPropertyAccountCreatedAt>},
    {"AccountAge", WithoutArguments<PlayerPropertyAccountAge>},
    {"TimeSinceLastLogin", WithoutArguments<PlayerPropertyTimeSinceLastLogin>},
    {"PlayerLevel", WithoutArguments<PlayerPropertyPlayerLevel>},
    {"UsdSpent", WithoutArguments<PlayerPropertyUsdSpent>},
    {"EventProgressReachedLevel3", WithoutArguments<PlayerPropertyEventProgressReachedLevel3>},
    {"MergeGoalCompleted", WithoutArguments<PlayerPropertyMergeGoalCompleted>},
    {"MergeGoalVisible", WithoutArguments<PlayerPropertyMergeGoalVisible>},
    {"SelectedLanguage", WithoutArguments<PlayerPropertySelectedLanguage>},
    {"CurrentEvent", WithoutArguments<PlayerPropertyCurrentEvent>},
    {"EventTimeRemaining", WithoutArguments<PlayerPropertyEventTimeRemaining>},
    {"AssociationIdGroup", WithoutArguments<PlayerPropertyAssociationIdGroup>},
    {"LastLoginClientVersion", WithoutArguments<PlayerPropertyLastLoginClientVersion>},
    {"HighestTransactionPriceLast30Days", WithoutArguments<PlayerPropertyHighestTransactionPriceLast30Days>},
    {"IsDeveloper", WithoutArguments<PlayerIsDeveloper>},
    {"NotCompletedAny12TraitsSurveys", WithoutArguments<PlayerNotCompletedAny12TraitsSurveys>},
    {"ItemIsRequiredForPlayer", ParseRequiredItem},
    {"HasSeasonalEventActive", WithArgument<PlayerHasSeasonalEventActive, EventId>},
    {"HasBoardEventActive", WithArgument<PlayerHasBoardEventActive, MergeBoardId>},
    {"SessionCountInLastNDays", WithArgument<PlayerSessionsInLastNDays, int32_t>},
    {"ShopItemPurchaseInLastNDays", ParseShopItemPurchase},
    {"ParticipatedInExperiment", ParseExperiment},
    {"HasSocialLogin", ParseSocialLogin},
};

} // namespace

Owned<PlayerPropertyId> ParsePlayerPropertyId(ConfigLexer& lexer) {
    // The core kinds come first, so a name known to both would be read as the core one. When this
    // returns null, the lexer must still stand at the name for the read below.
    if (Owned<PlayerPropertyId> property = TryParseCorePlayerPropertyId(lexer)) return property;

    const std::string name = lexer.ParseIdentifier();
    for (const PropertySyntax& syntax : Syntaxes) {
        if (syntax.Name != name) continue;
        // Null does not end the search, but no other entry shares the name, so the loop runs out
        // and reaches the throw.
        if (Owned<PlayerPropertyId> property = syntax.ParseArguments(lexer)) return property;
    }
    throw ParseError("Invalid PlayerPropertyId in config: " + name);
}

void PlayerPropertyParsers::RegisterParsers() {
    ConfigParser::RegisterCustomParseFunc<PlayerPropertyId>(ParsePlayerPropertyId);
}

} // namespace GameLogic
