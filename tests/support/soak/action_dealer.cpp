/*
 * Deals a player action of a given kind with random members. DealAction makes one Dealer for each
 * action, which creates it from its type description and walks the serialized members, choosing
 * each value by its type and sometimes by the member's name. Keys, cells and boards are drawn from
 * the config and the player's present state, so that they refer to something that exists. Now and
 * then a value is nonsense instead, and the result then says that the action is malformed.
 */
#include "tests/support/soak/action_dealer.h"

#include <algorithm>
#include <limits>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/board/timed_merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "logic/events/shop_events/event_offer_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/rewards/social_media_reward.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/store_status.h"
#include "sdk/features/activables/activable_debug_actions.h"
#include "sdk/features/localization/localization_language.h"
#include "sdk/features/mail/player_mail_item.h"
#include "sdk/model/actions/model_action_repository.h"
#include "sdk/serialization/value_ref.h"
#include "sdk/serialization/vant_serialized.h"

namespace GameLogic {
namespace {

// The odds hold for each value that may be nonsense, not for each action, so actions with more
// such members are malformed more often.
constexpr int32_t ValuesPerNonsense = 25;
/// Texts and most numbers come from so few that they meet again, as a survey's id must.
constexpr int32_t FewValues = 6;

// Compares the addresses of type descriptions, so only the exact type matches, not one derived
// from it.
template <class T>
bool Is(ValueView value) {
    return &value.Type() == &TypeOf<T>();
}

class Dealer {
public:
    Dealer(const PlayerModel& player, Dice& dice) : _player(player), _config(player.Config()), _dice(dice) {}

    DealtAction Deal(const TypeInfo& kind) {
        Shared<PlayerActionBase> action;
        FillMembers(ValueRef::Of(action).Emplace(kind));
        // Comes after the fill, which would give a serialized id a random value.
        action->Id = 0;
        return {action, _isMalformed};
    }

private:
    // The roll itself marks the action, so a caller must ask only where it can then give nonsense.
    // A mark is not taken back, which is why a dealer serves one action.
    bool WantsNonsense() {
        const bool wants = _dice.OneIn(ValuesPerNonsense);
        _isMalformed |= wants;
        return wants;
    }

    void FillMembers(ValueRef object) {
        for (const MemberInfo* member : object.Type().SerializedMembers) {
            object.EditMember(*member, [&](ValueRef value) { Fill(value, member->Name); });
        }
    }

    // Game values come first, since their members would otherwise be filled one by one, each
    // without regard to the others. A type that no branch takes keeps its default.
    void Fill(ValueRef value, std::string_view name) {
        const TypeInfo& type = value.Type();
        if (FillGameValue(value)) return;
        if (type.Kind == TypeKind::VantRef || type.Kind == TypeKind::ConfigItemPointer) return FillReference(value);
        if (type.IsObject()) return FillMembers(value);
        if (type.IsHolder()) {
            // An abstract element has no type to create, so its holder stays null without a roll
            // and without a mark.
            if (!type.Element->IsAbstract() && !WantsNonsense()) Fill(value.Emplace(), name);
        } else if (type.IsSequence()) {
            // Up to two elements, each filled under the name of the list, so a list of numbers
            // named "Points" gets amounts.
            for (int32_t left = _dice.Below(3); left > 0; --left) {
                value.AddElement([&](ValueRef element) { Fill(element, name); });
            }
        } else if (type.Kind == TypeKind::StringId) {
            FillId(value);
        } else if (type.Kind == TypeKind::String) {
            value.SetText(name == "ActivableIdStr" ? AnyBoardEvent().ToString() : AnyText());
        } else if (type.Kind == TypeKind::Enum) {
            value.SetInteger(WantsNonsense() ? -7 : AnyEnumerator(value));
        } else if (Is<bool>(value)) {
            value.As<bool>() = _dice.OneIn(2);
        } else if (Is<int32_t>(value)) {
            value.As<int32_t>() = AnyNumber(name);
        }
    }

    /// The types whose members must agree with each other, or with the player.
    bool FillGameValue(ValueRef value) {
        // The maker's return type decides which member type it fills; decltype reads it without a
        // call. The maker runs only on a match, so the others cost no rolls. A new maker has to
        // return exactly the member's type.
        const auto set = [&]<class Make>(Make make) {
            using T = decltype(make());
            if (Is<T>(value)) value.As<T>() = make();
            return Is<T>(value);
        };
        return set([&] { return AnyCell(); }) || set([&] { return AnyDuration(); }) ||
               set([&] { return _player.CurrentTime(); }) || set([&] { return AnyMailId(); }) ||
               set([&] { return AnyMail(); }) || set([&] { return AnySurveyMail(); }) ||
               set([&] { return AnyRewards(); }) || set([&] { return AnySocialReward(); }) ||
               set([&] { return StoredGarage(); });
    }

