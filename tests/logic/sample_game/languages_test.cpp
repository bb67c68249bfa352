// Every language of the game is offered, says everything that English says, and fills the same blanks.
#include <gmock/gmock.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "logic/config/build/game_content.h"
#include "logic/config/language_codes.h"
#include "sdk/config/archive/config_archive.h"
#include "sdk/config/sheets/csv_stream.h"
#include "sdk/core/files/file_system.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/support/logic/event_game.h"
#include "tests/support/logic/sample_game.h"
#include "tests/support/sdk/temporary_directory.h"

namespace GameLogic {
namespace {

using namespace testing;
using namespace Vantor;

using LanguagesTest = SampleGameTest;

/// The numbered blanks of a text, such as {0} and {1}.
std::set<std::string> BlanksOf(const std::string& text) {
    std::set<std::string> blanks;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && std::ranges::all_of(inside, [](char c) { return c >= '0' && c <= '9'; })) {
            blanks.insert(inside);
        }
    }
    return blanks;
}

/// What a translation keeps of its English text: the blanks ({0}, %1), the markup tags and the written line breaks.
std::multiset<std::string> MarksOf(const std::string& text) {
    static const std::regex mark(R"(\{[0-9]+\}|%[0-9]+|<[^<>]+>|\\n)");
    std::multiset<std::string> marks;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), mark); found != std::sregex_iterator(); ++found) {
        marks.insert(found->str());
    }
    return marks;
}

/// The codes of the languages that the game knows, English first.
std::vector<std::string> CodesOfTheGamesLanguages() {
    std::vector<std::string> codes;
    for (const LocalizationLanguageKelvane language : EnumValues<LocalizationLanguageKelvane>()) {
        codes.emplace_back(LocToString::Stringify(language));
    }
    return codes;
}

/// A UTF-8 lead byte of a letter from U+0400 on, where Cyrillic and the scripts of Asia lie.
bool StartsALetterBeyondLatin(char byte) {
    return static_cast<unsigned char>(byte) >= 0xD0 && static_cast<unsigned char>(byte) < 0xF8;
}

