#include "logic/actions/board/buy_actions.h"
#include "logic/actions/board/drag_actions.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using Bytes = std::vector<uint8_t>;

class ActionWireForm : public LogicTest {
protected:
    static Bytes Write(const PlayerActionBase& action) {
        return VantSerialization::SerializeTagged<PlayerActionBase>(action, VantSerializationFlags::IncludeAll);
    }
};

TEST_F(ActionWireForm, AnActionIsItsCodeItsMembersAndThenItsId) {
    TryMasterFunctionsBuyEnergy action;
    action.MergeBoardId = MergeBoardId::FromString("A");
    action.Id = 3;

    // clang-format off
    const Bytes expected{14, 0xc8, 0xaa, 0x01, // type code 10916
                         12, 2, 2, 'A',        // tag 1
                         2, 4, 14,             // tag 2: the default item, 7
                         2, 0xc8, 0x01, 6,     // tag 100
                         17};
    // clang-format on
    EXPECT_EQ(Write(action), expected);
}

TEST_F(ActionWireForm, TheReturnListStaysWithTheClient) {
    const TryMergeBoardMerge plain(MergeBoardId::Garage, {1, 2}, {3, 4});
    const TryMergeBoardMerge withList(MergeBoardId::Garage, {1, 2}, {3, 4}, MakeReturnList<MergeBoardAct>());
    EXPECT_EQ(Write(withList), Write(plain));

    const Owned<PlayerAction> read = VantSerialization::DeserializeTagged<PlayerAction>(Write(plain));
    const auto& merge = Cast<TryMergeBoardMerge>(*read);
    EXPECT_EQ(merge.MergeBoardId, MergeBoardId::Garage);
    EXPECT_EQ(merge.FromPosition, (Coordinate{1, 2}));
    EXPECT_EQ(merge.ToPosition, (Coordinate{3, 4}));
}

} // namespace
} // namespace GameLogic
