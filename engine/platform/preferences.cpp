/*
 * Keeps the preferences as one JSON object in memory, loaded when the shared `Store` is made.
 * Getters and setters touch only `Values`; `Save` compares it with `Saved`, the content last read
 * from or committed to the file, and writes when they differ. A change that no `Save` follows is
 * lost with the process.
 */
#include "engine/platform/preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "engine/app/service.h"
#include "engine/platform/data_folder.h"
#include "sdk/core/logging/engine_log.h"

namespace Engine::Preferences {
namespace {

struct Store {
    QString Path = QString::fromStdString(DataFolder() + "/Preferences.json");
    QJsonObject Saved = Read(Path);
    QJsonObject Values = Saved;

    // A file that is missing or cannot be opened gives an empty object silently; one that opens
    // but holds no JSON object gives the warning as well.
    static QJsonObject Read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};

        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (!document.isObject())
            Vantor::EngineLog::Write(Vantor::EngineLogType::Warning,
                                     "The preferences are damaged, and start empty again");
        return document.object();
    }
};

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QJsonValue Get(std::string_view key) {
    return Service<Store>().Values.value(ToQt(key));
}

void Set(std::string_view key, const QJsonValue& value) {
    Service<Store>().Values.insert(ToQt(key), value);
}

} // namespace

bool HasKey(std::string_view key) {
    return !Get(key).isUndefined();
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key).toString(ToQt(fallback)).toStdString();
}

int GetInt(std::string_view key, int fallback) {
    return Get(key).toInt(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return static_cast<float>(Get(key).toDouble(fallback));
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, ToQt(value));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    Service<Store>().Values.remove(ToQt(key));
}

void DeleteAll() {
    Service<Store>().Values = {};
}

void Save() {
    auto& store = Service<Store>();
    if (store.Values == store.Saved) return;

    QSaveFile file(store.Path);
    if (file.open(QIODevice::WriteOnly)) {
        // Set before the write, so that the values go into a file that only its owner may read.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(QJsonDocument(store.Values).toJson());
        if (file.commit()) store.Saved = store.Values;
    }
    // Covers a failed open and a failed commit alike, since `Saved` catches up only after a
    // commit.
    if (store.Values != store.Saved) {
        Vantor::EngineLog::Write(Vantor::EngineLogType::Error,
                                 "The preferences cannot be saved: " + file.errorString().toStdString());
    }
}

} // namespace Engine::Preferences
