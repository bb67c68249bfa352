/*
 * Maps the fields of login events and player statistics to numbered members.
 */
#include "sdk/model/player/player_account.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(PlayerLoginEvent, "Vantor.Core.Player",
    Member(1, Timestamp),
    Member(2, DeviceId),
    Member(3, DeviceModel),
    Member(4, ClientVersion),
    Member(5, Location),
    Member(7, AuthenticationKey),
    Member(6, IpAddress),
    Member(100, ClientPlatform));

// A reserved range stops before its second number, so these cover tags 1 to 4 and 6 to 99, and 5
// lies outside both.
VANT_ABSTRACT(PlayerStatisticsBase, "Vantor.Core.Player",
    ReservedMembers(1, 5), ReservedMembers(6, 100),
    Member(1, CreatedAt),
    Member(2, LastLoginAt),
    Member(3, TotalLogins),
    Member(4, TotalDesyncs),
    Member(6, InitialClientVersion),
    Member(7, LastClientVersion));

VANT_CLASS(PlayerStatisticsCore, "Vantor.Core.Player",
    Base(PlayerStatisticsBase), TypeCode(1));

} // namespace Vantor
