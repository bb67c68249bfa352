// An application for the SDK to run in, made of memory and simulated time. It ships a config with the languages "en"
// and "fi" (and "sv", whose texts it lacks) and three products, and plays the test model.
#pragma once

#include <map>

#include "sdk/config/archive/config_archive.h"
#include "sdk/connection/integration/vantor_client.h"
#include "sdk/core/http/http_client.h"
#include "tests/support/connection/memory_preferences.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"
#include "tests/support/sdk/memory_file_system.h"

namespace Vantor {

/// Answers from a table, at once.
class MemoryHttpClient final : public IHttpClient {
public:
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

    /// By the end of the address. Whatever else is not found.
    std::map<std::string, std::vector<uint8_t>> Bodies;
    bool IsSilent = false;
    std::vector<std::string> RequestedUrls;

private:
    std::vector<TaskCompletionSource<HttpResponse>> _unanswered;
};

/// A language with one text, "Greeting", as an entry for the built-in folder.
ConfigArchiveEntry MakeTestLanguage(std::string_view language, std::string greeting);

/// For `VANT_USE_TYPES`.
void RegisterTestApplicationTypes(TypeList& types);

class TestApplication final : public IVantorPlatform {
public:
    static constexpr VantDuration FrameDuration = VantDuration::FromMilliseconds(20);

    TestApplication();
    ~TestApplication() override;

    MemoryFileSystem Files;
    CapturedLog Log;
    MemoryHttpClient Http;
    ManualScheduler Scheduler;
    MemoryPreferences Preferences;
    LanguageId SystemLanguage;
    /// Offline, and without stored progress.
    VantorClientOptions Options;

    std::string PersistentDataPath() const override { return "/data"; }
    std::string BuiltinDataPath() const override { return "/builtin"; }
    /// What the device says of itself; a test changes the battery, the screen or the reach to play a change.
    EngineSystemInfo System;
    EnginePlatformInfo Platform{.ApplicationVersion = std::string("1.2")};
    /// How often either description has been read in full.
    mutable int FullReads = 0;

    EngineSystemInfo SystemInfo() const override { return ++FullReads, System; }
    EnginePlatformInfo PlatformInfo() const override { return ++FullReads, Platform; }
    bool UpdateDynamicInfo(EngineSystemInfo& system, EnginePlatformInfo& platform) const override;
    LanguageId DeviceLanguage() const override { return SystemLanguage; }

    static ConfigArchive BuildConfig(std::string_view englishName = "English");

    /// Initializes the default client.
    void Launch();
    /// Launches if need be, connects, and runs frames until there is a player. Throws if none comes.
    TestPlayerModel& StartSession();
    /// Ends the application as if it were closed; the files stay.
    void Quit();

    void RunFrame();
    void RunFor(VantDuration duration);
    TestPlayerModel& Player() const;

private:
    bool _isLaunched = false;
};

} // namespace Vantor
