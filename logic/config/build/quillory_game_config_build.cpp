/*
 * Fetches all the sheets in one batch, checks that the indispensable ones have rows, and fills the
 * shared config entry by entry, along with the server config if there is one. `SharedEntries`
 * carries the builder, the fetched sheets and the data resolver through the build, and gathers a
 * reference tracker for each transformed sheet. The end has a fixed order: expected references are
 * verified once the entries are in, and validation then works on the raw output. Faults are raised
 * through a `SheetPlace` or a row's origin, so that the message leads back to a sheet.
 */
#include "logic/config/build/quillory_game_config_build.h"

#include <list>

#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/timed_merge_board.h"
#include "logic/config/build/configuration_resolver.h"
#include "logic/config/build/item_library.h"
#include "logic/config/build/shared_globals_source.h"
#include "logic/config/game_feature_setting.h"
#include "logic/events/board_events/board_event_source.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/boards/board_sheet.h"
#include "logic/events/garage_cleanup/garage_cleanup_board_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/event_offer_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/properties/player_segment_info.h"
#include "logic/player/story/dialog_item_info.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"
#include "logic/shop/dynamic_purchase_definition.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/rotating/rotating_offer_definition.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(QuilloryGameConfigBuildParameters, "GameLogic.Config",
    Base(GameConfigBuildParameters),
    TypeCode(1));

namespace {

// clang-format off
constexpr std::string_view PlainEntries[] = {
    "Languages", "VersionCheck", "SocialAuthenticationRewards", "SocialAuthentication", "EventCurrencies",
    "Decorations", "InventorySettings", "MapCharacterEvents",
};
// This list serves the fetch alone. What becomes of each sheet stands in `AddTransformedEntries`,
// so a new sheet needs a line in both places. `FlashSale` and `FlashSaleGroups` have no entries of
// their own names: together they make `RotatingOffers`.
constexpr std::string_view EntriesRequiringTransform[] = {
    "InAppProducts", "DynamicPurchaseProducts", "PlayerSegments", "EventLevels", "EventOffers", "EventTasks",
    "EventLevelSets", "Boards", "BoardEvents", "ShopEvents", "PlayerLevels", "HotspotDefinitions", "TimedMergeBoards",
    "StoryDefinitions", "DialogItems", "Offers", "OfferGroups", "ShopItems", "GameFeatures", "MergeChains", "FlashSale",
    "FlashSaleGroups", "DailyTasks", "CodexDiscoveryRewards", "CodexCategories", "Videos", "SlideShows",
    "GarageCleanupEvents", "GarageCleanupBoardRows", "GarageCleanupPatternSets", "GarageCleanupPatternRows",
    "GarageCleanupRewards", "SharedGlobals",
};
// Fetched on each build, but turned into entries only when there is a server config to fill.
constexpr std::string_view ServerEntries[] = {"ServerGlobals", "PlayerExperiments"};
// clang-format on

// Without a row in each of these there is no game to play: no language, board, level, item or chain.
constexpr std::string_view SheetsThatNeedRows[] = {"Languages", "Boards", "PlayerLevels", "Items.Common",
                                                   "MergeChains"};

// Runs before any entry is built, so that an empty sheet ends the build at once. The header counts
// as a row here: two rows are a header and one row of data, which passes, while a single row is a
// bare header and throws.
void RequireRows(const SheetsByName& sheets) {
    for (const std::string_view name : SheetsThatNeedRows) {
        const SpreadsheetContent sheet = GameConfigHelper::Preprocess(SheetNamed(sheets, name));
        if (sheet.Cells().size() > 1) continue;
        // A sheet with no cells at all has no source row to look up, so the error falls back to
        // row 1. Otherwise it names the row where the header stands in the source.
        SheetPlace{sheet.Name(), sheet.Cells().empty() ? 1 : sheet.SourceRowNumber(0)}.Throw(
            Format("Sheet {0} has no rows below its header, and the game needs at least one", sheet.Name()));
    }
}

// Walks the entry table of the config type, so a new entry is covered without a change here. The
// blame carries the entry's name, which need not be a sheet's: a fault in the rotating offers
// shows up under `RotatingOffers`.
void RunPostLoad(GameConfigBuilder& builder) {
    GameConfigBase& config = builder.RawOutput();
    for (const GameConfigEntryInfo& entry : config.ConfigType().Entries()) {
        SheetPlace{std::string(entry.Name)}.Blame([&] { entry.In(config).PostLoad(); });
    }
}

/// The steps that make an entry of the shared config from its sheets.
class SharedEntries {
public:
    // Keeps references only, so the builder, the sheets and the data resolver must outlive this
    // object. In `Build` the sheets are a local declared before it.
    SharedEntries(GameConfigBuilder& builder, const SheetsByName& sheets, const IGameConfigDataResolver& dataResolver)
        : _builder(builder), _sheets(sheets), _dataResolver(dataResolver) {}

