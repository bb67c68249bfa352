#include "sdk/model/segments/playerbase_subset.h"

#include "sdk/config/cells/config_lexer.h"
#include "sdk/core/exceptions.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

constexpr uint32_t GoldenRatioPrime = 0x9E3779B1;
constexpr uint32_t MixingMultiplier = 0x5BD1E995;

constexpr uint32_t Mix(uint32_t hash) {
    return (hash ^ (hash >> 16)) * MixingMultiplier;
}

void RequireSubsets(int32_t numSubsets) {
    if (numSubsets < 1) throw ArgumentOutOfRangeException("Must have at least 1 playerbase subset", "numSubsets");
}

} // namespace

VANT_CLASS(PlayerPropertyPlayerbaseSubsetNumber, "Vantor.Core.Player",
    Base(TypedPlayerPropertyId<int32_t>), TypeCode(100),
    Member(1, NumSubsets),
    Member(2, Modifier));

PlayerPropertyPlayerbaseSubsetNumber::PlayerPropertyPlayerbaseSubsetNumber(int32_t numSubsets, uint32_t modifier)
    : NumSubsets(numSubsets), Modifier(modifier) {
    RequireSubsets(numSubsets);
}

int32_t PlayerPropertyPlayerbaseSubsetNumber::GetSubsetNumberForPlayerId(EntityId playerId) const {
    // A count that was read from the wire has not been through the constructor.
    RequireSubsets(NumSubsets);

    // The server deals players by the same hash, so it must not gain the final shift that such hashes usually have.
    const auto folded = static_cast<uint32_t>((playerId.Value() >> 32) ^ playerId.Value());
    const uint32_t hash = Mix(Mix((folded * GoldenRatioPrime) ^ Modifier));
    return static_cast<int32_t>(hash % static_cast<uint32_t>(NumSubsets)) + 1;
}

int32_t PlayerPropertyPlayerbaseSubsetNumber::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return GetSubsetNumberForPlayerId(player.GetPlayerId());
}

std::string PlayerPropertyPlayerbaseSubsetNumber::DisplayName() const {
    return Format("Playerbase subset number out of total {0} (with hash modifier {1})", NumSubsets, Modifier);
}

Owned<PlayerPropertyId> TryParseCorePlayerPropertyId(ConfigLexer& lexer) {
    if (lexer.GetTokenString(lexer.CurrentToken()) != "PlayerbaseSubset") return nullptr;
    lexer.Advance();

    lexer.ParseToken(TokenType::ForwardSlash);
    const int32_t numSubsets = lexer.ParseIntegerLiteral();
    const int32_t modifier = lexer.TryParseToken(TokenType::ForwardSlash) ? lexer.ParseIntegerLiteral() : 0;
    if (modifier < 0) {
        throw ParseError(Format("In PlayerbaseSubset/{0}/{1} : modifier cannot be negative", numSubsets, modifier));
    }
    return MakeOwned<PlayerPropertyPlayerbaseSubsetNumber>(numSubsets, static_cast<uint32_t>(modifier));
}

} // namespace Vantor
