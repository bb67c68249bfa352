#include "client/game/launcher.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <thread>

#include "client/app/deployment/build_info.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/loading/scene_loader_helper.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/sdk_host.h"
#include "client/debug/tests/device_test_runner.h"
#include "client/game/game_setup.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/tasks_inbox/web/web_view_popup.h"
#include "engine/app/application.h"
#include "engine/audio/audio_engine.h"
#include "engine/graphics/launch_pictures.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/deep_links.h"
#include "engine/platform/web_view.h"
#include "logic/game_logic.h"
#include "sdk/connection/connection_types.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Vantor;

namespace {

constexpr const char* Usage = R"(Usage: vellmoor [options] [deep link]

Starts the game.

  --deployment ID   the server environment, from content/DeploymentConfig.json (default: offline)
  --data-dir DIR    where the game is saved (default: your folder for application data)
  --size WxH        the size of the window, such as 540x960
  --help            show this text

Automated tests, as a test farm launches them:
  --start-tests         run the game's own tests inside it, then quit; the exit code is 1 when one failed,
                        and the failure names the test and its step
  --test-run-id ID      the run that the results belong to
  --device-name NAME    the machine that the results come from
  --test-results DIR    where each test keeps its events, log lines and screenshots, beside results.json
                        (default: TestResults in the data folder)

The built config and texts are read from the folder 'content' beside the program's own, or from VELLMOOR_CONTENT_DIR.
)";

constexpr int UsageExitCode = 2;
constexpr std::chrono::milliseconds SignalPollInterval(50);
/// How long the game may take to tear itself down once a signal has had it stored.
constexpr std::chrono::seconds TeardownDeadline(10);

volatile std::sig_atomic_t quitSignalled = 0;
/// Set once a signal's quit has stored the game: from then on nothing is lost by ending at once.
volatile std::sig_atomic_t storedForSignal = 0;

/// The data folder's lock, which an early end removes itself; a signal handler cannot reach Qt's.
std::array<char, PATH_MAX> lockPath{};

/// Only what a signal handler may do.
[[noreturn]] void EndNow() {
    if (lockPath[0] != '\0') unlink(lockPath.data());
    _exit(EXIT_SUCCESS);
}

void OnQuitSignal(int) {
    if (storedForSignal) EndNow();
    quitSignalled = 1;
}

/// The teardown joins threads, closes the browser's processes and the sound device, any of which a sick system can
/// hold up; the player is already stored, so the process ends without them after a while.
void EndAfterTheDeadline() {
    std::thread([] {
        std::this_thread::sleep_for(TeardownDeadline);
        constexpr char message[] = "vellmoor: the game was saved, but did not close in time; it ends without waiting\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof(message) - 1);
        EndNow();
    }).detach();
}

QSize ParseSize(const QString& text) {
    const auto match = QRegularExpression("^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$").match(text);
    if (!match.hasMatch()) {
        throw ArgumentException(Format("'{0}' is not a window size such as 540x960.", text.toStdString()));
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

/// Qt would abort.
void RequireDisplay() {
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        throw InvalidOperationException("There is no display to open a window on.");
    }
}

/// Without a graphics card OpenGL is emulated, and redraws the whole window for every sparkle: that takes three times
/// the processor time and twice the memory of Qt's software renderer, which looks the same.
bool ShouldRenderInSoftware() {
#ifdef Q_OS_LINUX
    const bool isChosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    const bool hasCard = std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                                             [](const char* device) { return QFile::exists(device); });
    return !isChosen && !hasCard;
#else
    return false;
#endif
}

/// Before Qt starts. The emulation would still be loaded for the web view's shared context, though nothing draws with
/// it: its shader compiler alone keeps some 60 MB resident. Without it the web view draws in software, as it does with
/// no display at all.
void LeaveOutEmulatedOpenGL() {
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

/// Before Qt allocates anything. The C library takes a block larger than its threshold straight from the system and
/// gives it back when it is freed, but it raises that threshold to the size of each such block freed, up to 32 MB:
/// after a few popups have come and gone, every picture is cut from the heap, whose holes it keeps, and the game grows
/// by what it ever showed at once. A fixed threshold also keeps it from trimming only when 128 KB are free at the top.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int LargeBlockBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, LargeBlockBytes);
#endif
}

