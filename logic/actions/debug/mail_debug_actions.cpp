/*
 * Puts test mails into the player's inbox. Two of the actions describe their mails as TestMail
 * values and pass them to Deliver, which builds the mail, gives it a time and an id and adds it.
 * The survey action brings a finished mail along and adds a deep copy of it instead. Without
 * commit they return Success at once and build nothing.
 */
#include "logic/actions/debug/mail_debug_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialized.h"

namespace GameLogic {
namespace {

// Marks the coins, decorations and items granted by these mails as coming from the debug menu.
constexpr CurrencySource Source = CurrencySource::DebugMenu;

// Adjacent literals join into one string, and the blank lines come only from the \n\n in them. A
// longer text that shows how the inbox handles several paragraphs.
constexpr std::string_view GrandmothersLetter =
    "My dear,\n\n"
    "I saw the light in the garage long after midnight again. The house has waited forty years for you, and it can "
    "wait until you have slept.\n\n"
    "The roses by the east wall have come back since you cleared the brambles. Your grandfather always said that they "
    "were only sulking.\n\n"
    "I have left a pie on the doorstep. Eat it while it is warm, and do not let the dog persuade you that it is "
    "his.\n\n"
    "With love,\nGrandma";

// A mail before it is built. The texts are views and do not own their characters, so they must
// outlive the delivery; string literals do.
struct TestMail {
    std::string_view Topic;
    std::string_view Content;
    RewardList Attachments;
    // Handed to the mail's constructor as it is. Mails that do not name a day pass 0.
    int64_t EndDay = 0;
};

/// The inbox is checksummed, so the mail's id and time come from nothing that differs in a replay.
void Deliver(const TestMail& text, PlayerModel& player, int32_t actionId, uint32_t index) {
    const auto mail = MakeShared<QuilloryInGameMail>(text.Topic, text.Content, text.Attachments, text.EndDay);
    // An item that the config lacks arrives as a null reward. It is dropped here, and the mail
    // still goes out with the rewards that are left, or with none.
    std::erase(*mail->Attachments, nullptr);
    mail->CreatedAt = player.CurrentTime();
    // CreatedAt has to be set first, since the id is made from it. The action's id fills the upper
    // 32 bits and the index the lower ones: action 7, mail 2 gives 7 * 4294967296 + 2 =
    // 30064771074. Mails of one action share their time and differ by index. The cast to uint32_t
    // keeps a negative id from spreading its sign over the upper bits.
    mail->Id = VantGuid::FromTimeAndValue(mail->CreatedAt, uint64_t{static_cast<uint32_t>(actionId)} << 32 | index);
    player.AddMailToInbox(mail);
}

} // namespace

VANT_CLASS(AddDebugPlayerMails, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddDebugPlayerMails),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult AddDebugPlayerMails::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // Builds an item reward for the garage board, or null if the config has no definition for the
    // type. The definition is dereferenced for the reward, so the check has to come first.
    const auto item = [&](ItemType type, int32_t amount) -> Shared<const PlayerReward> {
        const ItemDefinition* definition = player.Config().LookupItem(type);
        if (!definition) return nullptr;
        return MakeShared<RewardItem>(MergeBoardId::Garage, *definition, amount, /*fromSupport=*/false, Source);
    };
    const auto decoration = DecorationId::FromString("Halloween2021_Decoration_14");
    const std::vector<TestMail> mails = {
        {"Currency reward", "For a good player", {MakeShared<RewardCoins>(100, Source)}},
        {"Decoration reward", "For a decorated player", {MakeShared<RewardDecoration>(decoration, Source)}},
        {"Item reward", "For a decent looking players", {item(ItemType::GardenGloves_03, 3)}},
        {"Duo item reward",
         "For a 'meh' looking players",
         {item(ItemType::Cleaning_01, 12), item(ItemType::Cleaning_02, 4)}},
        {"Trio item reward",
         "For a better and good looking players",
         {item(ItemType::Tools_01, 1), item(ItemType::Tools_02, 2), item(ItemType::Tools_03, 3)}},
        {"A little note", GrandmothersLetter, {item(ItemType::Pie_01, 1)}},
        {"Winner", "Chicken dinner and nice wine", {}},
        {"Old news", "Will be deleted before player sees this", {}, 4},
        {"Expires in future",
         "Will expire in future, so you can wait for it to expire or use delete button in previous menu to delete it",
         {},
         1200},
    };
    // The position in the list becomes part of the mail's id, so reordering the entries changes
    // which mail gets which id.
    for (uint32_t index = 0; index < mails.size(); ++index) Deliver(mails[index], player, Id, index);
    return ActionResult::Success;
}

VANT_CLASS(AddDebugRemoveResources, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddDebugRemoveResources),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult AddDebugRemoveResources::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // Given as a positive number; the NegativeReward type is what makes it a deduction.
    constexpr int64_t Penalty = 100;
    // A single mail, so index 0 is enough. The action's id in the upper half sets it apart from
    // the first mail of another action at the same time.
    Deliver({"Resources removed",
             "Support has taken back some coins",
             {MakeShared<NegativeReward>(Currencies::Coins, Penalty)}},
            player, Id, 0);
    return ActionResult::Success;
}

VANT_CLASS(AddSurveyMailAction, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddSurveyMailAction),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, SurveyMessage));

// A missing message counts as success and leaves the inbox as it was. The mail keeps the content
// it came with, as Deliver is not involved.
VantActionResult AddSurveyMailAction::Execute(PlayerModel& player, bool commit) const {
    if (!commit || !SurveyMessage) return ActionResult::Success;

    // A copy down to the rewards, because this action runs twice and a penalty changes as it is paid off.
    const VantSerialized<VantInGameMail> bytes(*SurveyMessage, VantSerializationFlags::IncludeAll, nullptr);
    // Deserializing builds new objects, so the inbox shares nothing with the action's const
    // message. The player's resolver is passed so that references to config data can be resolved
    // again.
    player.AddMailToInbox(bytes.Deserialize(player.GetDataResolver(), nullptr));
    return ActionResult::Success;
}

} // namespace GameLogic
