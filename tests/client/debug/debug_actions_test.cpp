/*
 * Checks the registry that turns a list of marked methods into sorted, labelled actions and runs
 * them, and the helpers that split names, filter by option and tint buttons. Most registry tests
 * build their own registry from a callback that fills the method list, so they leave the game's
 * shared one alone; the first test reads that shared one. An action that is not static runs on an
 * instance assigned beforehand for its declaring type, and a listener hears of the calls that
 * succeed.
 */
#include "client/debug/actions/debug_actions.h"

#include <gmock/gmock.h>

#include <QTimer>

#include "client/story/video/video_controller.h"
#include "sdk/core/exceptions.h"

namespace Client {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A marked method of QObject that counts its calls; QObject's `objectName` serves as a label property.
DebugMethod Counting(std::string name, DebugActionAttribute attribute, int& calls, bool isStatic = false) {
    // The counter is captured by reference and must outlive the registry that holds the method.
    // With QObject as the declaring type, a bare QObject will do as the instance.
    return {.Name = std::move(name),
            .Attribute = std::move(attribute),
            .DeclaringType = &QObject::staticMetaObject,
            .IsStatic = isStatic,
            .Call = [&calls](QObject*) { ++calls; }};
}

// Keeps the registry's own order, so that tests can check the sorting.
std::vector<std::string> Names(DebugActionRegistry& registry) {
    std::vector<std::string> names;
    for (const auto& [name, info] : registry.Actions()) names.push_back(name);
    return names;
}

TEST(DebugActionsTest, TheGameListsTheIntroFilmsTwoActionsUnderGeneral) {
    const std::pair<const char*, const char*> films[] = {{"DEBUG_PlayViaAddressable", "Play Intro (movie) Addressable"},
                                                         {"DEBUG_Play", "Play Intro (movie)"}};
    for (const auto& [name, label] : films) {
        const DebugMethodInfo* info = DebugActions::Registry().Find(name);
        ASSERT_TRUE(info) << name;
        // Labels must work without an instance, since the list can be shown before any object has
        // been assigned.
        EXPECT_EQ(info->labelFunc(nullptr), label);
        EXPECT_EQ(info->category, ActionCategory::General) << name;
        EXPECT_EQ(info->hotkey, 0) << name;
        EXPECT_EQ(info->option, InvokeOption::PlayModeRunning) << name;
        EXPECT_EQ(info->type, FunctionType::Neutral) << name;
        EXPECT_EQ(info->declaringType, &VideoController::staticMetaObject) << name;
    }
    // Of equal priority, they keep the order in which the video player lists them.
    const auto& actions = DebugActions::DebugActionsDict();
    // The films are expected at the very front, so an action of higher priority added to the
    // game's list would break these two lines. The size is asserted first because the indexing
    // below needs two entries.
    ASSERT_GE(actions.size(), 2u);
    EXPECT_EQ(actions[0].first, "DEBUG_PlayViaAddressable");
    EXPECT_EQ(actions[1].first, "DEBUG_Play");
    EXPECT_TRUE(DebugActions::Categories().contains(ActionCategory::General));
    // Listing actions assigns no instance; this holds as long as nothing in the same process has
    // assigned a video player that is still alive.
    EXPECT_EQ(DebugActions::GetInvoker(&VideoController::staticMetaObject), nullptr);
}

// The methods are added in the reverse of the expected order, so it must come from sorting: 5
// first, then the default priority of "Both", then -1. Combined categories are split into their
// flags and each is listed once, though Board occurs in two methods.
TEST(DebugActionsTest, ActionsComeByPriorityWithTheirCategoriesInOrderOfValue) {
    int calls = 0;
    DebugActionRegistry registry([&calls](DebugMethodList& methods) {
        methods.Add(Counting("Low", {.category = ActionCategory::Board, .priority = -1}, calls));
        methods.Add(Counting("Both", {.category = ActionCategory::None | ActionCategory::General}, calls));
        methods.Add(
            Counting("High", {.category = ActionCategory::Items | ActionCategory::Board, .priority = 5}, calls));
    });

    EXPECT_THAT(Names(registry), ElementsAre("High", "Both", "Low"));
    EXPECT_THAT(registry.Categories(), ElementsAre(ActionCategory::None, ActionCategory::General, ActionCategory::Board,
                                                   ActionCategory::Items));
    // None is a real flag and not zero, which is why it can be combined with General and appears
    // in the list above.
    EXPECT_EQ(static_cast<int32_t>(ActionCategory::None), 2);
}

// Names must be unique across the whole list: a different category or being static does not tell
// two methods apart. The first failure is kept and thrown again by each later use, so the callback
// runs once although the registry is used four times, and no action becomes callable.
TEST(DebugActionsTest, ADuplicateNameFailsTheRegistryForGood) {
    int calls = 0;
    int builds = 0;
    DebugActionRegistry registry([&](DebugMethodList& methods) {
        ++builds;
        methods.Add(Counting("Reset", {.category = ActionCategory::Board}, calls));
        methods.Add(Counting("Reset", {.category = ActionCategory::Model}, calls, true));
    });

    EXPECT_THROW(registry.Populate(), Vantor::ArgumentException);
    EXPECT_THROW((void)registry.Categories(), Vantor::ArgumentException);
    EXPECT_THROW(registry.Invoke("Reset"), Vantor::ArgumentException);
    try {
        registry.Populate();
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("same key has already been added. Key: Reset"));
    }
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(calls, 0);
}