/// Two games on one folder would overwrite each other's progress.
void Claim(QLockFile& dataFolderLock) {
    // The lock of a game that has crashed is still recognized as stale, by its process.
    dataFolderLock.setStaleLockTime(0);
    if (dataFolderLock.tryLock()) return;

    throw IOException(Format(dataFolderLock.error() == QLockFile::LockFailedError
                                 ? "The game is already running on the data folder '{0}'."
                                 : "The data folder '{0}' cannot be written to.",
                             Engine::DataFolder()));
}

void SelectDeployment(const QString& id) {
    DeploymentConfig& config = DeploymentConfig::Instance();
    if (!id.isEmpty()) config.SelectedSpecId = id.toStdString();

    std::vector<std::string> known;
    for (const DeploymentSpec& spec : config.Specs) known.push_back(spec.Id);
    if (std::ranges::find(known, config.SelectedSpecId) == known.end()) {
        throw ArgumentException(
            Format("There is no deployment '{0}'. Choose one of: {1}.", config.SelectedSpecId, Join(", ", known)));
    }
    if (DeploymentConfig::Selected().LogLevel >= LogLevel::Warning) CLog::SetLevel(CLogLevel::OnlyErrors);
}

void CheckBuiltinLanguages(const std::string& folder) {
    LanguageStore store(LogChannel::Empty(), folder, Engine::CacheFolder());
    store.Open(LocalizationStorageFormat::Binary);
    if (store.BuiltinLanguages().Count() == 0) throw IOException("There are no texts.");

    for (const LanguageId language : store.BuiltinLanguages().Keys()) {
        if (!store.LoadBuiltin(language)) throw IOException(Format("The texts in '{0}' cannot be read.", language));
    }
}

void UseBuiltContent() {
    const QString beside = QCoreApplication::applicationDirPath() + "/../content";
    SdkEnvironment& environment = SdkEnvironment::Instance();
    environment.BuiltinDataPath = QDir::cleanPath(qEnvironmentVariable("VELLMOOR_CONTENT_DIR", beside)).toStdString();

    GameLogic::InitializeGameLogic({.RegisterTypes = RegisterConnectionTypes});
    try {
        environment.LoadBuiltinGameConfig();
        CheckBuiltinLanguages(JoinPath(environment.BuiltinDataPath, "Localizations"));
    } catch (const std::exception& error) {
        throw IOException(Format("The game's content in '{0}' is missing or damaged: {1}", environment.BuiltinDataPath,
                                 error.what()));
    }
}

/// The harness's keys come from the command line on the desktop.
void SetLaunchExtras(const LaunchOptions& options) {
    LaunchExtras& extras = LaunchExtras::Current();
    if (options.StartTests) extras.Put(std::string(ProcessArguments::ARG_START_TESTS));
    if (!options.TestRunId.isNull())
        extras.Put(std::string(ProcessArguments::ARG_TEST_RUN_ID), options.TestRunId.toStdString());
    if (!options.DeviceName.isNull()) {
        extras.Put(std::string(ProcessArguments::ARG_DEVICE_NAME), options.DeviceName.toStdString());
    }
}

std::shared_ptr<DeviceTestRun> StartTestsIfAsked(const LaunchOptions& options) {
    SetLaunchExtras(options);
    const ProcessArguments arguments = ProcessArguments::Read();
    if (!arguments.RunAutomatedTests) return nullptr;

    const QString folder = options.TestResults.isEmpty() ? QString::fromStdString(Engine::DataFolder()) + "/TestResults"
                                                         : QDir(options.TestResults).absolutePath();
    auto run = std::make_shared<DeviceTestRun>();
    DeviceTestRunner::Start({.Arguments = arguments, .ResultsFolder = folder.toStdString()}, run);
    return run;
}

int RunUntilQuit(Engine::Application& application) {
    QTimer signalPoll;
    signalPoll.callOnTimeout([&application, &signalPoll] {
        if (!quitSignalled) return;
        signalPoll.stop();
        // Stored first, as a phone stores an app that it sends away, so that nothing in the teardown can lose the game.
        application.PauseAndQuit();
        storedForSignal = 1;
        EndAfterTheDeadline();
    });
    signalPoll.start(SignalPollInterval);
    return application.Run();
}

