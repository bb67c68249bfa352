/*
 * Checks which object a singleton settles on when there is none, one or several. A Butler is made
 * on demand and the first one stays, whereas a Gardener is never made on demand and the newest
 * replaces the one before. Surplus objects are looked for after a Step, since they need not be
 * gone at once.
 */
#include "client/app/singleton.h"

#include "client/app/assets/assets_controller.h"
#include "engine/scene/scenes.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;

struct Butler : Singleton<Butler> {
    // Tells a component that took up its role from a late duplicate, which must never wake.
    void OnAwake() override { Woke = true; }
    bool Woke = false;
};

struct Gardener : SceneBoundSingleton<Gardener> {};

using SingletonTest = ViewTest;

TEST_F(SingletonTest, IsCreatedWhenNoActiveOneExistsAndAgainAfterItsDeath) {
    // A Butler on an invisible object does not count as active, so Instance makes another.
    AddComponent<Butler>(Make("Item { visible: false }"));
    Butler* first = Butler::Instance();
    EXPECT_EQ(NameOf(first), "(Singleton)Client.Butler");
    EXPECT_TRUE(first->Woke);
    EXPECT_EQ(Butler::Instance(), first);

    DestroyObject(first);
    Step();
    EXPECT_TRUE(Butler::Instance()->Woke);
    EXPECT_THAT(LogLines(), ElementsAre(StartsWith("[Singleton<Butler>] An instance is needed"), _));
}

TEST_F(SingletonTest, ExistingMakesNoneAndFindsOneThatCameAfterAMissUntilItsDeath) {
    EXPECT_FALSE(Butler::Existing());
    EXPECT_FALSE(FindInScene<Butler>(Search::All));

    auto* hidden = AddComponent<Butler>(Make("Item { visible: false }"));
    EXPECT_EQ(Butler::Existing(), hidden);
    DestroyObject(hidden);
    // A destroyed one is no longer given out, even before the frame ends.
    EXPECT_FALSE(Butler::Existing());
    Step();
    EXPECT_FALSE(Butler::Existing());

    Butler* made = Butler::Instance();
    EXPECT_EQ(Butler::Existing(), made);
    DestroyObject(made);
    Step();
    auto* successor = AddComponent<Butler>(CreateObject("successor"));
    Step();
    EXPECT_EQ(Butler::Existing(), successor);
    // One line for the whole test: only Instance made an object, Existing never did.
    EXPECT_THAT(LogLines(), ElementsAre(StartsWith("[Singleton<Butler>] An instance is needed")));
}

TEST_F(SingletonTest, EarlyDuplicatesLoseTheirComponentAndLateOnesTheirObject) {
    // All three exist before the first lookup, so "a" wins and the others lose just the component.
    // "late" comes after it and loses its whole object.
    for (const char* name : {"a", "b", "c"}) AddComponent<Butler>(CreateObject(name));
    EXPECT_EQ(Butler::Instance(), Find<Butler>("a"));
    EXPECT_THAT(LogWarnings(), ElementsAre(HasSubstr("but 3 were found")));

    EXPECT_FALSE(AddComponent<Butler>(CreateObject("late"))->Woke);
    Step();
    EXPECT_FALSE(GetComponent<Butler>(Find("b")));
    EXPECT_FALSE(FindObject("late"));
    EXPECT_EQ(Butler::Instance(), Find<Butler>("a"));
}

TEST_F(SingletonTest, APersistentOneOutlivesItsSceneAndItsLaterCopies) {
    AddAsset("Start.qml", R"(Item {
        Item { AssetsController { persistOnSceneLoad: true } }
        Item { objectName: 'music'; KeepOnlyOneInstance {} KeepAliveDuringSceneChanges {} }
        Item { objectName: 'note'; SelfDeletingObject {} } })");
    Scenes::Load("Start");
    const Engine::Ref first = AssetsController::Instance();
    const Engine::Ref music = Find("music");
    Scenes::Load("Start");
    Step();

    EXPECT_THAT(FindAllInScene<AssetsController>(), ElementsAre(first.Get()));
    EXPECT_EQ(Find("music"), music);
    // Nothing is left under the root: the second load's copies are gone, and the note has deleted
    // itself.
    EXPECT_EQ(ChildCount(Scenes::Root()), 0);
}

TEST_F(SingletonTest, ASceneBoundOneIsReplacedByANewcomer) {
    EXPECT_FALSE(Gardener::Instance());
    const Engine::Ref old = AddComponent<Gardener>(CreateObject("old"));
    auto* fresh = AddComponent<Gardener>(CreateObject("fresh"));
    Step();
    // A Ref turns false once its object is dead.
    EXPECT_FALSE(old);
    EXPECT_EQ(Gardener::Instance(), fresh);
    EXPECT_THAT(LogWarnings(),
                ElementsAre("Attempt to instantiate singletonInstance again [exiting=old][conflicting=fresh]"));

    DestroyObject(fresh);
    Step();
    EXPECT_FALSE(Gardener::Instance());
}

} // namespace
} // namespace Client
