// The story's table as stored players and the server know it: its rows in the order in which the director tries
// them, the seasonal rows behind them, and the completions that the director ends again at its start.
#include "client/story/director/director_event_groups.h"

#include <gmock/gmock.h>

#include "tests/support/sdk/captured_log.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Both ends are included, so Range(2006, 2020) gives fifteen ids and Range(5, 5) just one; a
// `last` below `first` gives an empty list. The counts in the delay check further down rest on
// this.
std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Appends the parts as they come, without sorting or dropping duplicates, so an id listed twice in
// an expectation stays twice and fails the comparison with a table that holds it once.
std::vector<int32_t> Joined(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The order is what is tested, not just the set: the ids don't rise steadily, as with 100005
// between 202 and 203, or 8 and 9 after 11. Sorting this list would break the comparison.
const std::vector<int32_t> OpeningRows{100014, 1,    2,      3,    4,   200, 201,    202, 100005, 203,    204,
                                       205,    206,  207,    208,  209, 210, 100006, 211, 212,    213,    214,
                                       215,    216,  100007, 217,  218, 219, 220,    400, 100012, 100013, 810,
                                       811,    1802, 1803,   1804, 6,   10,  11,     8,   9};
// Continues the list above without a gap: the tests join the two wherever they use them, so a
// row's place counts from the start of the opening rows. A row added to the table's constructor
// needs its id here or above, at the position where the table holds it.
const std::vector<int32_t> LaterRows{7,    401,  402,  406,  403,  404,  5,    405,  801,  802,  803,  808,  809,
                                     1001, 1002, 1200, 1201, 1400, 1401, 1402, 1600, 1601, 1602, 1801, 1800, 100009,
                                     2000, 2001, 2021, 2022, 2023, 2005, 2027, 2042, 2072, 2077, 2074, 2093};
// These ids follow the order of the calls in AddSeasonalRows, and within a block the order of its
// rows, which is not always rising: 2060 comes before 2057, and 2071 before 2070 and 2069. They
// are 88 in all, of which 66 are solo.
const std::vector<int32_t> SeasonalRows = Joined({Range(2006, 2020),
                                                  Range(2028, 2040),
                                                  {2060, 2057, 2058, 2059},
                                                  Range(2043, 2056),
                                                  {2067, 2068, 2071, 2070, 2069, 2066},
                                                  {2073},
                                                  Range(2062, 2065),
                                                  Range(2088, 2091),
                                                  Range(2078, 2087),
                                                  Range(2107, 2110),
                                                  Range(2094, 2106)});

// Keeps the table's own order of rows, which the expectations compare position by position. The
// ids become plain numbers so that they can be held against the lists above.
std::vector<int32_t> IdsOf(const DirectorEventGroups& table) {
    std::vector<int32_t> ids;
    for (const auto& [id, group] : table.Rows()) ids.push_back(static_cast<int32_t>(id));
    return ids;
}

// A newly built table has none of these rows, so a test that looks at a seasonal group has to call
// this first. The order of the calls is part of what SeasonalRows expects.
void AddSeasonalRows(DirectorEventGroups& table) {
    table.InitializeXMasDecorationGroups();
    table.InitializeValentineDecorationGroups();
    table.InitializeStPatrickDecorationGroups();
    table.InitializeSpringEventGroups();
    table.InitializeBonusItemGroups();
    table.InitializeSunquillDecorationGroups();
    table.InitializeFourthOfJulyDecorationGroups();
}

TEST(DirectorEventGroupsTest, HoldsItsRowsInTheOrderInWhichTheDirectorTriesThem) {
    DirectorEventGroups table;
    // Before any seasonal call the table must hold exactly these rows; a seasonal row added by the
    // constructor would already fail here.
    EXPECT_THAT(IdsOf(table), ElementsAreArray(Joined({OpeningRows, LaterRows})));

    // Called twice on purpose: the second round must neither add a row again nor move one, or the
    // list below would be longer or in another order.
    AddSeasonalRows(table);
    AddSeasonalRows(table);
    EXPECT_THAT(IdsOf(table), ElementsAreArray(Joined({OpeningRows, LaterRows, SeasonalRows})));
    // Some six ids with lists of their own; the removed and the one-off flags have no row.
    for (const DCGroupId id : {DCGroupId::Halloween2021InitialDialog, DCGroupId::XMas2021InitialDialog,
                               DCGroupId::CanSellItems, DCGroupId::TOSVersion1, DCGroupId::PoolHouseIntro})
        EXPECT_EQ(table.FindRow(id), nullptr) << ToString(id);
}

TEST(DirectorEventGroupsTest, OnlyTheFirstBootTheReviewTheCodexAndTheDecorationsAreSolo) {
    DirectorEventGroups table;
    AddSeasonalRows(table);
    std::vector<int32_t> solo;
    // The ids are gathered in table order, so the three solo rows from outside the seasons come
    // first and the seasonal blocks follow in the order of SeasonalRows.
    for (const auto& [id, group] : table.Rows())
        if (group->mustBeSolo) solo.push_back(static_cast<int32_t>(id));

    // The seasonal blocks left out here, such as 2057 to 2060 and 2062 to 2071, must not be solo:
    // the match is exact, so one extra solo row fails as surely as a missing one.
    EXPECT_THAT(solo, ElementsAreArray(Joined({{100014, 100009, 2074},
                                               Range(2006, 2020),
                                               Range(2028, 2040),
                                               Range(2043, 2056),
                                               {2073},
                                               Range(2078, 2087),
                                               Range(2094, 2106)})));
}

TEST(DirectorEventGroupsTest, TheGroupsWithMoreThanOneEventAndTheirWaits) {
    DirectorEventGroups table;
    // Pairs of a group's id and its number of events. The test for anything but one also catches a
    // group left with no events at all. The seasonal rows are not added here, so nothing is said
    // about them.
    std::vector<std::pair<int32_t, size_t>> longer;
    for (const auto& [id, group] : table.Rows())
        if (group->directorEvents.size() != 1)
            longer.emplace_back(static_cast<int32_t>(id), group->directorEvents.size());

    EXPECT_THAT(longer, ElementsAreArray(std::vector<std::pair<int32_t, size_t>>{{212, 2},
                                                                                 {6, 2},
                                                                                 {10, 2},
                                                                                 {11, 2},
                                                                                 {7, 2},
                                                                                 {5, 4},
                                                                                 {2001, 2},
                                                                                 {2005, 2},
                                                                                 {2027, 2},
                                                                                 {2042, 2},
                                                                                 {2072, 2},
                                                                                 {2077, 2}}));
    // Exact comparison is sound for these floats, since 0.5 and 0.75 have exact binary forms; a
    // wait such as 0.1f would have to be compared with another float, not with a double.
    EXPECT_EQ(table.FindRow(DCGroupId::TOSVersion2)->startDelay, 0.5f);
    EXPECT_EQ(table.FindRow(DCGroupId::RemoteNotifications)->startDelay, 0.5f);
    EXPECT_EQ(table.FindRow(DCGroupId::AskForReview1)->startDelay, 0.75f);
}

TEST(DirectorEventGroupsTest, TheSecondSawStepAsksItsEndEveryFrameSoThatItCannotStall) {
    DirectorEventGroups table;
    // This is the flag of the whole group, apart from the flag of the same name on single events:
    // group 215 has only the group's, while 212 has it on the group and on both its events.
    std::vector<int32_t> constantGroups;
    for (const auto& [id, group] : table.Rows())
        if (group->requiresConstantEndChecks) constantGroups.push_back(static_cast<int32_t>(id));
    // The log's step as well: its goal, done on the house view, ends it also when none of its events has run.
    EXPECT_THAT(constantGroups, ElementsAreArray({212, 215}));

    const DirectorEventGroup& saw = *table.FindRow(DCGroupId::GetSaw_03);
    // The end of the first event leaves the group open for the second, and the end of the second
    // closes it. With the flag set on the first, the group would be over before its second step.
    EXPECT_FALSE(saw.directorEvents[0].completionEndsWholeGroup);
    EXPECT_TRUE(saw.directorEvents[1].completionEndsWholeGroup);
}

// The flags of single events, row for row: most end their group, a few return or leave the end to their group, and
// the tutorial's watchers and counts ask their end every frame. The duster's lesson has a second, returning event that
// sends its hand on to another dusty item once its own is gone.
TEST(DirectorEventGroupsTest, TheEventsThatDoNotEndTheirGroupOrAskTheirEndEveryFrame) {
    DirectorEventGroups table;
    AddSeasonalRows(table);
    // Each entry is a group's id with the zero-based index of the event in it, so {5, 3} is the
    // fourth event of group 5. An event with several flags lands in several lists.
    std::vector<std::pair<int32_t, size_t>> notEnding, recurring, constant, delayed;
    for (const auto& [id, group] : table.Rows()) {
        for (size_t index = 0; index < group->directorEvents.size(); ++index) {
            const DirectorEvent& event = group->directorEvents[index];
            const std::pair<int32_t, size_t> at{static_cast<int32_t>(id), index};
            if (!event.completionEndsWholeGroup) notEnding.push_back(at);
            if (event.recurringEvent) recurring.push_back(at);
            if (event.requiresConstantEndChecks) constant.push_back(at);
            if (event.delayBeforeEventEnds != 0 || event.delayBeforeEventStarts != 0) delayed.push_back(at);
        }
    }
    using Events = std::vector<std::pair<int32_t, size_t>>;
    // In groups 10, 11, 7 and 5 each event is listed, as is the single event of 2093, so no
    // event's completion closes those groups. Group 6 lists just its second event: the first still
    // ends it.
    EXPECT_THAT(notEnding, ElementsAreArray(Events{{212, 0},
                                                   {6, 1},
                                                   {10, 0},
                                                   {10, 1},
                                                   {11, 0},
                                                   {11, 1},
                                                   {7, 0},
                                                   {7, 1},
                                                   {5, 0},
                                                   {5, 1},
                                                   {5, 2},
                                                   {5, 3},
                                                   {2001, 1},
                                                   {2005, 0},
                                                   {2027, 0},
                                                   {2042, 0},
                                                   {2072, 0},
                                                   {2077, 0},
                                                   {2093, 0}}));
    // Each of these also stands in the list above: an event that returns does not end its group.
    // The reverse does not hold, as {212, 0} and {2093, 0} show.
    EXPECT_THAT(recurring, ElementsAreArray(Events{
                               {6, 1}, {10, 1}, {11, 1}, {7, 0}, {7, 1}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {2001, 1}}));
    EXPECT_THAT(constant, ElementsAreArray(Events{{100005, 0},
                                                  {204, 0},
                                                  {100006, 0},
                                                  {211, 0},
                                                  {212, 0},
                                                  {212, 1},
                                                  {213, 0},
                                                  {214, 0},
                                                  {100007, 0},
                                                  {218, 0},
                                                  {219, 0}}));
    // Only the decorations wait, half a second after their scene, before they end.
    EXPECT_EQ(delayed.size(), 15u + 13u + 14u + 1u + 10u + 13u);
    // The count above fixes how many events wait, and this loop what they have in common: a solo
    // group, half a second at the end and nothing at the start.
    for (const auto& [id, index] : delayed) {
        const DirectorEvent& event = table.FindRow(static_cast<DCGroupId>(id))->directorEvents[index];
        EXPECT_TRUE(table.FindRow(static_cast<DCGroupId>(id))->mustBeSolo) << id;
        EXPECT_EQ(event.delayBeforeEventEnds, 0.5f) << id;
        EXPECT_EQ(event.delayBeforeEventStarts, 0.0f) << id;
    }
}

TEST(DirectorEventGroupsTest, StoredCompletionsEndTheirRowsAndTheResetStartsOver) {
    DirectorEventGroups table;
    AddSeasonalRows(table);
    // Has to exist before the completions are applied, so that their errors are captured.
    Vantor::CapturedLog log;
    // The seasonal id finds its row only because the seasonal rows were added above. TOSVersion1
    // has no row, yet as a removed group it is passed over without an error.
    table.EndGroupsCompletedEarlier(
        {DCGroupId::GrannysHouse, DCGroupId::TOSVersion1, DCGroupId::XMas2021Decoration05, DCGroupId::TOSVersion2});

    EXPECT_THAT(log.Errors(), IsEmpty());
    for (const DCGroupId id : {DCGroupId::GrannysHouse, DCGroupId::XMas2021Decoration05, DCGroupId::TOSVersion2})
        EXPECT_TRUE(table.IsGroupCompleted(id)) << ToString(id);
    EXPECT_FALSE(table.IsGroupCompleted(DCGroupId::GateOpen));
    // Asking about an id without a row answers false, even just after that id was handed in as
    // completed.
    EXPECT_FALSE(table.IsGroupCompleted(DCGroupId::TOSVersion1));

    // A stored id that is neither a row nor a removed group is named in the log, and the ids after it still end.
    table.EndGroupsCompletedEarlier({DCGroupId::XMas2021InitialDialog, DCGroupId::GateOpen});
    // The log still covers the first call too, so exactly one error here means that neither
    // GateOpen nor the earlier ids added one.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(
                                  "Trying to end group XMas2021InitialDialog but it cannot be found from groups "
                                  "definition!")));
    EXPECT_TRUE(table.IsGroupCompleted(DCGroupId::GateOpen));

    // Set by hand so that the reset meets a running event as well as completed groups.
    table.FindRow(DCGroupId::GateOpen)->directorEvents[0].state = DirectorEventState::Running;
    table.ResetAll();
    for (const auto& [id, group] : table.Rows()) {
        // The reset reaches each row, the seasonal ones included, and keeps the rows themselves:
        // both the group's state and that of its events go back.
        EXPECT_EQ(group->state, DirectorGroupState::NotStarted);
        for (const DirectorEvent& event : group->directorEvents) EXPECT_EQ(event.state, DirectorEventState::NotStarted);
    }
}

} // namespace
} // namespace Client
