// The sample game's web pages read in every language of the game, and what they send is the same in each.
#include <QCoreApplication>
#include <regex>
#include <set>

#include "client/tasks_inbox/web/sample_page_texts.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "engine/assets/assets.h"
#include "engine/graphics/japanese_phrases.h"
#include "engine/platform/web_request.h"
#include "logic/config/language_codes.h"
#include "tests/support/client/view_test.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace testing;

/// Each page that the sample game serves, and whose texts fill it where several share one file.
const std::vector<std::pair<std::string, std::string>> Pages = {
    {"sample_survey", ""},       {"sample_personality", ""},  {"sample_news", ""},      {"sample_help", ""},
    {"sample_support_chat", ""}, {"sample_legal", "Privacy"}, {"sample_legal", "Terms"}};

std::string PageSource(const std::pair<std::string, std::string>& page) {
    const std::string source =
        Engine::Assets::ReadFile(Engine::Assets::Require(QString::fromStdString(page.first), {"html"})).toStdString();
    return page.second.empty() ? source : SamplePageTexts::For(source, page.second);
}

/// Each answer button's answer, and the words that it shows.
std::vector<std::pair<std::string, std::string>> AnswersOf(const std::string& page) {
    static const std::regex button(R"re(data-answer="([^"]*)">([^<]*)<)re");
    std::vector<std::pair<std::string, std::string>> answers;
    for (auto found = std::sregex_iterator(page.begin(), page.end(), button); found != std::sregex_iterator();
         ++found) {
        answers.emplace_back((*found)[1], (*found)[2]);
    }
    return answers;
}

using SamplePagesTest = Engine::EngineTest;

TEST_F(SamplePagesTest, EveryTextOfThePagesIsWrittenInEachLanguageOfTheGame) {
    const SamplePageTexts& texts = SamplePageTexts::Sample();
    std::set<std::string> gamesLanguages;
    for (const GameLogic::LocalizationLanguageKelvane language :
         Vantor::EnumValues<GameLogic::LocalizationLanguageKelvane>()) {
        gamesLanguages.emplace(GameLogic::LocToString::Stringify(language));
    }
    EXPECT_EQ(std::set<std::string>(texts.Languages().begin(), texts.Languages().end()), gamesLanguages);

    // Every language of the table, a new one too, has every text, and in its own words.
    for (const std::string& key : texts.Keys()) {
        const std::string_view english = texts.Text(key, "en");
        ASSERT_FALSE(english.empty()) << key;
        for (const std::string& language : texts.Languages()) {
            if (language == "en") continue;
            EXPECT_FALSE(texts.Text(key, language).empty()) << key << " in " << language;
            EXPECT_NE(texts.Text(key, language), english) << key << " in " << language;
        }
    }

    // The pages use every text of the table, and no blank that it lacks.
    std::set<std::string> used;
    for (const auto& page : Pages) {
        for (const std::string& key : SamplePageTexts::BlanksOf(PageSource(page))) {
            EXPECT_FALSE(texts.Text(key, "en").empty()) << page.first << " has a blank with no text: " << key;
            used.insert(key);
        }
    }
    EXPECT_EQ(used, std::set<std::string>(texts.Keys().begin(), texts.Keys().end()));
}

// A browser breaks a Japanese line between any two letters. A Japanese page marks where its phrases end, with
// zero-width spaces, and the pages' style breaks its lines there alone; the other languages stay as they are written.
TEST_F(SamplePagesTest, AJapanesePageMarksWhereItsPhrasesEnd) {
    const SamplePageTexts texts(
        "Key,en,ja\n"
        "Lead,The questions that players ask us most often.,"
        "プレイヤーのみなさんからよくいただく質問です。\n"
        "Tip,Merge items: <b>this</b> one & that!,アイテムを持ち物ボタンにドラッグしよう。\n");
    EXPECT_EQ(texts.Fill("<p>{{Lead}}</p><p>{{Tip}}</p>", "ja"),
              "<p>プレイヤーの\u200Bみなさんから\u200Bよく\u200Bいただく\u200B質問です。</p>"
              "<p>アイテムを\u200B持ち物ボタンに\u200Bドラッグしよう。</p>");
    EXPECT_EQ(texts.Fill("<p>{{Tip}}</p>", "en"), "<p>Merge items: &lt;b&gt;this&lt;/b&gt; one &amp;\u00A0that!</p>");
}

// Nor does a mark let a line start with a closing stop or a small kana, nor end with an opening bracket: the page
// keeps the rules that the labels keep, in every Japanese text that it shows, and where stops come in a row or before a
// closing bracket, which a break after the first stop would part.
TEST_F(SamplePagesTest, AJapanesePageNeverMarksABreakThatALabelWouldNotMake) {
    const SamplePageTexts stops(
        "Key,en,ja\n"
        "Quote,\"She said \"\"Thanks!\"\" and left.\",ママは「ありがとう！」と言って、出かけたよ。\n"
        "Twice,What? Really?,えっ！？本当に……もらえるの？\n");
    for (const SamplePageTexts* texts : {&SamplePageTexts::Sample(), &stops}) {
        for (const std::string& key : texts->Keys()) {
            const QString marked = QString::fromStdString(texts->Fill("{{" + key + "}}", "ja"));
            for (qsizetype at = marked.indexOf(QChar(0x200B)); at >= 0; at = marked.indexOf(QChar(0x200B), at + 1)) {
                ASSERT_GT(at, 0) << key;
                ASSERT_LT(at + 1, marked.size()) << key;
                EXPECT_FALSE(Engine::CannotStartALine(marked[at + 1])) << key << ": " << marked.toStdString();
                EXPECT_FALSE(Engine::CannotEndALine(marked[at - 1])) << key << ": " << marked.toStdString();
            }
        }
    }
}

// A browser of this engine may end a paragraph with a word alone on its last line. A paragraph of three words or more
// keeps its last two together; headings, captions, answers and attributes stay as they are written.
TEST_F(SamplePagesTest, AParagraphKeepsItsLastTwoWordsTogether) {
    const SamplePageTexts texts(
        "Key,en,de\n"
        "Fair,Play fair or lose your account.,\"Spiel fair: Wer betrügt, kann sein Konto verlieren.\"\n"
        "Two,Well done,Gut gemacht\n"
        "Long,Read the Terms Datenschutzerklärung,Lies die Nutzungsbedingungen Datenschutzerklärung\n");
    EXPECT_EQ(texts.Fill(R"(<p class="lead">{{Fair}}</p><h1>{{Fair}}</h1><button>{{Fair}}</button>)", "de"),
              "<p class=\"lead\">Spiel fair: Wer betrügt, kann sein Konto\u00A0verlieren.</p>"
              "<h1>Spiel fair: Wer betrügt, kann sein Konto verlieren.</h1>"
              "<button>Spiel fair: Wer betrügt, kann sein Konto verlieren.</button>");
    EXPECT_EQ(texts.Fill(R"(<p>{{Fair}} {{Two}}</p><input placeholder="{{Fair}}"><p>{{Two}}</p><p>{{Long}}</p>)", "en"),
              "<p>Play fair or lose your\u00A0account. Well done</p><input placeholder=\"Play fair or lose your "
              "account.\"><p>Well done</p><p>Read the Terms Datenschutzerklärung</p>");
}

TEST_F(SamplePagesTest, APageInAnotherLanguageKeepsNoEnglishAndSendsTheSameAnswers) {
    const SamplePageTexts& texts = SamplePageTexts::Sample();
    for (const auto& page : Pages) {
        SCOPED_TRACE(page.first + " " + page.second);
        const std::string source = PageSource(page);
        const std::string english = texts.Fill(source, "en");
        EXPECT_THAT(english, HasSubstr(R"(<html lang="en">)"));
        // An English player answers in the words shown, as the survey has always been answered.
        for (const auto& [answer, shown] : AnswersOf(english)) EXPECT_EQ(answer, shown);

        for (const std::string& language : texts.Languages()) {
            if (language == "en") continue;
            SCOPED_TRACE(language);
            const std::string filled = texts.Fill(source, language);
            EXPECT_THAT(filled, HasSubstr(R"(<html lang=")" + language + R"(">)"));
            EXPECT_THAT(filled, Not(HasSubstr("{{")));
            // The answers that the page sends are the survey's own words; everything shown is the language's.
            const std::string shown = std::regex_replace(filled, std::regex(R"re( data-answer="[^"]*")re"), "");
            for (const std::string& key : SamplePageTexts::BlanksOf(source)) {
                EXPECT_THAT(shown, Not(HasSubstr(std::string(texts.Text(key, "en"))))) << key;
            }
            std::vector<std::string> sent;
            std::vector<std::string> sentInEnglish;
            for (const auto& [answer, shown] : AnswersOf(filled)) sent.push_back(answer);
            for (const auto& [answer, shown] : AnswersOf(english)) sentInEnglish.push_back(answer);
            EXPECT_EQ(sent, sentInEnglish);
        }
    }
}

TEST_F(SamplePagesTest, TheLanguageIsThePagesOwnOfTheHighestWeightThatTheBrowserAsksFor) {
    const SamplePageTexts& texts = SamplePageTexts::Sample();
    for (const auto& [header, language] : std::vector<std::pair<std::string, std::string>>{
             {"", "en"},
             {"de", "de"},
             {"RU", "ru"},
             {"pt-BR,pt;q=0.9,en;q=0.8", "pt"},
             {"zh-CN, ja;q=0.7, ko;q=0.9", "ko"},
             {"ja_JP", "ja"},
             {"fr;q=0, it", "it"},
             {"es;q=0.5, fr;q=0.5", "es"},
             {"zh, *;q=0.1", "en"},
             {"de;q=nonsense, es;q=0.2", "es"},
         }) {
        EXPECT_EQ(texts.PickLanguage(header), language) << header;
    }
}

TEST(SamplePageTextsTest, ATextIsWrittenAsTextAndEnglishStandsInForOneThatIsMissing) {
    const SamplePageTexts texts("Key,en,de\nTitle,Fish & <chips>,\"Fisch & \"\"Pommes\"\"\"\nOnly,Just here,\n");
    EXPECT_EQ(texts.Fill(R"(<h1 title="{{Title}}">{{Only}}</h1>)", "de"),
              R"(<h1 title="Fisch &amp; &quot;Pommes&quot;">Just here</h1>)");
    EXPECT_EQ(texts.Fill("{{Title}} {{Language}}", "en"), "Fish &amp; &lt;chips&gt; en");
    EXPECT_THROW(SamplePageTexts("Key,de,en\n"), std::invalid_argument);
    EXPECT_THROW(SamplePageTexts("Key,en\nTitle,a\nTitle,b\n"), std::invalid_argument);
}

class SamplePagesServedTest : public ViewTest {
protected:
    SamplePagesServedTest() { EXPECT_TRUE(_pages.Listen(0)); }

    std::string Get(const std::string& path, const std::string& acceptLanguage) {
        Vantor::HttpRequest request{.Url = _pages.BaseUrl() + path};
        if (!acceptLanguage.empty()) request.Headers.emplace_back("Accept-Language", acceptLanguage);
        const Engine::WebRequest get = Engine::WebRequest::Send(std::move(request));
        EXPECT_TRUE(
            Vantor::Testing::WaitOnTheWallClock([&] { return get.IsDone(); }, std::chrono::seconds(20),
                                                [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }));
        EXPECT_TRUE(get.Result().Succeeded()) << get.Result().Error;
        return get.Result().Text();
    }

    SampleWebHost _pages;
};

TEST_F(SamplePagesServedTest, TheHostServesEachPageInTheLanguageThatTheRequestAsksFor) {
    const std::string german = Get("survey.html", "de-DE,de;q=0.9,en;q=0.8");
    EXPECT_THAT(german, HasSubstr(R"(<html lang="de">)"));
    EXPECT_THAT(german, HasSubstr("Erzähl uns von Vellmoor"));
    EXPECT_THAT(german, HasSubstr(R"(data-answer="A lot">Sehr<)"));

    EXPECT_THAT(Get("personality.html", "ja"), HasSubstr("あなたはどんな庭師？"));
    EXPECT_THAT(Get("news.html", "ko-KR"), HasSubstr("벨무어에서 온 소식"));
    // A browser that names no language of the pages gets them in English.
    EXPECT_THAT(Get("news.html", "zh-TW"), HasSubstr("News from Vellmoor"));
    EXPECT_THAT(Get("survey.html", ""), HasSubstr("Tell us about Vellmoor"));
}

// The support service's pages name their language in their address, which goes before the browser's.
TEST_F(SamplePagesServedTest, TheSupportPagesAreInTheLanguageThatTheirAddressNames) {
    EXPECT_THAT(Get("support/faq/de", "en"), HasSubstr("Wie können wir helfen?"));
    EXPECT_THAT(Get("support/faq/ko", ""), HasSubstr("무엇을 도와드릴까요?"));
    EXPECT_THAT(Get("support/chat/ru", "en"), HasSubstr("Напиши нам"));
    // One that the pages are not written in gets them in the browser's.
    EXPECT_THAT(Get("support/faq/zh", "fr-FR"), HasSubstr("Comment pouvons-nous"));
    // The policy and the terms share one page, each filled with its own texts, and every page its look.
    const std::string privacy = Get("legal/privacy/it", "en");
    EXPECT_THAT(privacy, HasSubstr("La tua privacy"));
    EXPECT_THAT(privacy, Not(HasSubstr("{{")));
    EXPECT_THAT(Get("legal/terms/ja", "en"), HasSubstr("利用規約"));
    EXPECT_THAT(Get("sample_pages.css", ""), HasSubstr("border-radius"));
}

// A mail keeps the whole address of its page, as the run that sent it served the pages. A run that serves them on
// another port, while another program holds the usual one, reads the mail's page and answers' places as its own; an
// address that is not of the pages stays as it is, and so does every one while no host serves.
TEST_F(SamplePagesServedTest, AnAddressOfThePagesOnAnotherPortNamesThisHostsPage) {
    const std::string base = _pages.BaseUrl();
    const struct {
        std::string Address;
        std::string Served;
    } cases[] = {
        {"http://127.0.0.1:9340/survey.html", base + "survey.html"},
        {"http://127.0.0.1:1/personality.html?from=mail#top", base + "personality.html?from=mail#top"},
        {"http://127.0.0.1:40001/survey/answers", base + "survey/answers"},
        {"http://127.0.0.1:9340/support/faq/ja", base + "support/faq/ja"},
        {base + "survey.html", base + "survey.html"},
        {"http://127.0.0.1:9340/elsewhere.html", "http://127.0.0.1:9340/elsewhere.html"},
        {"http://127.0.0.1:9340", "http://127.0.0.1:9340"},
        {"http://127.0.0.1:/survey.html", "http://127.0.0.1:/survey.html"},
        {"http://127.0.0.1:9340@pages.example/survey.html", "http://127.0.0.1:9340@pages.example/survey.html"},
        {"http://127.0.0.1:934000/survey.html", "http://127.0.0.1:934000/survey.html"},
        {"https://127.0.0.1:9340/survey.html", "https://127.0.0.1:9340/survey.html"},
        {"https://surveys.vellmoor.games/survey.html", "https://surveys.vellmoor.games/survey.html"},
        {"", ""},
    };
    SampleWeb::UseHost(&_pages);
    for (const auto& [address, served] : cases) EXPECT_EQ(SampleWeb::ServedAddress(address), served) << address;
    SampleWeb::UseHost(nullptr);
    EXPECT_EQ(SampleWeb::ServedAddress("http://127.0.0.1:9340/survey.html"), "http://127.0.0.1:9340/survey.html");
}

} // namespace
} // namespace Client
