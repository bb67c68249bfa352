/*
 * Checks how the localization manager picks a language at start-up, switches it, downloads new
 * versions and keeps them on disk. Each test works on a fake CDN, a cache folder and a state file;
 * building a new manager over the same files stands for the next run of the game. The server's
 * offers come in through a dispatcher, and downloads make progress when the scheduler runs. What
 * the game would decide is set in the delegate's fields, which can be changed between steps.
 */
#include "sdk/connection/localization/localization_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/connection/credentials/atomic_file_read_write_util.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/connection/test_application.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using Code = DownloadStatus::StatusCode;
using Flag = LocalizationManagerAutoBehaviorFlag;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

VANT_USE_TYPES(RegisterTestApplicationTypes);

const LanguageId English = LanguageId::FromString("en");
const LanguageId Finnish = LanguageId::FromString("fi");
const LanguageId Swedish = LanguageId::FromString("sv");
const std::string CacheFolder = "/data/Localizations";
const std::string StatePath = CacheFolder + "/VantorPersistedState.dat";

struct ScriptedDelegate final : IVantorLocalizationDelegate {
    bool AllowAppStartWithoutLocalizations() const override { return AllowsNone; }
    LocalizationStorageFormat BuiltinFormat() const override { return LocalizationStorageFormat::Binary; }
    Flag AutoFlags() const override { return Flags; }
    LanguageId GetAppStartDefaultLanguage(const OrderedSet<LanguageId>&) override { return Preferred; }
    bool ValidateLanguage(const LocalizationLanguage&) override { return Accepts; }
    void OnActiveLanguageChanged() override {
        // The flag clears itself, so one call throws and later ones succeed. Going back to the
        // former language can thus notify the delegate without failing again.
        if (std::exchange(FailsNextSwitch, false)) throw IOException("no font");
    }
    void OnLanguagesChanged() override {}
    void EnqueueSelectLanguageAction(const LanguageInfo& info, ContentHash) override {
        Selected.push_back(info.LanguageId);
    }

    bool AllowsNone = false;
    Flag Flags = Flag::None;
    LanguageId Preferred = English;
    bool Accepts = true;
    bool FailsNextSwitch = false;
    std::vector<LanguageId> Selected;
};

class LocalizationManagerTest : public testing::Test {
protected:
    // Files, CDN and delegate settings outlive the manager, so the new one finds what the last one
    // stored. Start needs AfterSDKInit to have run before it.
    void Restart() {
        manager = std::make_shared<VantorLocalizationManager>(
            delegate, VantorLocalizationManager::Environment{
                          app.Scheduler, app.Http, app.Log.Channel(), "/builtin/Localizations", CacheFolder,
                          [] { return VantorCdnAddress::Create(std::string("http://127.0.0.1/"), true); },
                          [] { return ConnectionConfig{.ConfigFetchAttemptsMaxCount = 2}; }});
        manager->AfterSDKInit();
        manager->Start(dispatcher);
    }

    std::string Greeting() const {
        return manager->ActiveLanguage()->Translations[TranslationId::FromString("Greeting")];
    }

    // CDN and cache share this layout below their own roots: a Finnish version lies at /fi.vtc/
    // followed by its hash.
    static std::string PathOf(const ConfigArchiveEntry& blob) { return Format("/{0}/{1}", blob.Name(), blob.Hash()); }

    // The hash follows from the content, so two greetings for one language are two versions that
    // stay available side by side, and publishing the same greeting again gives the same version.
    ContentHash Publish(std::string_view language, std::string greeting) {
        const ConfigArchiveEntry blob = MakeTestLanguage(language, std::move(greeting));
        app.Http.Bodies["/GameConfig/Localizations" + PathOf(blob)] = blob.RawBytes();
        return blob.Hash();
    }

    // Returns once nothing more can run, which need not mean success: with a silent server the
    // download is still open.
    std::unique_ptr<ILocalizationDownload> Fetch(LanguageId language, ContentHash version) {
        auto download = manager->BeginFetchLanguage(language, version);
        app.Scheduler.RunUntilIdle();
        return download;
    }

    void Offer(std::initializer_list<std::pair<LanguageId, ContentHash>> versions) {
        OrderedDictionary<LanguageId, ContentHash> offered;
        for (const auto& [language, version] : versions) offered.Add(language, version);
        dispatcher.OnReceiveMessage(MakeShared<UpdateLocalizationVersions>(offered));
        app.Scheduler.RunUntilIdle();
    }