    // For sheets whose rows the builder can read straight into the entry. One name serves for both
    // the sheet and the entry.
    void AddPlain(std::string_view name) { _builder.BuildGameConfigEntry(name, SheetNamed(_sheets, name)); }

    // Parses the sheet into rows of `Source` and stores what each row's `ToConfigData` returns.
    // The resolver is made once, before the rows, and shared by those that take one, so that what
    // they expect gathers in a single tracker.
    template <class Source>
    void AddTransformed(std::string_view name) {
        IConfigurationResolver& resolver = ResolverFor(name);
        _builder.BuildGameConfigLibraryWithTransform<Source>(name, SheetNamed(_sheets, name), [&](const Source& row) {
            // Decided at compile time for each `Source`: where `ToConfigData` accepts a resolver,
            // as in `GameFeatureSettingSource`, it gets the one of this sheet, and otherwise it is
            // called without arguments.
            if constexpr (requires { row.ToConfigData(resolver); }) {
                return row.ToConfigData(resolver);
            } else {
                return row.ToConfigData();
            }
        });
    }

    // `ReadBoards` takes the sheet as a whole and not row by row, so the origin of a board names
    // the sheet but no row.
    void AddBoards() {
        const SpreadsheetContent sheet = GameConfigHelper::Preprocess(SheetNamed(_sheets, "Boards"));
        std::vector<VariantConfigItem<MergeBoardId, BoardInfo>> rows;
        for (BoardInfo& board : ConfigExtensions::ReadBoards(sheet)) {
            rows.push_back({.Item = std::move(board), .Origin = {sheet.Name()}});
        }
        _builder.AssignLibraryBuildResult("Boards", std::move(rows));
    }

    // Items are spread over several sheets, those of `ItemSheet::All`, so the whole set is handed
    // over instead of one sheet.
    void AddItems() { _builder.AssignLibraryBuildResult("Items", CreateItemsLibrary(_builder, _sheets)); }

    // Two sheets make one entry. The offers are read first, into a dictionary by key, because the
    // groups are converted with its help. The dictionary is local, so an offer gets into the
    // config only by way of a group.
    void AddRotatingOffers() {
        OrderedDictionary<ShopItemId, RotatingOfferDefinition> offers;
        for (const auto& row : Parse<ShopItemId, RotatingOfferSource>("FlashSale")) {
            // Conversion and insertion both run inside the blame, so a failure of either names the
            // offer's row.
            row.Origin.Blame([&] { offers.Add(row.Item.ConfigKey, row.Item.ToConfigData()); });
        }

        std::vector<VariantConfigItem<RotatingOfferGroupId, RotatingOfferGroupDefinition>> groups;
        for (const auto& row : Parse<RotatingOfferGroupId, RotatingOffersGroupSource>("FlashSaleGroups")) {
            groups.push_back({.Item = row.Origin.Blame([&] { return row.Item.ToConfigData(offers); }),
                              .Aliases = std::vector{row.Item.ConfigKey},
                              .Origin = row.Origin});
        }
        _builder.AssignLibraryBuildResult("RotatingOffers", std::move(groups));
    }

    // This sheet holds the members of one structure, not a row for each item, so it is parsed
    // against `SharedGlobalsSource`, and the result is then turned into members of the structure
    // that the config stores.
    void AddSharedGlobals() {
        const auto members =
            _builder.ParseStructureSheetMembers<SharedGlobalsSource>(SheetNamed(_sheets, "SharedGlobals"));
        _builder.AssignConfigKeyValueStructureBuildResult("SharedGlobals", SharedGlobalsSource::Transform(members));
    }

