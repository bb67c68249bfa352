// How the analytics know a player, and what the player has agreed to.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_ENUM(TOSAcceptance, NotShownYet = 0, AcceptedVersion1 = 1, AcceptedVersion2 = 2);

class PlayerIdentity {
    VANT_DECLARE_FRIEND(PlayerIdentity);

public:
    /// A blank to read into.
    PlayerIdentity() = default;
    explicit PlayerIdentity(std::string associationIdentifier)
        : _associationIdentifier(std::move(associationIdentifier)) {}

    /// 32 hexadecimal digits from the platform's randomness, which a replay cannot repeat.
    static std::string GenerateAssociationIdentifier();
    const std::string& GetAssociationIdentifier() const { return _associationIdentifier.OrEmpty(); }
    void SetAssociationIdentifier(Nullable<std::string> identifier) { _associationIdentifier = std::move(identifier); }
    void ForceNewAssociationIdForPlayer() { _associationIdentifier = GenerateAssociationIdentifier(); }
    /// 0, 1 or 2, for tests that split the players in three.
    int32_t GetAssociationIdHashCodeMod() const;

    bool HasOptedOutFromSendingAnalytics() const { return _hasDisabledAnalytics; }

    TOSAcceptance GetTOSAcceptance() const { return _tosAcceptance; }
    void SetTOSAcceptance(TOSAcceptance acceptance, VantTime acceptanceTime);

private:
    Nullable<std::string> _associationIdentifier;
    bool _hasDisabledAnalytics = false;
    TOSAcceptance _tosAcceptance = TOSAcceptance::NotShownYet;
    VantTime _tosAcceptanceTime;
};

} // namespace GameLogic
