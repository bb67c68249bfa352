/*
 * Holds what a social media post earns and checks it on construction. The constructor moves its
 * arguments into the fields and then tests the fields: the event must be the one known kind, the
 * post id must not be empty and there must be at least one item or currency. A failed test throws.
 * The config key is later built from the post id alone.
 */
#include "logic/player/rewards/social_media_reward_definition.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(SocialMediaRewardDefinition, "GameLogic.Player.Rewards",
    Member(1, Type),
    Member(2, PostId),
    Member(3, Event),
    Member(4, TopicId),
    Member(5, MessageId),
    Member(6, ItemId),
    Member(7, Items),
    Member(8, Currencies));

SocialMediaRewardDefinition::SocialMediaRewardDefinition(SocialMediaPlatform type, std::string postId,
                                                         std::string event, Nullable<std::string> topicId,
                                                         Nullable<std::string> messageId, std::string_view itemId,
                                                         std::vector<ItemAmountPair> items,
                                                         std::vector<CurrencyAmountPair> currencies)
    : Type(type),
      PostId(std::move(postId)),
      Event(std::move(event)),
      TopicId(std::move(topicId)),
      MessageId(std::move(messageId)),
      Items(std::move(items)),
      Currencies(std::move(currencies)) {
    // The tests read the members, since the parameters have been moved from by now.
    if (Event != EventComment) throw ArgumentException(Format("Event Type Unknown: {0}.", Event));
    // With an empty post id, different rewards would share the key "1:".
    if (PostId->empty()) throw ArgumentException("Post Id is null.");
    // One of the two lists may be empty, but not both.
    if (Items->empty() && Currencies->empty()) {
        throw ArgumentException("There are no Items or Currencies set for Social Media Rewards? Check values.");
    }
    // The item id is optional; when it is empty, ItemId keeps its default.
    if (!itemId.empty()) ItemId = ParseEnum<ShopItemId>(itemId);
}

// A post id of 77 gives "1:77". Type plays no part, so equal post ids give equal keys even on
// different platforms.
SocialMediaRewardId SocialMediaRewardDefinition::ConfigKey() const {
    // The prefix is not the platform: saved players hold their claimed ids in this form.
    return SocialMediaRewardId::FromString("1:" + PostId.OrEmpty());
}

} // namespace GameLogic
