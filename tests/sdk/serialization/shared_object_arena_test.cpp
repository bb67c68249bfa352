/*
 * Creates a thousand shared notes inside an arena scope and lets one outlive it. Destroying the
 * others must run their destructors, while the survivor must keep its own memory valid after the
 * scope has closed.
 */
#include "sdk/serialization/shared_object_arena.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/serialization/value_ref.h"
#include "tests/sdk/serialization/sample_types.h"

namespace Samples {
namespace {

TEST(SharedObjectArena, FreesEachObjectWithItsLastOwnerAndTheMemoryWithTheLastObject) {
    // Declared outside the scope, so that both outlast it.
    Shared<Note> survivor;
    std::weak_ptr<Note> first;
    {
        const SharedObjectArena::Scope scope;
        const SharedObjectArena* const arena = SharedObjectArena::Current();
        ASSERT_NE(arena, nullptr);
        {
            // A nested scope brings an arena of its own and restores the outer one when it ends.
            const SharedObjectArena::Scope inner;
            EXPECT_NE(SharedObjectArena::Current(), arena);
        }
        EXPECT_EQ(SharedObjectArena::Current(), arena);

        // Enough objects for several blocks, each holding memory of its own that only its destructor frees.
        std::vector<Shared<Note>> notes(1000);
        for (size_t index = 0; index < notes.size(); ++index) {
            // Emplace creates the note while the scope's arena is the current one.
            ValueRef::Of(notes[index]).Emplace();
            notes[index]->Text = std::string(100, static_cast<char>('a' + index % 26));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(notes[index].Get()) % alignof(std::max_align_t), 0);
        }
        // A weak pointer observes the first note without keeping it alive.
        first = notes.front().ToStd();
        survivor = notes.back();
    }
    EXPECT_EQ(SharedObjectArena::Current(), nullptr);
    EXPECT_TRUE(first.expired());
    // 999 % 26 is 11, so the last note holds a hundred times 'l'.
    EXPECT_EQ(*survivor->Text, std::string(100, 'a' + 999 % 26));
}

} // namespace
} // namespace Samples