    // The trackers fill while rows are transformed, so this has to follow the last
    // `AddTransformed`. Only that method makes a tracker here: boards, items, rotating offers,
    // globals and plain entries are not covered by this check.
    void VerifyExpectedReferences() {
        for (SheetResolver& sheet : _resolvers) {
            sheet.Place.Blame([&] { sheet.Resolver.ReferenceTracker().VerifyExpectedReferences(); });
        }
    }

    /// Loading the config checks all this too, but cannot say in which sheet a fault stands.
    void Validate() {
        // The order counts: references are resolved first, then the post-load steps run, and the
        // checks below see the result of both.
        _builder.ResolveReferences();
        RunPostLoad(_builder);

        const auto& config = _builder.RawOutput<SharedGameConfig>();
        SheetPlace{"PlayerSegments"}.Blame([&] { PlayerSegmentInfoBase::CheckInternalReferences(config); });
        // If both event libraries pass, the four in the handler are not checked on their own. The
        // first fault ends the loop that finds it, so a build reports one bad row at a time.
        try {
            ValidateRows(config.ShopEvents);
            ValidateRows(config.BoardEvents);
        } catch (const SheetError&) {
            // An event answers for the rows that it lists, and one of those may be the place to look.
            ValidateRows(config.EventLevels);
            ValidateRows(config.LevelSets);
            ValidateRows(config.EventOffers);
            ValidateRows(config.EventTasks);
            // Reached only if none of the listed rows failed, and then the event's own error goes
            // on unchanged. If a bad offer made a shop event fail, the check of `EventOffers`
            // throws first, and its error, with the offer's row, replaces that of the event.
            throw;
        }
    }

private:
    /// Each sheet has a tracker of its own, so that a missing item can be blamed on the sheet that expected it.
    struct SheetResolver {
        SheetPlace Place;
        DefaultConfigurationResolver Resolver;
    };

    // Adds a new resolver on each call, even for a name it has seen, and
    // `VerifyExpectedReferences` later goes through them all.
    IConfigurationResolver& ResolverFor(std::string_view name) {
        return _resolvers.emplace_back(SheetPlace{std::string(name)}, DefaultConfigurationResolver(_dataResolver))
            .Resolver;
    }

    // Reads the rows without adding an entry, for sheets that are only material for another entry.
    template <class Key, class Source>
    std::vector<VariantConfigItem<Key, Source>> Parse(std::string_view name) const {
        return _builder.ParseLibrarySheetItems<Key, Source>(SheetNamed(_sheets, name));
    }

    // A row is checked against the whole config, as it may refer to rows of other entries. The
    // builder knows where each row came from, which the row itself does not.
    template <class Library>
    void ValidateRows(const Library& library) const {
        for (const auto& row : library.Values()) {
            _builder.OriginOf(row).Blame([&] { row.Validate(_builder.RawOutput<SharedGameConfig>()); });
        }
    }