    // Reads the file and not the manager, so it shows what the next run would find. A missing file
    // makes value() throw.
    LocalizationManagerPersistedState StoredState() {
        return VantSerialization::DeserializeTagged<LocalizationManagerPersistedState>(
            AtomicFileReadWriteUtil::TryReadBlob(StatePath).value(), VantSerializationFlags::IncludeAll);
    }

    void StoreState(const LocalizationManagerPersistedState& state) {
        ASSERT_TRUE(AtomicFileReadWriteUtil::TryWriteBlob(
            StatePath, VantSerialization::SerializeTagged(state, VantSerializationFlags::IncludeAll)));
    }

    // Members are destroyed in reverse order, so the manager goes before the application whose
    // scheduler, HTTP client and log it uses.
    TestApplication app;
    MessageDispatcher dispatcher{LogChannel::Empty()};
    std::shared_ptr<ScriptedDelegate> delegate = std::make_shared<ScriptedDelegate>();
    std::shared_ptr<VantorLocalizationManager> manager;
};

TEST_F(LocalizationManagerTest, ADownloadIsCachedAndTheNextRunStartsWithIt) {
    Restart();
    EXPECT_EQ(Greeting(), "Hello");

    const ContentHash version = Publish("sv", "Hej");
    const auto download = manager->BeginFetchLanguage(Swedish, version);
    EXPECT_THAT([&] { download->SetAsActiveLocalization(); },
                ThrowsMessage<InvalidOperationException>("invalid state, not completed"));
    app.Scheduler.RunUntilIdle();
    download->SetAsActiveLocalization();
    EXPECT_EQ(manager->Languages()[Swedish].LatestVersionOnDevice(), version);

    // Earlier requests are cleared so that the list shows the second run alone, in which a version
    // already on the device must complete at once without the network.
    app.Http.RequestedUrls.clear();
    Restart();
    EXPECT_EQ(Greeting(), "Hej");
    EXPECT_EQ(manager->BeginFetchLanguage(Swedish, version)->Status().Code, Code::Completed);
    EXPECT_THAT(app.Http.RequestedUrls, IsEmpty());
}

TEST_F(LocalizationManagerTest, AMissingOrInvalidStateIsRebuiltFromTheCache) {
    Restart();
    const ContentHash first = Publish("fi", "Moi");
    const ContentHash second = Publish("fi", "Terve");
    Fetch(Finnish, first);
    Fetch(Finnish, second);
    // A stray file beside the versions must not be taken for one of them when the folder is
    // scanned.
    app.Files.WriteAllText(CacheFolder + "/fi.vtc/notes.txt", "");

    LocalizationManagerPersistedState emptyEntry;
    emptyEntry.DownloadedLanguages->Add(Swedish, {});
    // A missing file, version 2, a null table and a language without versions must each lead to a
    // rebuild. Every pass damages the state that the one before it repaired.
    const std::function<void()> damages[] = {
        [&] { app.Files.Delete(StatePath); },
        [&] { StoreState({.Version = 2}); },
        [&] { StoreState({.DownloadedLanguages = nullptr}); },
        [&] { StoreState(emptyEntry); },
    };
    for (const auto& damage : damages) {
        damage();
        Restart();
        EXPECT_THAT((*StoredState().DownloadedLanguages)[Finnish].AllVersions,
                    testing::UnorderedElementsAre(first, second));
    }
}

TEST_F(LocalizationManagerTest, StartUpFallsBackStepByStep) {
    Restart();
    const ContentHash older = Publish("fi", "Moi");
    const ContentHash newer = Publish("fi", "Terve");
    Fetch(Finnish, older)->SetAsActiveLocalization();
    Fetch(Finnish, newer);
    // No version of this language exists, so the next start ignores the wish and also clears it
    // from the state.
    manager->SetAppStartLanguage(LanguageId::FromString("de"));

    Restart();
    EXPECT_EQ(Greeting(), "Moi") << "The version used last comes before the newest";
    EXPECT_EQ(StoredState().DefaultAppStartLanguage, nullptr);

    // With the older file broken, the newer download is used. With that one broken as well, the
    // built-in "Hei" follows, so the language used last is kept even when its downloads are gone.
    // A broken file is deleted, and a language with no versions left drops out of the state.
    for (const auto& [damaged, next] : {std::pair{older, "Terve"}, {newer, "Hei"}}) {
        const std::string path = Format("{0}/fi.vtc/{1}", CacheFolder, damaged);
        app.Files.WriteAllText(path, "rubbish");
        Restart();
        EXPECT_EQ(Greeting(), next);
        EXPECT_FALSE(app.Files.FileExists(path));
    }
    EXPECT_EQ(StoredState().DownloadedLanguages->Count(), 0u);

    // A language asked for explicitly comes before the one used last, so the start moves from
    // Finnish to English.
    manager->SetAppStartLanguage(English);
    Restart();
    EXPECT_EQ(Greeting(), "Hello");
}

