// The small pieces of the story's views: the pictures of each expression, the shade around a focus, and the even lines
// of a speaker's words.
#include <QQuickWindow>
#include <QScopeGuard>

#include "client/map/characters/speech_bubble_follower.h"
#include "client/map/characters/speech_bubble_manager.h"
#include "client/story/dialogue/dialogue_analytics.h"
#include "client/story/dialogue/dialogue_character_handler.h"
#include "client/story/dialogue/dialogue_tween_runners.h"
#include "client/story/dialogue/even_lines.h"
#include "client/story/tutorial/focus_shade.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/graphics/writing_language.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using GameLogic::DialogCharacterState;
using GameLogic::DialogCharacterType;

using StoryPiecesTest = ViewTest;

TEST_F(StoryPiecesTest, EachExpressionHasItsPlaceInACharactersList) {
    auto* handler = AddComponent<DialogueCharacterHandler>(Make("Item {}"));
    QStringList full;
    for (int index = 0; index < 14; ++index) full.append(QString("portrait#Kestin@%1").arg(index));
    handler->setProperty("kestinSprites", full);
    handler->setProperty("pelsaSprites", QStringList{"portrait#Pelsa@Default"});
    handler->setProperty("dogSprites", full);

    const struct {
        DialogCharacterType Character;
        DialogCharacterState State;
        std::optional<QString> Skin;
    } cases[] = {
        {DialogCharacterType::Kestin, DialogCharacterState::Worried, "4"},
        {DialogCharacterType::Kestin, DialogCharacterState::Frustrated, "1"},
        {DialogCharacterType::Kestin, DialogCharacterState::Default, "0"},
        {DialogCharacterType::Kestin, DialogCharacterState::NoChange, "0"},
        {DialogCharacterType::Kestin, DialogCharacterState::Talking, "13"},
        {DialogCharacterType::Dog, DialogCharacterState::Thinking, "3"},
        {DialogCharacterType::Pelsa, DialogCharacterState::Default, "Default"},
        // A list shorter than the expression's place, and characters without a list, give nothing.
        {DialogCharacterType::Pelsa, DialogCharacterState::Joyous, std::nullopt},
        {DialogCharacterType::Borrel, DialogCharacterState::Default, std::nullopt},
        {DialogCharacterType::None, DialogCharacterState::Default, std::nullopt},
    };
    for (const auto& [character, state, skin] : cases) {
        SCOPED_TRACE(ToString(character) + " " + ToString(state));
        const auto picture = handler->GetCharacterImage(character, state);
        ASSERT_EQ(picture.has_value(), skin.has_value());
        if (skin) EXPECT_EQ(picture->Skin, *skin);
    }
}

TEST_F(StoryPiecesTest, TheShadeFindsItsPartsByNameAndPutsItsWindowWhereItIsAsked) {
    QQuickItem* overlay = Make("FocusShadeOverlay {}");
    auto* shade = GetComponent<FocusShade>(overlay);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(FocusShade::FindChildByName(overlay, u"_UIMaskImage"), Find("_UIMaskImage"));
    EXPECT_EQ(FocusShade::FindChildByName(overlay, u"Nothing"), nullptr);

    shade->ShowAtPosition({300, 1500});
    EXPECT_TRUE(IsActive(Find("UIMask")));
    EXPECT_THAT(WorldPosition(Find("UIMask")), IsNear(300, 1500));
    EXPECT_EQ(Find("UIMasked")->property("color").value<QColor>(), shade->FocusColor());
    Screenshot("focus_shade");

    shade->Hide();
    EXPECT_FALSE(IsActive(Find("UIMask")));
}

} // namespace
} // namespace Client

namespace Client {
namespace {

class RecordingCollector final : public IAnalyticsCollector {
public:
    void RegisterEvent(const CommonAnalyticsEventData& event) override { Events.push_back(event); }
    void UpdateProperties(const std::vector<UserProperty>&) override {}

