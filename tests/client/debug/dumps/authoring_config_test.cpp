/*
 * Checks two authoring helpers: the preview of localized texts and the choice of a Google Sheets
 * configuration. Previews are read from the localization files in the build folder. The
 * configuration is tried with its defaults, from JSON and through its shared instance, whose
 * checks depend on their order.
 */
#include <gmock/gmock.h>

#include "client/debug/dumps/google_sheets_config.h"
#include "client/debug/dumps/text_preview.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Client {
namespace {

using GameLogic::LocalizationLanguageKelvane;
using namespace Vantor;

const std::string ShippedTexts = VELLMOOR_BUILD_DIR "/content/Localizations";

TEST(TextPreviewTest, ATextComesFromTheShippedFileOfItsLanguage) {
    EXPECT_EQ(LocMan::PreviewStatic(LocalizationLanguageKelvane::English, "SignedOut_Title", ShippedTexts),
              "Signed out");
    EXPECT_EQ(LocMan::PreviewStatic(LocalizationLanguageKelvane::German, "SignedOut_Title", ShippedTexts),
              "Abgemeldet");
    // An unknown key gives a fixed marker text and does not throw.
    EXPECT_EQ(LocMan::PreviewStatic(LocalizationLanguageKelvane::English, "No_Such_Text", ShippedTexts), "NOT_FOUND!");
    EXPECT_EQ(LocMan::PreviewStatic(LocalizationLanguageKelvane::Korean, "SignedOut_Title", ShippedTexts),
              "로그아웃됨");
}

TEST(GoogleSheetsConfigTest, TheSelectedConfigurationIsActiveAndAMissingOneFails) {
    const GoogleSheetsConfig defaults;
    EXPECT_EQ(defaults.Active().ConfigurationName, "Development");
    EXPECT_EQ(defaults.Active().GoogleSheetId.size(), 44u);

    const GoogleSheetsConfig chosen = GoogleSheetsConfig::FromJson(
        R"({"SelectedName": "Live", "Configurations": [{"ConfigurationName": "Development", "GoogleSheetId": "a"},
            {"ConfigurationName": "Live", "GoogleSheetId": "b"}]})");
    EXPECT_EQ(chosen.Active().GoogleSheetId, "b");
    // No configuration is called "Staging", so asking for the active one throws.
    EXPECT_THROW(GoogleSheetsConfig::FromJson(R"({"SelectedName": "Staging"})").Active(), InvalidOperationException);

    TemporaryDirectory empty;
    // This must come before the first successful load: once an instance is held, the folder is no
    // longer looked at. The message is compared too, which EXPECT_THROW could not do.
    try {
        GoogleSheetsConfig::Instance(empty.Path());
        ADD_FAILURE() << "found a settings file in an empty folder";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cannot find GoogleSheetsConfig");
    }
    FileSystem::Current().WriteAllText(empty.PathOf("GoogleSheetsConfig.json"), R"({"SelectedName": "Development"})");
    // The failed attempt left nothing behind, so the file written now is found. The second call
    // names a folder without settings and still returns the same object.
    EXPECT_EQ(&GoogleSheetsConfig::Instance(empty.Path()), &GoogleSheetsConfig::Instance("elsewhere"));
}

} // namespace
} // namespace Client
