// Lets a game put its own type of item into the inbox.
#pragma once

#include "sdk/core/integration_registry.h"
#include "sdk/features/mail/player_mail_item.h"

namespace Vantor {

class InGameMailIntegration : public IVantIntegrationSingleton<InGameMailIntegration> {
public:
    static constexpr std::string_view IntegrationName = "InGameMailIntegration";

    virtual Shared<PlayerMailItem> MakePlayerMailItem(Shared<const VantInGameMail> contents, VantTime sentAt) const {
        return MakeShared<DefaultPlayerMailItem>(std::move(contents), sentAt);
    }
};

} // namespace Vantor