    std::vector<CommonAnalyticsEventData> Events;
};

TEST_F(StoryPiecesTest, AViewedLineIsReportedWithTheStartOfItsTextAndNothingIsForALineWithout) {
    RecordingCollector analytics;
    const auto line = GameLogic::DialogItemId::FromString("KestinAppearsFirstTime_1");
    DialoguesAnalyticsExtensions::DialogViewed(analytics, line, 2, 1, std::string(""), "Kestin", false,
                                               Vantor::VantDuration::FromMilliseconds(1500));
    DialoguesAnalyticsExtensions::DialogViewed(analytics, line, 2, 1, std::string("Dialog_KestinAppearsFirstTime_1"),
                                               "KestinAppearsFirstTime", true,
                                               Vantor::VantDuration::FromMilliseconds(1500));
    ASSERT_EQ(analytics.Events.size(), 1u);
    const CommonAnalyticsEventData& event = analytics.Events[0];
    EXPECT_EQ(event.EventType, AnalyticsEventType::DialogueView);
    EXPECT_EQ(event.EventName, "KestinAppearsFirstTime");
    const AnalyticsParameters expected{
        {"dialogue_id", std::string("KestinAppearsFirstTime_1")},
        {"duration", 1.5},
        {"snippet", std::string("Hello? I live next door. Nobody has swept those stairs since I w")},
        {"skipped", true},
        {"length", 2},
        {"progress", 1}};
    EXPECT_EQ(event.Parameters, expected);
}

/// How long each line of words drawn in the rectangle of the picture is, from its first dark pixel to its last; lines
/// are runs of rows with dark pixels.
std::vector<int> LineLengths(const QImage& picture, const QRect& rect) {
    std::vector<int> lengths;
    bool inLine = false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        int first = -1, last = -1;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (picture.pixelColor(x, y).lightness() > 100) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) lengths.push_back(0);
        inLine = true;
        lengths.back() = std::max(lengths.back(), last - first + 1);
    }
    return lengths;
}

// A bubble's words that wrap on three lines at its width come out even, where the last line held a word or two after
// a long first one, as "… Let / us make a saw in / the garage.": as many lines at the same size, in the same height.
TEST_F(StoryPiecesTest, ASpeakersWordsComeOutInEvenLines) {
    QQuickItem* bubble = Make(R"(
        Item {
            width: 1120; height: 200
            Rectangle { anchors.fill: parent; color: "white" }
            BodyText { objectName: "Wrapped"; x: 30; y: 30; width: 500; height: 140; alignment: Qt.AlignCenter; fontSize: 40; evenLines: false }
            BodyText {
                id: even; objectName: "Even"
                anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 280; top: parent.top; bottom: parent.bottom; margins: 30 }
                alignment: Qt.AlignCenter; fontSize: 40
            }
            EvenLines { label: even; room: 500 }
        }
    )");
    ASSERT_NE(bubble, nullptr);
    auto* wrapped = qobject_cast<Label*>(Find("Wrapped"));
    auto* even = qobject_cast<Label*>(Find("Even"));
    ASSERT_TRUE(wrapped && even);
    for (const char* words : {"A tree blocks the drive. Let us make a saw in the garage.",
                              "The stairs need gloves. The barrel in the garage has more.",
                              "Enough stars for the next level! Tap the star at the top.", "Two short lines here."}) {
        SCOPED_TRACE(words);
        wrapped->SetText(words);
        even->SetText(words);
        Step(2);
        EXPECT_EQ(even->ShownLineCount(), wrapped->ShownLineCount());
        EXPECT_NEAR(even->ShownPixelSize(), wrapped->ShownPixelSize(), 0.01 * wrapped->ShownPixelSize());
        EXPECT_EQ(even->height(), wrapped->height());
        EXPECT_LE(even->width(), 500);

        const QImage picture = Screenshot();
        const qreal toPixels = picture.width() / static_cast<qreal>(App().Window().width());
        const auto lengths = [&](QQuickItem* label) {
            const QRectF rect = label->mapRectToScene(label->boundingRect());
            return LineLengths(
                picture, QRectF(rect.topLeft() * toPixels, rect.size() * toPixels).toAlignedRect() & picture.rect());
        };
        const std::vector<int> before = lengths(wrapped), after = lengths(even);
        ASSERT_EQ(after.size(), before.size());
        if (after.size() < 2) continue;
        EXPECT_GE(*std::ranges::min_element(after), 0.6 * *std::ranges::max_element(after));
    }
}

/// The lines that a label draws, in the picture's pixels: the runs of rows where the picture with it differs from the
/// picture without it, each as wide as what differs in its rows.
std::vector<QRect> DrawnLines(const QImage& with, const QImage& without) {
    std::vector<QRect> lines;
    bool inLine = false;
    for (int y = 0; y < with.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) {
            inLine = false;
            continue;
        }
        const QRect row(first, y, last - first + 1, 1);
        if (inLine)
            lines.back() |= row;
        else
            lines.push_back(row);
        inLine = true;
    }
    return lines;
}

