// Every language that the sample game offers says everything that English says, and fills the same blanks.
#include <gmock/gmock.h>

#include <set>

#include "logic/config/build/game_content.h"
#include "sdk/config/archive/config_archive.h"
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

/// A UTF-8 lead byte of a letter from U+0400 on, where Cyrillic and the scripts of Asia lie.
bool StartsALetterBeyondLatin(char byte) {
    return static_cast<unsigned char>(byte) >= 0xD0 && static_cast<unsigned char>(byte) < 0xF8;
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

    ASSERT_GE(Config().Languages.Count(), 3);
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
            text += std::string(line) + (line.empty() ? "" : text.empty() ? ",ja" : ",\"日本語\"") + "\n";
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        files.WriteAllText(copy.PathOf(name), text);
    }
    EXPECT_THAT(
        FailureOf([&] { GameContent::Build(VELLMOOR_SOURCE_DIR "/content/sheets", copy.Path(), VantTime::Epoch); }),
        HasSubstr("are written in 'ja' too, which sheet Languages does not list"));
}

} // namespace
} // namespace GameLogic
