// Runs the program itself, as a player would.
#include <gmock/gmock.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <filesystem>

#include "tests/support/sdk/temporary_directory.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using testing::HasSubstr;

// Bounds one wait, not a whole test: StartPlaying applies it afresh each time it waits for more
// output.
constexpr int PatienceMilliseconds = 120'000;

// Each test works in a folder of its own, with a private copy of the content, so that a test may
// damage or delete files without touching the build's. Games started within one test share that
// folder and its data, which the test of a second instance depends on.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        std::filesystem::copy(VELLMOOR_BUILD_DIR "/content", _folder.PathOf("content"),
                              std::filesystem::copy_options::recursive);
        Write("leaks", "leak:libfontconfig\nleak:libfreetype\n");
    }

    QString PathOf(std::string_view name) const { return QString::fromStdString(_folder.PathOf(name)); }

    // Replaces a file that is already there. A failed assertion leaves only this function, and the
    // calling test goes on.
    void Write(std::string_view name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Returns without waiting for the game; callers wait for its output or its end.
    void Start(QProcess& game, const QStringList& arguments) const {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QML_DISABLE_DISK_CACHE", "1");
        environment.insert("XDG_RUNTIME_DIR", PathOf(""));
        // LeakSanitizer reads suppressions from a file, hence the path. Its list of matched
        // suppressions is turned off because it would add to the output, which ExpectRefusal
        // requires to be a single line.
        environment.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions=" + PathOf("leaks"));
        environment.insert("VELLMOOR_CONTENT_DIR", PathOf("content"));
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        // The caller's arguments come last, so a test's own --data-dir follows the default one,
        // and the test of unusable folders expects the later to count.
        game.start(VELLMOOR_BUILD_DIR "/bin/vellmoor", QStringList{"--data-dir", PathOf("data")} + arguments);
    }

    /// The main scene reports the link, for which there is no handler.
    void StartPlaying(QProcess& game) const {
        Start(game, {"--size", "360x640", "quillory://gift?id=1"});
        QByteArray output;
        // The output is gathered over all reads, since the message may arrive in pieces. A game
        // that ends early makes the wait fail at once, and the assertion then prints what it said.
        while (!output.contains("No handler for: gift")) {
            ASSERT_TRUE(game.waitForReadyRead(PatienceMilliseconds)) << output.toStdString();
            output += game.readAll();
        }
    }

    void ExpectRefusal(const QStringList& arguments, const std::string& message) const {
        QProcess game;
        Start(game, arguments);
        ASSERT_TRUE(game.waitForFinished(PatienceMilliseconds));
        const QByteArray output = game.readAll();
        // After a crash the exit code means nothing, so a refusal must first be a normal exit.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(game.exitCode(), 0);
        EXPECT_THAT(output.toStdString(), testing::AllOf(testing::StartsWith("vellmoor: "), HasSubstr(message)));
        // One line break means the message and nothing else: an additional warning from a library
        // fails the test too.
        EXPECT_EQ(output.count('\n'), 1) << output.toStdString();
    }

private:
    Vantor::TemporaryDirectory _folder;
};

TEST_F(ProgramTest, ExplainsItself) {
    QProcess game;
    Start(game, {"--help"});
    ASSERT_TRUE(game.waitForFinished(PatienceMilliseconds));
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.readAll().toStdString(), testing::AllOf(HasSubstr("--deployment ID"), HasSubstr("--start-tests"),
                                                             HasSubstr("--test-results DIR")));
}

TEST_F(ProgramTest, RefusesBadOptions) {
    ExpectRefusal({"--colour"}, "colour");
    ExpectRefusal({"--size", "0x5"}, "'0x5' is not a window size");
    ExpectRefusal({"--deployment", "moon"}, "'moon'. Choose one of: offline, offline-checked, localhost.");
}

TEST_F(ProgramTest, RefusesADataFolderThatItCannotUse) {
    // A plain file cannot have a folder inside it, so "file/data" cannot be created.
    Write("file", "");
    ExpectRefusal({"--data-dir", PathOf("file/data")}, "cannot be made");
    // This folder exists, but the kernel lets nobody create files in it, not even root.
    ExpectRefusal({"--data-dir", "/proc/self"}, "cannot be written to");
}

TEST_F(ProgramTest, RefusesMissingOrDamagedContent) {
    const std::string message = "is missing or damaged";
    // The damage builds up from step to step within the same copy, so the order matters: a spoilt
    // text file, no text folder, a resized config, no content at all.
    Write("content/Localizations/en.vtc", "damaged");
    ExpectRefusal({}, message);
    QDir(PathOf("content/Localizations")).removeRecursively();
    ExpectRefusal({}, message + ": There are no texts.");
    QFile::resize(PathOf("content/SharedGameConfig.vta"), 3000);
    ExpectRefusal({}, message);
    QDir(PathOf("content")).removeRecursively();
    ExpectRefusal({}, message);
}

TEST_F(ProgramTest, RefusesASecondInstanceButNotTheSuccessorOfACrashedOne) {
    QProcess first;
    StartPlaying(first);
    ExpectRefusal({}, "already running");
    // SIGKILL gives the game no chance to tidy up, so the successor meets the data folder just as
    // the first one left it.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(PatienceMilliseconds));

    QProcess successor;
    StartPlaying(successor);
    successor.terminate();
    EXPECT_TRUE(successor.waitForFinished(PatienceMilliseconds));
}

TEST_F(ProgramTest, SavesAndQuitsPromptlyOnASignalAndAtOnceOnASecondOne) {
    // Generous, for a loaded machine and the sanitizers; a game that hangs in its teardown takes far longer.
    const std::chrono::milliseconds quitBudget = Vantor::Testing::Patience(std::chrono::seconds(20));
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const int numSignals : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << " sent " << numSignals << " times");
            QDir(PathOf("data")).removeRecursively();
            QProcess game;
            // Without this wrapper a failed start would end only the helper. The process id of a
            // game that is not running is 0, and kill with 0 signals the whole process group, this
            // test included.
            ASSERT_NO_FATAL_FAILURE(StartPlaying(game));
            const QString state = PathOf("data/VantorPersistedState.vtb");
            const QDateTime storedBefore = QFileInfo(state).lastModified();
            // Keeps the time of the save on quitting apart from the earlier one, as the comparison
            // below is strict.
            QThread::msleep(20);
            for (int sent = 0; sent < numSignals; ++sent) kill(static_cast<pid_t>(game.processId()), signal);

            QElapsedTimer quitting;
            quitting.start();
            ASSERT_TRUE(game.waitForFinished(static_cast<int>(quitBudget.count())));
            EXPECT_LT(quitting.elapsed(), quitBudget.count());
            // A signal left to its default action would show as a crash exit, so this proves that
            // the game handled it.
            EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();
            EXPECT_GT(QFileInfo(state).lastModified(), storedBefore) << "stored as it quit";
            EXPECT_FALSE(QFile::exists(PathOf("data/vellmoor.lock")));
        }
    }
}

} // namespace
} // namespace Client