/// The language that words are in, of those that the views are shown in here, by their letters.
QLocale::Language LanguageOf(const QString& words) {
    for (const QChar c : words) {
        switch (c.script()) {
            case QChar::Script_Hangul: return QLocale::Korean;
            case QChar::Script_Hiragana:
            case QChar::Script_Katakana:
            case QChar::Script_Han: return QLocale::Japanese;
            case QChar::Script_Cyrillic: return QLocale::Russian;
            default: break;
        }
    }
    return QLocale::English;
}

// Each view of the story shows a speaker's words in even lines. Words that wrap into a short line at the view's room,
// or at the narrowest width that keeps their lines, keep as many lines at the same size, so that they take no more
// height, and stay within the room, and none of their lines is much shorter than the longest; Japanese and Korean,
// which break almost anywhere, keep their own rules of where a line may end.
TEST_F(StoryPiecesTest, EveryViewShowsASpeakersWordsInEvenLines) {
    struct View {
        const char* Qml;
        const char* Label;
        /// How wide the view lets the words be.
        std::function<qreal()> Room;
        std::function<void(const QString&)> Say;
    };
    const View bubble{"SpeechBubbles {} Item { objectName: \"Speaker\"; x: 540; y: 1200 }", "SpeechBubbleText",
                      [this] { return Find("SpeechBubbleText")->parentItem()->width() - 2 * 30; },
                      [this](const QString& words) {
                          SpeechBubbleManager::Singleton()
                              ->SetFollowingSpeechBubble(Find("Speaker"), "words")
                              ->UpdateTextShown(words);
                      }};
    const View banner{"CompactDialogView { anchors.fill: parent }", "CompactText",
                      [this] { return Find("CompactBanner")->width() - 258 - 122; },
                      [this](const QString& words) {
                          if (Find("CompactBanner")->scale() == 0)
                              Find("CompactDialog")
                                  ->findChild<CompactDialogTweenRunner*>()
                                  ->HandleManualEvent("SpeechBubbleAppearLeft", {});
                          Find<Label>("CompactText")->SetText(words);
                      }};
    const View full{"GenericDialogView { anchors.fill: parent }", "DialogueText",
                    [this] { return Find("DialogueTextBox")->width() - 2 * 56; },
                    [this](const QString& words) { Find<Label>("DialogueText")->SetText(words); }};
    // The narrator's lines over a film of the story, shown without one playing.
    const View film{"VideoLayer {}", "VideoSubtitle", [this] { return Find("VideoSubtitleCard")->width() - 2 * 56; },
                    [this](const QString& words) {
                        SetActive(Find("Video"), true);
                        Find<Label>("VideoSubtitle")->SetText(words);
                    }};
    // A wide window shows the screen as a tablet does, as wide as its shape lets it be.
    const QSize phone(540, 960), tablet(1280, 720);
    const QString tree = "A tree blocks the drive. Let us make a saw in the garage.";
    const QString stairs = "The stairs need gloves. The barrel in the garage has more.";
    const QString stars = "Enough stars for the next level! Tap the star at the top.";
    const QString key = "There it is, Olvyn. Vellmoor. I have not turned this key in thirty years.";
    const QString starsJa = "次のレベルに上がるスターがそろったよ！上のスターをタップしよう。";
    const QString treeJa = "木が私道をふさいでる。ガレージでノコギリを作ろう。";
    const QString starsKo = "다음 레벨로 오를 별이 모였어요! 위에 있는 별을 탭해요.";
    const QString keyKo = "저기란다, 올빈. 벨무어야. 이 열쇠를 돌리는 건 30년 만이구나.";
    // At the narrowest width that keeps three lines, set by the first, the words still wrapped "… / аллею. Сделаем пилу
    // / в гараже.".
    const QString treeRu = "Дерево перегородило аллею. Сделаем пилу в гараже.";
    const QString morningRu = "На следующее утро Кестин был у ворот раньше, чем проснулись птицы.";
    const struct {
        const char* Name;
        const View& In;
        QSize Window;
        std::vector<QString> Lines;
    } cases[] = {
        {"bubble", bubble, phone, {tree, stairs, stars, starsJa, treeRu}},
        {"banner on a phone", banner, phone, {starsJa, treeJa, starsKo}},
        {"banner on a tablet", banner, tablet, {key}},
        {"full view on a phone", full, phone, {tree, stairs, stars, treeJa, starsKo, keyKo}},
        {"full view on a tablet", full, tablet, {key}},
        {"film on a phone", film, phone, {morningRu}},
    };
    // Where a Japanese line may not start.
    const QString noStart = QStringLiteral("ぁぃぅぇぉっゃゅょァィゥェォッャュョー、。！？」』）…");
    const auto phoneShape = qScopeGuard([] {
        Screen::SetMatch(Screen::Match::Width);
        SetWritingLanguage(QLocale::English);
    });
    for (const auto& [name, view, window, lines] : cases) {
        ResizeWindow(window.width(), window.height());
        Screen::SetMatch(window.width() > window.height() ? Screen::Match::Height : Screen::Match::Width);
        QQuickItem* root =
            Make(QString(R"(Item { anchors.fill: parent; Rectangle { anchors.fill: parent; color: "white" } %1 })")
                     .arg(view.Qml));
        Step(2);
        for (const QString& words : lines) {
            SCOPED_TRACE(name + (": " + words.toStdString()));
            // In the faces that a player of the language sees.
            const QLocale::Language language = LanguageOf(words);
            const bool japanese = language == QLocale::Japanese;
            SetWritingLanguage(language);
            view.Say(words);
            Advance(1);
            auto* label = Find<Label>(view.Label);
            // The words may be as wide as the view's room, and no wider.
            EXPECT_EQ(root->findChild<EvenLines*>()->Room(), view.Room());
            const QImage with = Screenshot();
            label->setOpacity(0);
            const QImage without = Screenshot();

            // The same words wrapped of themselves at a width, where the label stands.
            struct Wrapped {
                std::vector<QRect> Drawn;
                int Count = 0;
                qreal Size = 0;
                QRect Pixels;
            };
            const bool centred = label->property("alignment").toInt() & Qt::AlignHCenter;
            const auto wrapAt = [&](qreal width) {
                auto* wrapped = qobject_cast<Label*>(Make("BodyText { evenLines: false }", label->parentItem()));
                for (const char* property : {"fontSize", "alignment"})
                    wrapped->setProperty(property, label->property(property));
                wrapped->setPosition({centred ? label->x() + (label->width() - width) / 2 : label->x(), label->y()});
                wrapped->setSize({width, label->height()});
                wrapped->SetText(words);
                Step();
                const QImage alone = Screenshot();
                const qreal toPixels = with.width() / static_cast<qreal>(App().Window().width());
                const QRectF rect = wrapped->mapRectToScene(wrapped->boundingRect());
                const Wrapped shown{
                    DrawnLines(alone, without), wrapped->ShownLineCount(), wrapped->ShownPixelSize(),
                    QRectF(rect.topLeft() * toPixels, rect.size() * toPixels).toAlignedRect().adjusted(-1, -1, 1, 1)};
                delete wrapped;
                return shown;
            };
            const Wrapped atRoom = wrapAt(view.Room()), narrowed = wrapAt(label->width());
            label->setOpacity(1);

            const std::vector<QRect> even = DrawnLines(with, without);
            const auto widest = [](const std::vector<QRect>& drawn) {
                return std::ranges::max(drawn, {}, &QRect::width).width();
            };
            const auto shortest = [](const std::vector<QRect>& drawn) {
                return std::ranges::min(drawn, {}, &QRect::width).width();
            };
            const auto uneven = [&](const Wrapped& wrapped) {
                return shortest(wrapped.Drawn) < 0.6 * widest(wrapped.Drawn);
            };
            ASSERT_GE(atRoom.Drawn.size(), 2u);
            ASSERT_TRUE(uneven(atRoom) || uneven(narrowed)) << "the words wrap even of themselves";
            EXPECT_EQ(label->ShownLineCount(), atRoom.Count);
            EXPECT_NEAR(label->ShownPixelSize(), atRoom.Size, 0.01 * atRoom.Size);
            ASSERT_EQ(even.size(), atRoom.Drawn.size());
            EXPECT_GE(shortest(even), 0.6 * widest(even)) << label->ShownLines().join(u'|').toStdString();
            for (const QRect& line : even) EXPECT_TRUE(atRoom.Pixels.contains(line));

            const QStringList shown = label->ShownLines();
            EXPECT_EQ(shown.join(QString()), words);
            for (qsizetype line = 1; line < shown.size(); ++line) {
                if (japanese)
                    EXPECT_FALSE(noStart.contains(shown[line].front())) << shown.join(u'|').toStdString();
                else
                    EXPECT_TRUE(shown[line - 1].endsWith(u' ')) << shown.join(u'|').toStdString();
            }
        }
        Screenshot(QString("even_lines_") + name);
        delete root;
    }
}

} // namespace
} // namespace Client
