#include "tests/support/connection/test_application.h"

#include "sdk/config/config_registration.h"
#include "sdk/config/default_shared_game_config.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/connection/connection_types.h"
#include "tests/support/connection/fake_network.h"
#include "tests/support/model/config_fixtures.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

namespace VantorClient = DefaultIntegration::VantorClient;

GameDeclarations TestGame() {
    return {
        .Options = {.GameMagic = "TEST", .SupportedLogicVersions = {1, TestPlayerModel::TestLogicVersion}},
        .ConfigTypes = {&SharedGameConfigBase::StaticConfigType()},
        .MakePlayerModel = []() -> Shared<IPlayerModelBase> { return MakeShared<TestPlayerModel>(); },
        .Types = {RegisterTestModelTypes, RegisterConnectionTypes},
    };
}

} // namespace

Task<HttpResponse> MemoryHttpClient::SendAsync(HttpRequest request, CancellationToken) {
    RequestedUrls.push_back(request.Url);
    if (IsSilent) return _unanswered.emplace_back().GetTask();

    for (const auto& [path, body] : Bodies) {
        if (request.Url.ends_with(path)) return CompletedTask(HttpResponse{.StatusCode = 200, .Body = body});
    }
    return CompletedTask(HttpResponse{.StatusCode = 404});
}

ConfigArchiveEntry MakeTestLanguage(std::string_view language, std::string greeting) {
    LocalizationLanguage texts{.LanguageId = LanguageId::FromString(language)};
    texts.Translations.Add(TranslationId::FromString("Greeting"), std::move(greeting));
    return texts.ExportBinaryConfigArchiveEntry();
}

void RegisterTestApplicationTypes(TypeList& types) {
    RegisterTestModelTypes(types);
    RegisterConfigTypes(types);
    RegisterConnectionTypes(types);
    GameConfigRepository(TestGame().ConfigTypes).AddSerializableTypes(types);
}

TestApplication::TestApplication() {
    // The core starts once, and the tests that share the process have types and configs of their own.
    VantorCore::Initialize(TestGame());
    InitializeTestTypes();
    GameConfigRepository::InitializeSingleton(TestGame().ConfigTypes);

    Files.CreateDirectory(PersistentDataPath());
    Files.CreateDirectory("/builtin/Localizations");
    BuildConfig().WriteToFile("/builtin/SharedGameConfig.vta");
    ConfigArchive(VantTime::Epoch, {MakeTestLanguage("en", "Hello"), MakeTestLanguage("fi", "Hei")})
        .WriteToDirectory("/builtin/Localizations");

    Options.Game = TestGame();
    Options.Services = {this, &Scheduler, std::make_shared<FakeNetwork>(), &Http, &Preferences};
    Options.AutoCreateVantorSDKBehavior = true;
    Options.DebuggingOptions.EnablePlayerConsistencyChecks = true;
}

TestApplication::~TestApplication() {
    Quit();
}

ConfigArchive TestApplication::BuildConfig(std::string_view englishName) {
    SharedGameConfigBase config;
    const std::string languages = Format("LanguageId,DisplayName\nen,{0}\nfi,Suomi\nsv,Svenska", englishName);
    BuildConfigFromCsv(config, {{"Languages", languages},
                                {"InAppProducts",
                                 "ProductId,Type,Price,HasDynamicContent,GoogleId\n"
                                 "Gems,Consumable,2,false,g.Gems\n"
                                 "Bundle,Consumable,5,true,g.Bundle\n"
                                 "Club,Subscription,3,false,g.Club"}});
    return {VantTime::Epoch, config.ExportVtcArchiveEntries()};
}

void TestApplication::Launch() {
    VantorClient::Initialize(Options);
    _isLaunched = true;
}

TestPlayerModel& TestApplication::StartSession() {
    if (!_isLaunched) Launch();
    VantorClient::Connect();
    // Long enough for an offline server that asks a refusing disk again, and again.
    for (int frame = 0; frame < 500; ++frame) {
        RunFrame();
        if (VantorClient::PlayerModel()) return Player();
    }
    throw InvalidOperationException("No session started:\n" + Join("\n", Log.Lines()));
}

void TestApplication::Quit() {
    if (std::exchange(_isLaunched, false)) VantorClient::Deinitialize();
    VantorSDK::Shutdown();
}

bool TestApplication::UpdateDynamicInfo(EngineSystemInfo& system, EnginePlatformInfo& platform) const {
    const bool changed = system.BatteryLevel != System.BatteryLevel || system.ScreenWidth != System.ScreenWidth ||
                         system.ScreenHeight != System.ScreenHeight ||
                         platform.InternetReachability != Platform.InternetReachability;
    system.BatteryLevel = System.BatteryLevel;
    system.ScreenWidth = System.ScreenWidth;
    system.ScreenHeight = System.ScreenHeight;
    platform.InternetReachability = Platform.InternetReachability;
    return changed;
}

void TestApplication::RunFrame() {
    Scheduler.Advance(FrameDuration);
    VantorClient::Update();
    EndOfFrame.Invoke();
}

void TestApplication::RunFor(VantDuration duration) {
    for (const VantDuration end = Scheduler.Uptime() + duration; Scheduler.Uptime() < end;) RunFrame();
}

TestPlayerModel& TestApplication::Player() const {
    return Cast<TestPlayerModel>(*Ptr<IPlayerModelBase>(VantorClient::PlayerModel()));
}

} // namespace Vantor
