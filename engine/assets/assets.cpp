/*
 * Lists the content folders and the embedded files once, and answers every lookup from that list
 * instead of the disk. `Index` has to run before the first `Locate`, and the order in which it
 * adds files decides which of several matches wins.
 */
#include "engine/assets/assets.h"

#include <QDirIterator>
#include <QFile>
#include <typeindex>

#include "engine/app/service.h"
#include "sdk/core/exceptions.h"

namespace Engine::Assets {
namespace {

struct Entry {
    QString Path;
    QString Extension;
};

struct Catalog {
    /// Each file is listed under its name with and without the extension, the preferred files first.
    QHash<QString, QList<Entry>> ByFileName;
    // The kind is part of the key, so one file can be held as two kinds of asset. The pointers are
    // weak: the cache keeps nothing loaded.
    std::map<std::pair<QString, std::type_index>, std::weak_ptr<const void>> Loaded;
};

QStringList FilesBelow(const QString& folder) {
    QStringList paths;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) paths << files.next();
    // The iterator promises no order; sorting makes the choice between files of one name the same
    // on every run.
    paths.sort();
    return paths;
}

} // namespace

void Index(const QStringList& contentFolders) {
    auto& index = Service<Catalog>().ByFileName;
    index.clear();
    for (const QString& folder : contentFolders + QStringList{EmbeddedFolder}) {
        for (const QString& path : FilesBelow(QDir(folder).absolutePath())) {
            const QFileInfo file(path);
            const Entry entry{path, file.suffix()};
            index[file.fileName()] << entry;
            // Just the last extension is cut, which is also the one in the entry: `map.v2.json` is
            // found as `map.v2`.
            index[file.completeBaseName()] << entry;
        }
    }
}

std::optional<QString> Locate(QAnyStringView name, const QStringList& extensions) {
    // The slash makes folder names match whole: `art/lantern` is looked up under `lantern` and
    // fits `/art/lantern.svg`, but not `/smart/lantern.svg`.
    const QString ending = '/' + name.toString();
    for (const Entry& entry : Service<Catalog>().ByFileName.value(ending.section('/', -1))) {
        if (!extensions.isEmpty() && !extensions.contains(entry.Extension)) continue;
        if (entry.Path.endsWith(ending) || entry.Path.endsWith(ending + '.' + entry.Extension)) return entry.Path;
    }
    return std::nullopt;
}

QString Require(QAnyStringView name, const QStringList& extensions) {
    if (const auto path = Locate(name, extensions)) return *path;

    const QString kind = extensions.isEmpty() ? QString() : " (" + extensions.join(", ") + ")";
    throw Vantor::FileNotFoundException(("There is no asset named '" + name.toString() + "'" + kind).toStdString());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Vantor::IOException(("The asset '" + path + "' cannot be read: " + file.errorString()).toStdString());
    }
    return file.readAll();
}

QUrl UrlOf(const QString& path) {
    return path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
}

std::weak_ptr<const void>& CacheEntry(const QString& path, const std::type_info& kind) {
    // A first request makes an empty entry, whose `lock` gives null; `Load` then writes the new
    // asset through the reference.
    return Service<Catalog>().Loaded[{path, kind}];
}

} // namespace Engine::Assets
