#include "logic/player/player_identity.h"

#include <array>
#include <cstdlib>

#include "sdk/core/random/entropy_source.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

constexpr int32_t NumAssociationGroups = 3;

/// The server sorts players into the same groups, so this must never change. It hashes the even and the odd UTF-16
/// units apart.
int32_t StableTextHash(std::string_view text) {
    constexpr uint32_t Seed = 5381;
    constexpr uint32_t Step = 33;
    constexpr uint32_t Mix = 1566083941;

    const std::u16string units = ToUtf16(text);
    std::array<uint32_t, 2> lanes = {Seed, Seed};
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * Step) ^ units[i];
    return static_cast<int32_t>(lanes[0] + lanes[1] * Mix);
}

} // namespace

VANT_CLASS(PlayerIdentity, "GameLogic.Player",
    Member(2, _associationIdentifier, Named("associationIdentifier")),
    Member(3, _hasDisabledAnalytics, Named("hasDisabledAnalytics")),
    Member(4, _tosAcceptance, Named("tosAcceptance")),
    Member(5, _tosAcceptanceTime, Named("tosAcceptanceTime")));

std::string PlayerIdentity::GenerateAssociationIdentifier() {
    // A random GUID has the digit 4 for its version, and the bits 10 for its variant.
    const uint64_t high = (EntropySource::Current().NextUInt64() & ~uint64_t{0xF000}) | 0x4000;
    const uint64_t low = (EntropySource::Current().NextUInt64() >> 2) | (uint64_t{1} << 63);
    return Format("{0:x16}{1:x16}", high, low);
}

int32_t PlayerIdentity::GetAssociationIdHashCodeMod() const {
    return std::abs(StableTextHash(GetAssociationIdentifier()) % NumAssociationGroups);
}

void PlayerIdentity::SetTOSAcceptance(TOSAcceptance acceptance, VantTime acceptanceTime) {
    _tosAcceptance = acceptance;
    _tosAcceptanceTime = acceptanceTime;
}

} // namespace GameLogic
