/*
 * Turns the config's daily tasks into comma-separated lines and writes them to a text file named
 * after the given time. `ExportTutorialDialogue` gathers the tasks, picks the folder, and joins
 * the results of `FileName` and `ExportLines`, which touch no files themselves.
 */
#include "client/debug/dumps/daily_tasks_to_text_file.h"

#include <QDir>
#include <vector>

#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "sdk/core/enum.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"

namespace Client::DailyTasksToTextFile {

using namespace Vantor;

namespace {

constexpr int HoursOnTheClock = 12;

// An unset reference gives an empty field, so the commas and the columns after it stay in place.
std::string ItemText(const VantRef<GameLogic::ItemDefinition>& item) {
    return item ? EnumToString(item.Key()) : "";
}

} // namespace

std::string ExportLines(std::span<const GameLogic::DailyTaskDefinition* const> tasks) {
    std::string text;
    // The number is the task's position in the span, not an id from the config, so it shifts when
    // tasks are added or reordered.
    int32_t number = 1;
    for (const GameLogic::DailyTaskDefinition* task : tasks) {
        text += Format("DailyTaskDefinition_{0},{1},{2},{3},{4},{5},{6}\n", number++, task->StartLevel, task->EndLevel,
                       ItemText(task->RequiredItemType), task->RequiredItemsAmount, ItemText(task->RewardItemType),
                       task->RewardItemAmount);
    }
    return text;
}

std::string FileName(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // The remainder is 0 at midnight and at noon, and both become 12; 14:07:09 gives "02-07-09".
    const int hour = time.hour() % HoursOnTheClock == 0 ? HoursOnTheClock : time.hour() % HoursOnTheClock;
    return Format("dailyTasks_{0:D2}{1:D2}{2:D4}_{3:D2}-{4:D2}-{5:D2}.txt", date.day(), date.month(), date.year(), hour,
                  time.minute(), time.second());
}

std::string ExportTutorialDialogue(const GameLogic::SharedGameConfig& config, const QDateTime& localTime,
                                   const std::string& directory) {
    std::vector<const GameLogic::DailyTaskDefinition*> tasks;
    for (const GameLogic::DailyTaskDefinition& task : config.DailyTasks.Values()) tasks.push_back(&task);

    const std::string folder = directory.empty() ? QDir::currentPath().toStdString() : directory;
    const std::string path = JoinPath(folder, FileName(localTime));
    FileSystem::Current().WriteAllText(path, ExportLines(tasks));
    return path;
}

} // namespace Client::DailyTasksToTextFile