// The attribute's text names a property whose value is put in brackets after the label. Without an
// instance, or when the property does not exist, the brackets are left out and no error is raised.
TEST(DebugActionsTest, TheLabelShowsThePropertyOnlyWhenItCanBeRead) {
    int calls = 0;
    DebugActionRegistry registry([&calls](DebugMethodList& methods) {
        methods.Add(Counting("ShowName", {.text = "objectName"}, calls));
        methods.Add(Counting("NoSuchProperty", {.name = "Named", .text = "noSuchProperty"}, calls));
        // Declared on QTimer because the label needs a bool property, which is written as "True"
        // and not as "true".
        methods.Add({.Name = "Repeat",
                     .Attribute = {.text = "singleShot"},
                     .DeclaringType = &QTimer::staticMetaObject,
                     .Call = [](QObject*) {}});
    });
    QObject instance;
    instance.setObjectName("lantern");
    QTimer timer;
    timer.setSingleShot(true);

    // The label starts from the method's name split into words, "ShowName" to "Show Name"; the
    // third case shows that an explicit name in the attribute takes its place.
    EXPECT_EQ(registry.Find("ShowName")->labelFunc(&instance), "Show Name (lantern)");
    EXPECT_EQ(registry.Find("ShowName")->labelFunc(nullptr), "Show Name");
    EXPECT_EQ(registry.Find("NoSuchProperty")->labelFunc(&instance), "Named");
    EXPECT_EQ(registry.Find("Repeat")->labelFunc(&timer), "Repeat (True)");
}

TEST(DebugActionsTest, InvokingNeedsAnInstanceUnlessTheMethodIsStatic) {
    int instanceCalls = 0;
    int staticCalls = 0;
    std::vector<std::pair<std::string, bool>> heard;
    DebugActionRegistry registry([&](DebugMethodList& methods) {
        methods.Add(Counting("OnInstance", {}, instanceCalls));
        methods.Add(Counting("OnClass", {}, staticCalls, true));
        // The body throws an error of another type than the one expected below, so the test can
        // tell a refused cast from a method that ran.
        methods.Add({.Name = "OnVideo", .DeclaringType = &VideoController::staticMetaObject, .Call = [](QObject*) {
                         throw std::logic_error("must not run");
                     }});
        methods.Add(
            {.Name = "Failing", .DeclaringType = &QObject::staticMetaObject, .IsStatic = true, .Call = [](QObject*) {
                 throw std::runtime_error("broken");
             }});
    });
    registry.SetListener([&heard](const std::string& name, bool flag) { heard.emplace_back(name, flag); });

    // Without an instance this call does nothing: it does not throw, and the listener is not told.
    // The static method needs none and runs.
    registry.Invoke("OnInstance", true);
    registry.Invoke("OnClass", true);
    EXPECT_EQ(instanceCalls, 0);
    EXPECT_EQ(staticCalls, 1);

    QObject instance;
    // The instance is filed under its class, and actions declared by that class find it from then
    // on.
    registry.AssignInvokeInstance(&instance);
    EXPECT_EQ(registry.GetInvoker(&QObject::staticMetaObject), &instance);
    registry.Invoke("OnInstance", false);
    EXPECT_EQ(instanceCalls, 1);

    // A QObject is not the video player that declares the method.
    EXPECT_THROW(registry.Find("OnVideo")->function(&instance, false), Vantor::InvalidCastException);
    // An exception from the action reaches the caller.
    EXPECT_THROW(registry.Invoke("Failing"), std::runtime_error);
    // Two entries for four calls of Invoke: the one without an instance and the one that threw are
    // not reported. The flag given to Invoke is passed on unchanged.
    EXPECT_THAT(heard, ElementsAre(Pair("OnClass", true), Pair("OnInstance", false)));
}

// The registry does not own its instances and must drop an entry when the object dies; otherwise
// the next Invoke would use a dangling pointer. The inner scope ends the object's life before the
// lookup.
TEST(DebugActionsTest, AnInstanceIsForgottenWhenItIsDestroyed) {
    DebugActionRegistry registry([](DebugMethodList&) {});
    {
        QObject first;
        registry.AssignInvokeInstance(&first);
    }
    EXPECT_EQ(registry.GetInvoker(&QObject::staticMetaObject), nullptr);
}