    void FillReference(ValueRef reference) {
        const auto from = [&]<class Library>(const Library& library) {
            const auto key = _dice.Pick(library.Keys());
            reference.SetReference(AnyConfigKey(key), &_config);
        };
        const TypeInfo* key = reference.Type().Key;
        // A reference that draws nonsense stays null.
        if (WantsNonsense()) return;
        if (key == &TypeOf<VideoId>()) return from(_config.Videos);
        if (key == &TypeOf<SlideShowId>()) return from(_config.SlideShows);
        if (key == &TypeOf<StoryDefinitionId>()) return from(_config.StoryElements);
        if (key == &TypeOf<ItemType>()) return from(_config.Items);
        if (key == &TypeOf<LanguageId>()) return from(_config.Languages);
        // Tested ahead of the offer key below, so that this type gets the extra check on its
        // price.
        if (Is<Ptr<const QuilloryOfferInfo>>(reference)) {
            from(_config.Offers);
            // Only the purchase for a game currency names this type, and an offer for real money has no such price.
            _isMalformed |= reference.As<Ptr<const QuilloryOfferInfo>>()->InAppProduct != nullptr;
            return;
        }
        if (key == &TypeOf<VantOfferId>()) return from(_config.Offers);
        if (key == &TypeOf<VantOfferGroupId>()) return from(_config.OfferGroups);
        // Both libraries are keyed by EventId, so the type of the row has to tell them apart.
        if (Is<Ptr<const BoardEventInfo>>(reference)) return from(_config.BoardEvents);
        if (Is<Ptr<const ShopEventInfo>>(reference)) return from(_config.ShopEvents);
        throw NotImplementedException("The dealer knows no rows for " + reference.Type().Name);
    }

    void FillId(ValueRef id) {
        if (WantsNonsense()) return _dice.OneIn(2) ? id.SetText("Unknown") : id.Reset();

        // Fills the id if it has this library's key type, and says whether it did. The chain below
        // stops at the first match, so of libraries that shared a key type only the first would be
        // drawn from.
        const auto from = [&](const auto& library) {
            using Key = decltype(_dice.Pick(library.Keys()));
            if (Is<Key>(id)) id.As<Key>() = _dice.Pick(library.Keys());
            return Is<Key>(id);
        };
        if (Is<MergeBoardId>(id)) {
            id.As<MergeBoardId>() = AnyBoardId();
        } else if (Is<VantActivableKindId>(id)) {
            id.SetText(BoardEventInfo::KindId);
        } else if (Is<EventId>(id)) {
            id.As<EventId>() = _dice.OneIn(2) ? AnyBoardEvent() : _dice.Pick(_config.ShopEvents.Keys());
        } else if (!(from(_config.EventTasks) || from(_config.EventOffers) || from(_config.EventCurrencies) ||
                     from(_config.GarageCleanupEvents) || from(_config.Decorations) || from(_config.MergeChains) ||
                     from(_config.StoryElements) || from(_config.InAppProducts) || from(_config.Offers) ||
                     from(_config.OfferGroups))) {
            // An id type without a library gets free text, which does not count as nonsense.
            id.SetText(AnyText());
        }
    }

    int64_t AnyEnumerator(ValueView value) {
        // These three are drawn from what the config or the shop holds, not from all the values
        // that the enum declares.
        if (Is<ItemType>(value)) return static_cast<int64_t>(_dice.Pick(_config.Items.Keys()));
        if (Is<HotspotId>(value)) return static_cast<int64_t>(_dice.Pick(_config.HotspotDefinitions.Keys()));
        if (Is<ShopItemId>(value)) return static_cast<int64_t>(_dice.Pick(_player.StoreStatus->GetCurrentShopItems()));
        return _dice.Pick(value.Type().Enum->Entries()).Value;
    }

    int32_t AnyNumber(std::string_view name) {
        using Limits = std::numeric_limits<int32_t>;
        // The member's name decides the range: amounts go from 0 to 99, new player levels from 1
        // to 20 and the rest from 0 to 5. A renamed member falls back to the last.
        const bool isAmount = name == "Amount" || name == "Points";
        // Each level of an event that a developer skips to is paid one by one, so those numbers stay small.
        if (WantsNonsense()) {
            return isAmount || name == "TargetLevel" ? -_dice.Below(100)
                                                     : _dice.Pick({-1, Limits::min(), Limits::max()});
        }
        if (name == "NewPlayerLevel") return 1 + _dice.Below(20);
        return _dice.Below(isAmount ? 100 : FewValues);
    }

    std::string AnyText() { return "Text" + std::to_string(_dice.Below(FewValues)); }
    EventId AnyBoardEvent() { return _dice.Pick(_config.BoardEvents.Keys()); }