TEST_F(LocalizationManagerTest, TheLastResortsOfStartUp) {
    // With every language refused and the preferred one absent, the built-in English is used
    // regardless of the check.
    delegate->Accepts = false;
    delegate->Preferred = Swedish;
    Restart();
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_TRUE(app.Log.Contains("All languages failed validation check. Using last resort en:"));

    // Without built-in files and with an empty cache nothing can be loaded. That stops the start
    // unless the delegate allows it, in which case an empty language called "none" is active.
    app.Files.DeleteDirectory("/builtin/Localizations");
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<InvalidOperationException>("Cannot load any language"));
    delegate->AllowsNone = true;
    Restart();
    EXPECT_EQ(manager->ActiveLocalizationLanguage(), LanguageId::FromString("none"));
    EXPECT_EQ(manager->ActiveLanguage()->Translations.Count(), 0u);
}

TEST_F(LocalizationManagerTest, ASwitchIsRecordedOrRolledBack) {
    Restart();
    manager->OnSessionStart({}, *TestPlayerModel::Create());
    const ContentHash builtin = *manager->Languages()[Finnish].BuiltinVersion;
    // A language outside the session's config is a caller's error and throws. An unknown version
    // of a listed language merely returns false; publishing it does not put it on the device.
    EXPECT_THROW(manager->SetCurrentLanguage(Swedish, builtin), InvalidOperationException);
    EXPECT_FALSE(manager->SetCurrentLanguage(Finnish, Publish("fi", "Moi")));
    EXPECT_TRUE(app.Log.Contains(Format("Version builtin: {0}, versions in DL cache: []", builtin)));

    // When the game fails to follow the switch, the old language comes back and nothing is stored.
    // No action is sent either, as the single entry in Selected shows later.
    delegate->FailsNextSwitch = true;
    EXPECT_FALSE(manager->SetCurrentLanguage(Finnish, builtin));
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(StoredState().MostRecentlyUsedLanguage, nullptr);

    // A direct switch to a version on the device does not ask for validation, so it succeeds even
    // now. The check applies to a fresh download, which is refused below and removed from the
    // cache.
    delegate->Accepts = false;
    EXPECT_TRUE(manager->SetCurrentLanguage(Finnish, builtin));
    EXPECT_EQ(StoredState().MostRecentlyUsedLanguage, Finnish);
    EXPECT_THAT(delegate->Selected, ElementsAre(Finnish));

    EXPECT_THAT([&] { Fetch(English, Publish("en", "Hi"))->SetAsActiveLocalization(); },
                ThrowsMessage<InvalidOperationException>("download validation failed"));
    EXPECT_THAT(app.Files.ListFiles(CacheFolder + "/en.vtc"), IsEmpty());
}

TEST_F(LocalizationManagerTest, DownloadsAndAppliesUpdatesAsTheFlagsSay) {
    delegate->Flags = Flag::DownloadActiveLanguageUpdates | Flag::DownloadSomeVersionOfAllLanguages;
    Restart();
    // Offering the version already in use must not count as an update.
    Offer({{English, manager->ActiveLocalizationVersion()}});
    EXPECT_FALSE(manager->Languages()[English].HasUpdateAvailable());

    // English is active and Swedish has no version at all, so both are downloaded. Finnish has a
    // built-in version, which satisfies the second flag, and is only marked as having an update.
    const auto offer = [&] {
        Offer({{English, Publish("en", "Hi")}, {Finnish, Publish("fi", "Moi")}, {Swedish, Publish("sv", "Hej")}});
    };
    offer();
    EXPECT_THAT(app.Http.RequestedUrls, ElementsAre(HasSubstr("/en.vtc/"), HasSubstr("/sv.vtc/")));
    EXPECT_TRUE(manager->Languages()[Finnish].HasUpdateAvailable());
    EXPECT_EQ(Greeting(), "Hello");

    // The new English version was downloaded but not applied before. With this flag the same offer
    // switches to it at once.
    delegate->Flags = Flag::HotUpdateActiveLanguageUpdates;
    offer();
    EXPECT_EQ(Greeting(), "Hi");

    manager->OnSessionStart({}, *TestPlayerModel::Create());
    EXPECT_FALSE(manager->Languages().ContainsKey(Swedish)) << "The session's config does not have it";
}