// A run of capitals stays together up to the one that begins a word, so "HUDToggle" splits before
// the T. An underscore is no place to split, outer spaces are trimmed, and the case of the letters
// is kept. The inputs are C strings so that null can be tried, which gives an empty text.
TEST(DebugActionsTest, CamelCaseIsSplitIntoWords) {
    const std::pair<const char*, std::string> cases[] = {
        {"DEBUG_PlayViaAddressable", "DEBUG_Play Via Addressable"},
        {"HUDToggle", "HUD Toggle"},
        {"AddCurrencyToWallet", "Add Currency To Wallet"},
        {"  skipTime  ", "skip Time"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(DebugActions::FromCamelCase(text), words) << (text ? text : "null");
}

// A combination that holds an unsupported bit is refused as a whole: 1 | 16 does not run. In
// ShowFunction the option matters only when the first argument is true and the last is false: with
// the first false even option 0 is listed, and with both true even Any is hidden.
TEST(DebugActionsTest, OptionsDecideWhatRunsAndWhatIsListed) {
    EXPECT_TRUE(DebugActions::AllowInvoke(InvokeOption::PlayModePause));
    EXPECT_TRUE(DebugActions::AllowInvoke(InvokeOption::Any));
    EXPECT_TRUE(DebugActions::AllowInvoke(InvokeOption::PlayModeRunning));
    EXPECT_FALSE(DebugActions::AllowInvoke(static_cast<InvokeOption>(1 | 16)));

    EXPECT_TRUE(DebugActions::ShowFunction(false, static_cast<InvokeOption>(0), true));
    EXPECT_FALSE(DebugActions::ShowFunction(true, InvokeOption::Any, true));
    EXPECT_TRUE(DebugActions::ShowFunction(true, InvokeOption::PlayModePause, false));
    EXPECT_FALSE(DebugActions::ShowFunction(true, static_cast<InvokeOption>(16), false));
}

TEST(DebugActionsTest, TintsSetHueSaturationAndValueOfTheirType) {
    // Grey has no saturation, so the hue and saturation found afterwards must come from the tint.
    // The alpha of 0.25 is there to show that transparency is kept.
    const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.25f);
    EXPECT_EQ(DebugActions::TintColor(grey, FunctionType::Neutral), grey);

    const struct {
        FunctionType type;
        float hue;
        float saturationAndValue;
    } cases[] = {{FunctionType::Positive, 0.33f, 0.9f},
                 {FunctionType::Negative, 0.95f, 0.8f},
                 {FunctionType::Warning, 0.15f, 0.95f},
                 {FunctionType::Volatile, 0.0f, 0.9f}};
    for (const auto& tint : cases) {
        const QColor tinted = DebugActions::TintColor(grey, tint.type);
        // The tolerance covers rounding, since QColor stores its channels as integers.
        EXPECT_NEAR(tinted.hsvHueF(), tint.hue, 0.002) << ToString(tint.type);
        EXPECT_NEAR(tinted.hsvSaturationF(), tint.saturationAndValue, 0.002) << ToString(tint.type);
        EXPECT_NEAR(tinted.valueF(), tint.saturationAndValue, 0.002) << ToString(tint.type);
        EXPECT_NEAR(tinted.alphaF(), 0.25, 0.002) << ToString(tint.type);
    }

    // The last argument names the parts to leave as they are. Blue keeps its hue of 240 / 360 =
    // 2/3 instead of taking the 0.33 of Positive.
    const QColor keptHue = DebugActions::TintColor(QColor::fromRgbF(0, 0, 1), FunctionType::Positive, {.hue = true});
    EXPECT_NEAR(keptHue.hsvHueF(), 2.0 / 3, 0.002);
    // A value outside the enum throws instead of passing for Neutral.
    EXPECT_THROW(DebugActions::TintColor(grey, static_cast<FunctionType>(5)), Vantor::ArgumentOutOfRangeException);
}

// Unlike TintColor, which would set each value to 0.8 for Negative, tinting a block replaces hue
// and saturation alone. White stays at value 1 and the disabled colour at 0.2 with alpha 0.5, so
// the button's states can still be told apart by brightness.
TEST(DebugActionsTest, AButtonsColoursKeepTheirBrightness) {
    const DebugColorBlock block{.normalColor = QColor::fromRgbF(1, 1, 1),
                                .highlightedColor = QColor::fromRgbF(0.6f, 0.6f, 0.6f),
                                .pressedColor = QColor::fromRgbF(0.3f, 0.3f, 0.3f),
                                .selectedColor = QColor::fromRgbF(0.9f, 0.9f, 0.9f),
                                .disabledColor = QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.5f)};
    const DebugColorBlock tinted = DebugActions::TintColorBlock(block, FunctionType::Negative);
    const auto pairs = {
        std::pair(block.normalColor, tinted.normalColor), std::pair(block.highlightedColor, tinted.highlightedColor),
        std::pair(block.pressedColor, tinted.pressedColor), std::pair(block.selectedColor, tinted.selectedColor),
        std::pair(block.disabledColor, tinted.disabledColor)};
    for (const auto& [before, after] : pairs) {
        EXPECT_NEAR(after.valueF(), before.valueF(), 0.002);
        EXPECT_NEAR(after.alphaF(), before.alphaF(), 0.002);
        EXPECT_NEAR(after.hsvHueF(), 0.95, 0.002);
        EXPECT_NEAR(after.hsvSaturationF(), 0.8, 0.002);
    }
}

} // namespace
} // namespace Client