/// The words of a text: runs of letters, digits and every byte of a letter beyond ASCII.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words(1);
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) >= 0x80 || std::isalnum(static_cast<unsigned char>(byte))) {
            words.back() += byte;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

/// A word by which a text would speak to the player formally, where the game says "ты", "tu" and "tú" as its
/// characters do: a pronoun or possessive of the polite form, or a Russian imperative of it.
bool IsFormalAddress(const std::string& code, const std::string& word) {
    static const std::map<std::string, std::set<std::string>> pronouns{
        {"ru", {"вы", "Вы", "вас", "Вас", "вам", "Вам", "вами", "Вами"}},
        {"fr", {"vous", "Vous", "votre", "Votre", "vos", "Vos"}},
        {"es", {"usted", "Usted", "ustedes", "Ustedes"}}};
    const auto found = pronouns.find(code);
    if (found == pronouns.end()) return false;
    if (found->second.contains(word)) return true;
    return code == "ru" && (word.starts_with("ваш") || word.starts_with("Ваш") || word.ends_with("ите") ||
                            word.ends_with("йте") || word.ends_with("ьте"));
}

std::map<std::string, std::string> TextsOf(const ConfigArchive& archive, LanguageId language) {
    for (const ConfigArchiveEntry& entry : archive.Entries()) {
        if (entry.Name() != language.ToString() + ".vtc") continue;
        std::map<std::string, std::string> texts;
        for (const auto& [key, text] : LocalizationLanguage::ImportBinary(entry.Uncompress()).Translations) {
            texts.emplace(key.ToString(), text);
        }
        return texts;
    }
    ADD_FAILURE() << "No texts for " << language.ToString();
    return {};
}

TEST_F(LanguagesTest, EachListedLanguageHasEveryKeyOfEnglishWithItsBlanks) {
    const auto archive = ConfigArchive::FromDirectory(JoinPath(ContentDirectory(), GameContent::LocalizationsFolder));
    const std::map<std::string, std::string> english = TextsOf(archive, LanguageId::FromString("en"));
    ASSERT_THAT(english, Not(IsEmpty()));
    // One of them is written in a script other than the Latin one.
    bool otherScript = false;

    for (const std::string& code : CodesOfTheGamesLanguages()) {
        EXPECT_TRUE(Config().Languages.ContainsKey(LanguageId::FromString(code))) << code << " is not offered";
    }
    for (const LanguageId language : Config().Languages.Keys()) {
        SCOPED_TRACE(language.ToString());
        const std::map<std::string, std::string> texts = TextsOf(archive, language);
        for (const auto& [key, text] : english) {
            const auto found = texts.find(key);
            ASSERT_NE(found, texts.end()) << key;
            EXPECT_FALSE(found->second.empty()) << key;
            EXPECT_EQ(BlanksOf(found->second), BlanksOf(text)) << key << ": " << found->second;
        }
        EXPECT_EQ(texts.size(), english.size());
        otherScript |= std::ranges::any_of(
            texts, [](const auto& entry) { return std::ranges::any_of(entry.second, StartsALetterBeyondLatin); });
    }
    EXPECT_TRUE(otherScript);
}

TEST(LanguageColumns, ThatTheConfigDoesNotListFailTheBuild) {
    StartGameLogic();
    const std::string texts = VELLMOOR_SOURCE_DIR "/content/texts";
    FileSystem& files = FileSystem::Current();
    const TemporaryDirectory copy;
    for (const std::string& name : files.ListFiles(texts)) {
        // A new column: every line gets one more cell, the first line its language.
        const std::string original = files.ReadAllText(JoinPath(texts, name));
        std::string text;
        for (std::string_view rest = original; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            const std::string_view line = rest.substr(0, end);
            text += std::string(line) + (line.empty() ? "" : text.empty() ? ",pl" : ",\"po polsku\"") + "\n";
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        files.WriteAllText(copy.PathOf(name), text);
    }
    EXPECT_THAT(
        FailureOf([&] { GameContent::Build(VELLMOOR_SOURCE_DIR "/content/sheets", copy.Path(), VantTime::Epoch); }),
        HasSubstr("are written in 'pl' too, which sheet Languages does not list"));
}

TEST(TextSheetsTest, EveryRowHasATextInEachOfTheNineLanguagesWithTheMarksOfItsEnglish) {
    const std::string folder = VELLMOOR_SOURCE_DIR "/content/texts";
    const std::vector<std::string> codes = CodesOfTheGamesLanguages();
    ASSERT_EQ(codes.size(), 9);
    int rows = 0;
    for (const std::string& name : FileSystem::Current().ListFiles(folder)) {
        if (!name.ends_with(".csv")) continue;
        const std::string file = FileSystem::Current().ReadAllText(JoinPath(folder, name));
        CsvStream sheet(name, file, ',');
        const SheetCells header = sheet.ReadRow().value_or(SheetCells());
        const auto columnOf = [&](const std::string& code) {
            return static_cast<std::size_t>(std::ranges::find(header, code) - header.begin());
        };
        ASSERT_LT(columnOf("en"), header.size()) << name;
        for (const std::string& code : codes) EXPECT_LT(columnOf(code), header.size()) << name << " has no " << code;

        while (const auto row = sheet.ReadRow()) {
            if (row->empty() || *row == SheetCells{""}) continue;
            ++rows;
            const auto cell = [&](std::size_t column) { return column < row->size() ? (*row)[column] : std::string(); };
            const std::string& key = row->front();
            const std::string english = cell(columnOf("en"));
            for (const std::string& code : codes) {
                if (columnOf(code) >= header.size()) continue;
                const std::string text = cell(columnOf(code));
                EXPECT_FALSE(text.empty()) << name << ": " << key << " has no text in " << code;
                EXPECT_TRUE(text.empty() || MarksOf(text) == MarksOf(english))
                    << name << ": " << key << " in " << code << " does not keep the marks of \"" << english
                    << "\": " << text;
                // The family speaks so to a guest of theirs, not to the player.
                if (key != "Dialog_AntiqueDealerDriveOffSequence_2") {
                    for (const std::string& word : WordsOf(text)) {
                        EXPECT_FALSE(IsFormalAddress(code, word))
                            << name << ": " << key << " speaks to the player with \"" << word << "\" in " << code
                            << ": " << text;
                    }
                }
                // A Korean particle depends on the word before it, which a blank does not know: such a text is worded
                // so that no particle follows a blank, never with a choice such as "을(를)" left for the player to
                // read.
                if (code == "ko") {
                    for (const char* choice : {"(를)", "(가)", "(는)", "(으)", "(과)", "(이)"}) {
                        EXPECT_EQ(text.find(choice), std::string::npos)
                            << name << ": " << key << " leaves the particle choice " << choice << " in ko: " << text;
                    }
                }
            }
        }
    }
    EXPECT_GT(rows, 1000);
}

} // namespace
} // namespace GameLogic