TEST_F(LocalizationManagerTest, AFailedDownloadRestsForFiveMinutes) {
    delegate->Flags = Flag::DownloadSomeVersionOfAllLanguages;
    Restart();
    const ContentHash version = Publish("sv", "Hej");
    app.Http.IsSilent = true;
    const auto download = Fetch(Swedish, version);
    // The limit is 30 seconds in all: at 29 the download is still running, and one more second
    // ends it.
    app.Scheduler.Advance(VantDuration::FromSeconds(29));
    EXPECT_EQ(download->Status().Code, Code::Downloading);
    app.Scheduler.Advance(VantDuration::FromSeconds(1));
    EXPECT_EQ(download->Status().Code, Code::Timeout);

    app.Http.IsSilent = false;
    // Exactly five minutes after the timeout the offer is still ignored, and a second later it is
    // taken. Without this rest each offer would start a failing download again.
    app.Scheduler.Advance(VantDuration::FromMinutes(5));
    Offer({{Swedish, version}});
    EXPECT_FALSE(manager->Languages()[Swedish].LatestVersionOnDevice());
    app.Scheduler.Advance(VantDuration::FromSeconds(1));
    Offer({{Swedish, version}});
    EXPECT_TRUE(manager->Languages()[Swedish].LatestVersionOnDevice());
}

TEST_F(LocalizationManagerTest, ACancelledDownloadBlocksNothing) {
    delegate->Flags = Flag::DownloadSomeVersionOfAllLanguages;
    Restart();
    const ContentHash version = Publish("sv", "Hej");
    const CancellationSource cancellation;
    app.Http.IsSilent = true;
    const auto download = manager->BeginFetchLanguage(Swedish, version, cancellation.Token());
    cancellation.Cancel();
    app.Scheduler.RunUntilIdle();
    EXPECT_EQ(download->Status().Code, Code::Cancelled);

    app.Http.IsSilent = false;
    // Cancelling is the caller's choice and not a failure, so the next offer is taken without the
    // five-minute rest.
    Offer({{Swedish, version}});
    EXPECT_EQ(manager->Languages()[Swedish].LatestVersionOnDevice(), version);
}

TEST_F(LocalizationManagerTest, IdsThatLeadElsewhereReachNeitherTheCdnNorTheDisk) {
    Restart();
    // A slash would add a folder, two dots could climb out of one, and ? or # would end the path
    // of a URL. Each id is published first, so the error cannot come from a missing body.
    for (const char* id : {"../x", "a/b", "a\\b", "a..b", "a?b", "a#b", "a\nb"}) {
        EXPECT_EQ(Fetch(LanguageId::FromString(id), Publish(id, "Boo"))->Status().Code, Code::Error) << id;
    }
    EXPECT_THAT(app.Http.RequestedUrls, IsEmpty());

    const ConfigArchiveEntry blob = MakeTestLanguage("a/b", "Boo");
    const std::string path = CacheFolder + PathOf(blob);
    app.Files.CreateDirectory(DirectoryOf(path));
    app.Files.WriteAllBytes(path, blob.RawBytes());
    // The same kind of id now comes from the state file, as start language and as a downloaded
    // one, with a readable file at its path. The manager must neither load that file nor delete
    // it, so both the greeting and the file are checked.
    LocalizationManagerPersistedState state{.DefaultAppStartLanguage = LanguageId::FromString("a/b")};
    state.DownloadedLanguages->Add(state.DefaultAppStartLanguage, {blob.Hash(), {blob.Hash()}});
    StoreState(state);

    Restart();
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_TRUE(app.Files.FileExists(path));
}

} // namespace
} // namespace Vantor
