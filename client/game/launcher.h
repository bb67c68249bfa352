// Takes the program from its command line to the start scene. Whatever would keep the game from running is found
// before the window opens, and told in one message.
#pragma once

#include <QSize>
#include <QStringList>

namespace Client {

struct LaunchOptions {
    /// Throws `ArgumentException`, saying what is wrong. The program's name is not among the arguments.
    static LaunchOptions Parse(const QStringList& arguments);

    /// Each is empty unless it was given.
    QString Deployment;
    QString DataFolder;
    QSize WindowSize;
    QString DeepLink;
    bool ShowHelp = false;
    /// The automated tests run inside the game, which quits after them.
    bool StartTests = false;
    QString TestRunId;
    QString DeviceName;
    /// Where the tests keep what they recorded. Empty: TestResults in the data folder.
    QString TestResults;
};

/// The program: returns its exit code. `assetsFolder` holds the art and the deployments.
int Launch(int argumentCount, char** arguments, const QString& assetsFolder);

} // namespace Client
