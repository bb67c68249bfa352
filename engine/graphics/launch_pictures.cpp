#include "engine/graphics/launch_pictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <future>
#include <optional>

namespace Engine::LaunchPictures {
namespace {

constexpr quint32 Magic = 0x564c5031; // "VLP1"
constexpr int LargestSide = 4096;
constexpr qsizetype MostEntries = 4096;
/// A start paints a few megabytes; a larger file is not one that this store wrote.
constexpr qint64 MostFileBytes = 256 << 20;
/// The store is written again once more than this share of what a start used had to be painted anew.
constexpr qsizetype RewriteShare = 8;

struct Store {
    QString Path;
    QByteArray Stamp;
    QHash<QString, PlacedImage> Read;
    /// What this start used, in the order in which it was painted or read.
    QList<std::pair<QString, PlacedImage>> Used;
    QSet<QString> UsedKeys;
    bool Open = false;
    qsizetype UsedBytes = 0;
    qsizetype PaintedBytes = 0;
    /// The last write, which may still run while the game plays.
    std::future<void> Writing;
};

Store& TheStore() {
    static Store store;
    return store;
}

void AddTree(QCryptographicHash& hash, const QString& folder, QDir::Filters filter) {
    QStringList lines;
    for (QDirIterator entries(folder, filter | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         entries.hasNext();) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        lines << entry.filePath() + u'|' + QString::number(entry.size()) + u'|' +
                     QString::number(entry.lastModified().toMSecsSinceEpoch());
    }
    lines.sort();
    hash.addData(folder.toUtf8());
    hash.addData(lines.join(u'\n').toUtf8());
}

QHash<QString, PlacedImage> ReadFile(const QString& path, const QByteArray& stamp) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MostFileBytes) return {};

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    QByteArray keptStamp;
    qint32 count = 0;
    in >> magic >> keptStamp >> count;
    if (in.status() != QDataStream::Ok || magic != Magic || keptStamp != stamp || count < 0 || count > MostEntries)
        return {};

    QHash<QString, PlacedImage> images;
    for (qint32 index = 0; index < count; ++index) {
        QString key;
        QRectF rect;
        qint32 width = 0;
        qint32 height = 0;
        qint32 format = 0;
        in >> key >> rect >> width >> height >> format;
        const bool known = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
        if (in.status() != QDataStream::Ok || !known || width < 1 || height < 1 || width > LargestSide ||
            height > LargestSide)
            return {};

        QImage image(width, height, static_cast<QImage::Format>(format));
        const int rowBytes = width * 4;
        for (int y = 0; y < height; ++y) {
            if (in.readRawData(reinterpret_cast<char*>(image.scanLine(y)), rowBytes) != rowBytes) return {};
        }
        images.insert(key, {image, rect});
    }
    return images;
}

void WriteFile(const QString& path, const QByteArray& stamp, const QList<std::pair<QString, PlacedImage>>& images) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;

    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << Magic << stamp << static_cast<qint32>(images.size());
    for (const auto& [key, placed] : images) {
        const QImage& image = placed.Image;
        out << key << placed.Rect << qint32(image.width()) << qint32(image.height()) << qint32(image.format());
        for (int y = 0; y < image.height(); ++y)
            out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    if (out.status() == QDataStream::Ok) file.commit();
}

void WaitForWriting(Store& store) {
    if (store.Writing.valid()) store.Writing.get();
}

} // namespace

QByteArray Stamp(const QStringList& contentFolders) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(qVersion()));
    const QFileInfo program(QCoreApplication::applicationFilePath());
    hash.addData(QString::number(program.size()).toUtf8());
    hash.addData(QString::number(program.lastModified().toMSecsSinceEpoch()).toUtf8());
    // Fontconfig orders the fonts that stand in for a missing letter by the language of the locale.
    hash.addData(QLocale::system().name().toUtf8());
    for (const char* variable : {"LANG", "LC_ALL", "LANGUAGE"}) hash.addData(qgetenv(variable) + '|');
    // A font that is installed, updated or removed changes the time of its folder, as fontconfig itself relies on.
    QStringList fontFolders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    fontFolders << "/usr/share/fonts" << "/usr/local/share/fonts";
    fontFolders.removeDuplicates();
    for (const QString& folder : fontFolders) {
        const QFileInfo info(folder);
        if (!info.isDir()) continue;
        hash.addData(QString::number(info.lastModified().toMSecsSinceEpoch()).toUtf8());
        AddTree(hash, folder, QDir::Dirs);
    }
    for (const QString& folder : contentFolders) AddTree(hash, QDir(folder).absolutePath(), QDir::Files);
    return hash.result();
}

void Open(const QString& path, const QByteArray& stamp) {
    Store& store = TheStore();
    WaitForWriting(store);
    store.Path = path;
    store.Stamp = stamp;
    store.Read = ReadFile(path, stamp);
    store.Used.clear();
    store.UsedKeys.clear();
    store.UsedBytes = 0;
    store.PaintedBytes = 0;
    store.Open = true;
}

void Close() {
    Store& store = TheStore();
    if (!store.Open) return;

    store.Open = false;
    store.Read.clear();
    store.UsedKeys.clear();
    // A start paints a few new texts, such as the times of its offers; those alone are not worth writing it all again.
    if (store.PaintedBytes * RewriteShare > store.UsedBytes) {
        // The images are shared and never changed once painted, so another thread may write them out.
        store.Writing = std::async(std::launch::async, WriteFile, store.Path, store.Stamp, std::move(store.Used));
    }
    store.Used = {};
}

const PlacedImage* Find(const QString& key) {
    Store& store = TheStore();
    if (!store.Open) return nullptr;

    const auto found = store.Read.constFind(key);
    return found == store.Read.constEnd() ? nullptr : &found.value();
}

void Keep(const QString& key, const PlacedImage& placed, bool paintedAnew) {
    Store& store = TheStore();
    if (!store.Open) return;

    if (store.UsedKeys.contains(key) || store.Used.size() >= MostEntries) return;
    if (paintedAnew) store.PaintedBytes += placed.Image.sizeInBytes();
    store.UsedBytes += placed.Image.sizeInBytes();
    store.UsedKeys.insert(key);
    store.Used.emplace_back(key, placed);
}

} // namespace Engine::LaunchPictures