int Play(const LaunchOptions& options, const QString& assetsFolder) {
    SetUpGame();
    // Declared first: the game is saved as the application ends.
    std::optional<QLockFile> dataFolderLock;
    Engine::Application application({.Title = "Vellmoor",
                                     .ContentFolders = {assetsFolder},
                                     .DataFolder = options.DataFolder,
                                     .WindowSize = options.WindowSize});
    Claim(dataFolderLock.emplace(QString::fromStdString(Engine::DataFolder()) + "/vellmoor.lock"));
    const QByteArray lockFile = QFile::encodeName(dataFolderLock->fileName());
    if (lockFile.size() < static_cast<qsizetype>(lockPath.size())) std::ranges::copy(lockFile, lockPath.begin());
    SelectDeployment(options.Deployment);
    UseBuiltContent();
    Engine::DeepLinks::Current().LaunchLink = options.DeepLink.toStdString();
    // Tests leave this out, and so hear nothing and can measure everything.
    Engine::AudioEngine::UseDevice();
    // The sample game's web pages, which its mails, its help and its policies link to, are served by the game itself.
    const std::string samplePages = SampleWeb::EnsureServed();
    ShowSupportPagesInGame(samplePages);
    ShowMakersPagesInGame(samplePages);

    // What the start paints was kept by the last one; the loading screen closes the store once the game answers.
    Engine::LaunchPictures::Open(QString::fromStdString(Engine::CacheFolder()) + "/LaunchPictures",
                                 Engine::LaunchPictures::Stamp({assetsFolder}));
    SceneLoaderHelper::LoadVantorStart();
    if (!MainStateManager::Instance()) throw InvalidOperationException("The game could not start.");
    const std::shared_ptr<DeviceTestRun> tests = StartTestsIfAsked(options);
    const int exitCode = RunUntilQuit(application);
    if (!tests || tests->Passed()) return exitCode;

    for (const QString& line : QString::fromStdString(tests->FailureSummary()).split('\n', Qt::SkipEmptyParts)) {
        std::fprintf(stderr, "vellmoor: %s\n", qPrintable(line));
    }
    return EXIT_FAILURE;
}

} // namespace

LaunchOptions LaunchOptions::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"deployment", "", "ID"},
                       {"data-dir", "", "DIR"},
                       {"size", "", "WxH"},
                       {"start-tests", ""},
                       {"test-run-id", "", "ID"},
                       {"device-name", "", "NAME"},
                       {"test-results", "", "DIR"}});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!parser.parse(QStringList("vellmoor") + arguments)) throw ArgumentException(parser.errorText().toStdString());
    if (parser.positionalArguments().size() > 1) throw ArgumentException("Only one deep link can be given.");

    return {.Deployment = parser.value("deployment"),
            .DataFolder = parser.value("data-dir"),
            .WindowSize = parser.isSet("size") ? ParseSize(parser.value("size")) : QSize(),
            .DeepLink = parser.positionalArguments().value(0),
            .ShowHelp = parser.isSet("help"),
            .StartTests = parser.isSet("start-tests"),
            .TestRunId = parser.isSet("test-run-id") ? parser.value("test-run-id") : QString(),
            .DeviceName = parser.isSet("device-name") ? parser.value("device-name") : QString(),
            .TestResults = parser.value("test-results")};
}

int Launch(int argumentCount, char** arguments, const QString& assetsFolder) {
    ReturnLargeBlocksToTheSystem();
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, OnQuitSignal);

    try {
        const auto options = LaunchOptions::Parse(QStringList(arguments + 1, arguments + argumentCount));
        if (options.ShowHelp) {
            std::fputs(Usage, stdout);
            return EXIT_SUCCESS;
        }

        RequireDisplay();
        QCoreApplication::setApplicationName("Vellmoor");
        QCoreApplication::setApplicationVersion(QString::fromStdString(BuildInfo::Version()));
        const bool inSoftware = ShouldRenderInSoftware();
        if (inSoftware) LeaveOutEmulatedOpenGL();
        Engine::PrepareWebViewsBeforeQt();
        const QGuiApplication qt(argumentCount, arguments);
        if (inSoftware) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return Play(options, assetsFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellmoor: %s\n", error.what());
        return dynamic_cast<const ArgumentException*>(&error) ? UsageExitCode : EXIT_FAILURE;
    }
}

} // namespace Client