    // One in eight names a timed board, which need not be the one in view.
    MergeBoardId AnyBoardId() {
        return _dice.OneIn(8) ? _dice.Pick(_config.TimedMergeBoards.Keys()) : BoardIdInView(_player);
    }

    Coordinate AnyCell() {
        const BoardSize size = BoardInView(_player).BoardDimensions();
        // On a board of 7 by 9, {7, 0} and {0, 9} are the first cells past the edges.
        if (WantsNonsense())
            return _dice.Pick<Coordinate>({{-1, 1}, {size.Width, 0}, {0, size.Height}, {1 << 30, 1 << 30}});

        // On a board 7 wide, index 17 gives {3, 2}, as 17 = 2 * 7 + 3. Indices below width times
        // height reach every cell and none outside.
        const int32_t index = _dice.Below(size.Width * size.Height);
        return {index % size.Width, index / size.Width};
    }

    VantDuration AnyDuration() { return VantDuration::FromMinutes(WantsNonsense() ? -1 : _dice.Below(120)); }

    VantGuid AnyMailId() {
        const Shared<PlayerMailItem> mail = _dice.Pick(_player.MailInbox);
        // About one in four ids is new and belongs to no mail in the inbox, as does the id for a
        // null pick. Neither is marked as malformed.
        return mail && !_dice.OneIn(4) ? mail->Id() : VantGuid::New();
    }

    RewardList AnyRewards() {
        constexpr CurrencySource Source = CurrencySource::SupportGivenReward;
        switch (_dice.Below(4)) {
            case 0: return {MakeShared<RewardDiamonds>(10, Source)};
            case 1: return {MakeShared<RewardEnergy>(30, Source), MakeShared<RewardExperience>(20, Source)};
            // More than the player has, so that paying it off changes it.
            case 2: return {MakeShared<NegativeReward>(Currencies::Coins, 1'000'000)};
            default: return {};
        }
    }

    Shared<const VantInGameMail> AnyMail() {
        if (WantsNonsense()) return nullptr;
        return MakeShared<QuilloryInGameMail>("Topic", "Content", AnyRewards(), /*endDay=*/0);
    }

    Shared<const SurveyInGameMail> AnySurveyMail() {
        const auto mail = MakeShared<SurveyInGameMail>();
        mail->SurveyId = _dice.Below(FewValues);
        mail->PromisedReward = AnyRewards();
        return mail;
    }

    Shared<const SocialMediaRewardBase> AnySocialReward() {
        const std::vector<CurrencyAmountPair> coins{{Currencies::Coins, 5}};
        return MakeShared<SocialMediaFacebookReward>(SocialMediaRewardDefinition(
            SocialMediaPlatform::Facebook, AnyText(), "comment", nullptr, nullptr, "", {}, coins));
    }

    // The player's own garage, written with the player's logic version, or three bytes in place of
    // a written board.
    VantSerialized<MergeBoard> StoredGarage() {
        if (WantsNonsense()) return {std::vector<uint8_t>{1, 2, 3}, VantSerializationFlags::IncludeAll};
        return {*_player.GarageMergeBoard, VantSerializationFlags::IncludeAll, _player.LogicVersion};
    }

    // Held by reference, so the dealer must not outlive the player or the dice.
    const PlayerModel& _player;
    const SharedGameConfig& _config;
    Dice& _dice;
    bool _isMalformed = false;
};

} // namespace

std::vector<const TypeInfo*> AllActionKinds() {
    std::vector<const TypeInfo*> kinds;
    for (const ModelActionSpec& spec : ModelActionRepository::Instance().SpecFromCode.Values())
        kinds.push_back(spec.Type);

    // Sorting by type code gives each kind the same position in the list, however the repository
    // orders its values.
    const auto codeOf = [](const TypeInfo* kind) {
        return ModelActionRepository::Instance().SpecFromType.At(kind).TypeCode;
    };
    std::ranges::sort(kinds, {}, codeOf);
    return kinds;
}

DealtAction DealAction(const TypeInfo& kind, const PlayerModel& player, Dice& dice) {
    return Dealer(player, dice).Deal(kind);
}

// Falls back to the garage when the active board is missing or has no valid cell at
// Coordinate::Zero, so that AnyCell has a board to pick from.
MergeBoardId BoardIdInView(const PlayerModel& player) {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(player.ActiveMergeBoardId);
    return board && board->IsValid(Coordinate::Zero) ? player.ActiveMergeBoardId : MergeBoardId::Garage;
}

// Dereferences without a test, so the player must have a garage board to fall back on.
const MergeBoard& BoardInView(const PlayerModel& player) {
    return *player.TryGetMergeBoard(BoardIdInView(player));
}

} // namespace GameLogic
