// Writes the daily tasks of the config into a text file for review: one line a task, its levels, what it asks for and
// what it gives.
#pragma once

#include <QDateTime>
#include <span>
#include <string>

namespace GameLogic {
struct DailyTaskDefinition;
class SharedGameConfig;
} // namespace GameLogic

namespace Client::DailyTasksToTextFile {

/// "DailyTaskDefinition_" and the number from 1, then start level, end level, required item, required amount,
/// reward item and reward amount, each after a comma. A missing item is written as nothing.
std::string ExportLines(std::span<const GameLogic::DailyTaskDefinition* const> tasks);

/// "dailyTasks_", the day, month and year, "_", the hour of the 12-hour clock, minute and second with "-" between
/// them, and ".txt". Two exports in one second share a name, and the second replaces the first.
std::string FileName(const QDateTime& localTime);

/// Writes the config's daily tasks into `directory` (by default the current one) and returns the file's path.
std::string ExportTutorialDialogue(const GameLogic::SharedGameConfig& config,
                                   const QDateTime& localTime = QDateTime::currentDateTime(),
                                   const std::string& directory = "");

} // namespace Client::DailyTasksToTextFile
