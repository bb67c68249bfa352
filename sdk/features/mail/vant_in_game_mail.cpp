/*
 * Gives new mail contents their id and creation time.
 */
#include "sdk/features/mail/vant_in_game_mail.h"

#include "sdk/core/time/date_time.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(VantInGameMail, "Vantor.Core.InGameMail",
    Member(200, Id),
    Member(101, CreatedAt));

// Delegates so that the clock is read once, and the id and `CreatedAt` come from the same instant.
VantInGameMail::VantInGameMail() : VantInGameMail(VantTime::Now()) {}

VantInGameMail::VantInGameMail(VantTime createdAt)
    : Id(VantGuid::NewWithTime(createdAt.ToDateTime())), CreatedAt(createdAt) {}

} // namespace Vantor
