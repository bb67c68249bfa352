/*
 * Turns a mail's sending time and last day into what the rows show: a short date and the time
 * left.
 */
#include "client/tasks_inbox/inbox/inbox_item.h"

#include <QDateTime>

#include "client/ui/texts/loc_man.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"

namespace Client::InboxTexts {

QString SentDate(const GameLogic::IMailMessage& mail) {
    const QDateTime sent = QDateTime::fromMSecsSinceEpoch(mail.SentAt().MillisecondsSinceEpoch);
    // In the game's language, which need not be the device's.
    return LocMan::CurrentLocale().toString(sent.toLocalTime().date(), QLocale::ShortFormat);
}

Vantor::VantDuration UntilLocalDay(const GameLogic::PlayerModel& player, int64_t endDay) {
    const Vantor::VantTime start =
        GameLogic::PlayerLocalCalendar::GetTimeOfLocalDayStart(player.CurrentLocalTime().UtcOffset, endDay);
    // With the day starting at 10:00 UTC, a call at 09:00 gives one hour; at 11:00 the difference
    // is minus one hour and becomes zero.
    return std::max(start - player.CurrentTime(), Vantor::VantDuration::Zero);
}

} // namespace Client::InboxTexts