    GameConfigBuilder& _builder;
    const SheetsByName& _sheets;
    const IGameConfigDataResolver& _dataResolver;
    // A list, because `ResolverFor` hands out references to its elements, and these stay valid
    // while more are added. A vector could move them when it grows.
    std::list<SheetResolver> _resolvers;
};

// Pairs each sheet with the type that its rows are parsed into. The names are plain strings, so
// the compiler cannot notice a wrong pairing. `EventLevelSets` takes the plain path although it is
// listed with the sheets that need a transform.
void AddTransformedEntries(SharedEntries& entries) {
    entries.AddTransformed<PlayerSegmentInfoSourceItem>("PlayerSegments");
    entries.AddTransformed<DynamicPurchaseDefinitionSource>("DynamicPurchaseProducts");
    entries.AddTransformed<InAppProductConfigSource>("InAppProducts");
    entries.AddTransformed<EventLevelInfoSource>("EventLevels");
    entries.AddBoards();
    entries.AddPlain("EventLevelSets");
    entries.AddTransformed<EventShopOfferSourceConfigItem>("EventOffers");
    entries.AddTransformed<EventTaskConfigSourceItem>("EventTasks");
    entries.AddTransformed<BoardEventSource>("BoardEvents");
    entries.AddTransformed<ShopEventConfigSourceItem>("ShopEvents");
    entries.AddTransformed<PlayerLevelDataSource>("PlayerLevels");
    entries.AddTransformed<HotspotDefinitionSource>("HotspotDefinitions");
    entries.AddTransformed<TimedMergeBoardSource>("TimedMergeBoards");
    entries.AddTransformed<DialogItemInfoSourceItem>("DialogItems");
    entries.AddTransformed<StoryElementInfoSourceItem>("StoryDefinitions");
    entries.AddTransformed<QuilloryOfferSourceConfigItem>("Offers");
    entries.AddTransformed<QuilloryOfferGroupSourceItem>("OfferGroups");
    entries.AddTransformed<ShopItemInfoSource>("ShopItems");
    entries.AddTransformed<GameFeatureSettingSource>("GameFeatures");
    entries.AddTransformed<MergeChainSource>("MergeChains");
    entries.AddTransformed<DailyTaskSource>("DailyTasks");
    entries.AddItems();
    entries.AddRotatingOffers();
    entries.AddTransformed<CodexDiscoveryRewardSource>("CodexDiscoveryRewards");
    entries.AddTransformed<CodexCategorySource>("CodexCategories");
    entries.AddTransformed<VideoSource>("Videos");
    entries.AddTransformed<SlideShowSource>("SlideShows");
    entries.AddTransformed<GarageCleanupEventSourceConfigItem>("GarageCleanupEvents");
    entries.AddTransformed<GarageCleanupBoardRowSource>("GarageCleanupBoardRows");
    entries.AddTransformed<GarageCleanupPatternSetSource>("GarageCleanupPatternSets");
    entries.AddTransformed<GarageCleanupPatternRowSource>("GarageCleanupPatternRows");
    entries.AddTransformed<GarageCleanupRewardSource>("GarageCleanupRewards");
    entries.AddSharedGlobals();
}

} // namespace

// `Build` fetches just these, so a sheet that is absent here cannot be found later. The server's
// sheets are included whether or not a server config is built.
std::vector<std::string> QuilloryGameConfigBuild::SheetNames() {
    using Names = std::span<const std::string_view>;
    std::vector<std::string> names;
    // The arrays differ in length and so in type. Each is wrapped as a span to let them share one
    // list.
    for (const Names group :
         {Names(PlainEntries), Names(EntriesRequiringTransform), Names(ServerEntries), Names(ItemSheet::All)}) {
        names.insert(names.end(), group.begin(), group.end());
    }
    return names;
}

// A column whose name starts with `//` is skipped, which leaves room for notes. Any other column
// that no field claims is an error, so a misspelt header is caught and does not quietly leave its
// field at the default.
SpreadsheetParseOptions QuilloryGameConfigBuild::SpreadsheetParseOptions() const {
    return {.IgnoreColumnNamePrefix = "//", .UnusedColumnHandling = UnusedSheetColumnHandling::Error};
}

Task<> QuilloryGameConfigBuild::Build(GameConfigBuilder& shared, GameConfigBuilder* server,
                                      const QuilloryGameConfigBuildParameters&,
                                      const IGameConfigDataResolver& resolver) {
    const SheetsByName sheets = co_await BuilderServices->BatchFetchGoogleSheetsAsync(SheetNames());
    RequireRows(sheets);

    SharedEntries entries(shared, sheets, resolver);
    for (const std::string_view name : PlainEntries) entries.AddPlain(name);
    if (server) {
        for (const std::string_view name : ServerEntries) server->BuildGameConfigEntry(name, SheetNamed(sheets, name));
    }
    AddTransformedEntries(entries);
    entries.VerifyExpectedReferences();
    // Without a server config the build ends after the reference check: neither `Validate` nor a
    // post-load step runs here for the shared config.
    if (!server) co_return;

    entries.Validate();
    RunPostLoad(*server);
}

} // namespace GameLogic
