/*
 * Checks that the pointer wrappers and Nullable turn the misuse of a null or a wrong cast into an
 * exception, and that null stays distinct from an empty string.
 */
#include "sdk/core/pointers.h"

#include <gtest/gtest.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/nullable.h"

namespace Vantor {
namespace {

// The virtual destructor makes the type polymorphic, which a run-time checked cast to Knot and
// deletion through a Link owner both depend on.
struct Link {
    virtual ~Link() = default;
    Owned<Link> Next;
};
struct Knot : Link {};

TEST(CheckedPointers, FollowingNullThrows) {
    EXPECT_THROW(*Owned<Link>(), NullReferenceException);
    EXPECT_THROW(*Shared<Link>(Owned<Knot>()), NullReferenceException);
    EXPECT_THROW(*Ptr<Link>(), NullReferenceException);
    EXPECT_THROW(*Nullable<int>(), InvalidOperationException);

    const Link link;
    EXPECT_THROW(Cast<Knot>(link), InvalidCastException);
}

TEST(CheckedPointers, AnOwnerCanBeReplacedByWhatItOwns) {
    Owned<Link> head = MakeOwned<Link>();
    head->Next = MakeOwned<Knot>();
    // The source lives inside the object that this assignment destroys, so the new pointer has to
    // be taken out before the old Link is deleted.
    head = std::move(head->Next);
    EXPECT_TRUE(head.As<Knot>());
}

TEST(Nullable, NullDiffersFromEmpty) {
    const Nullable<std::string> null = nullptr;
    const Nullable<std::string> empty = "";
    EXPECT_FALSE(null == empty);
    EXPECT_FALSE(null == "");
    EXPECT_TRUE(empty == "");
    EXPECT_EQ(null.OrEmpty(), "");
}

} // namespace
} // namespace Vantor
