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
#include <cstring>
#include <future>
#include <memory>

namespace Engine::LaunchPictures {
namespace {

constexpr quint32 Magic = 0x564c5032; // "VLP2"
constexpr int LargestSide = 4096;
constexpr qsizetype MostEntries = 8192;
/// A start paints some 10 to 20 MB; a larger file is not one that this store wrote.
constexpr qint64 MostFileBytes = 256 << 20;
/// The store is written again once more than this share of what a start used had to be painted anew.
constexpr qsizetype RewriteShare = 8;
/// Besides what this start used, the file goes on keeping what earlier starts used, in windows of other sizes, up to
/// this many bytes of pixels in all, so that a player who moves between a few windows does not have it written at
/// every start.
constexpr qint64 MostKeptBytes = 64 << 20;

/// Where a kept image lies in the file, and the check of its key, placing and pixels.
struct Entry {
    QRectF Rect;
    qint32 Width = 0;
    qint32 Height = 0;
    qint32 Format = 0;
    quint64 Check = 0;
    qint64 Offset = 0;

    [[nodiscard]] qint64 Bytes() const { return qint64(Width) * Height * 4; }
};

struct Store {
    QString Path;
    QByteArray Stamp;
    /// The file read at `Open`, held open so that an image is read only when it is asked for.
    std::shared_ptr<QFile> File;
    QList<QString> Order;
    QHash<QString, Entry> Index;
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

bool Storable(const QImage& image) {
    const auto format = image.format();
    return (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32) && image.width() >= 1 &&
           image.height() >= 1 && image.width() <= LargestSide && image.height() <= LargestSide;
}

/// FNV-1a over 8-byte words: each step is a bijection of the running value, so one changed word always shows.
quint64 Mix(quint64 hash, const void* data, qint64 size) {
    constexpr quint64 Prime = 0x100000001b3;
    const auto* bytes = static_cast<const uchar*>(data);
    qint64 at = 0;
    for (; at + 8 <= size; at += 8) {
        quint64 word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        hash = (hash ^ word) * Prime;
    }
    for (; at < size; ++at) hash = (hash ^ bytes[at]) * Prime;
    return hash;
}

quint64 CheckOfPlacing(const QString& key, const Entry& entry) {
    constexpr quint64 Basis = 0xcbf29ce484222325;
    const qreal place[] = {entry.Rect.x(), entry.Rect.y(), entry.Rect.width(), entry.Rect.height()};
    const qint32 shape[] = {entry.Width, entry.Height, entry.Format};
    quint64 hash = Mix(Basis, key.constData(), key.size() * qint64(sizeof(QChar)));
    hash = Mix(hash, place, sizeof place);
    return Mix(hash, shape, sizeof shape);
}

quint64 CheckOfPixels(quint64 hash, const QImage& image) {
    for (int y = 0; y < image.height(); ++y) hash = Mix(hash, image.constScanLine(y), qint64(image.width()) * 4);
    return hash;
}

Entry EntryOf(const QString& key, const PlacedImage& placed) {
    Entry entry{placed.Rect, placed.Image.width(), placed.Image.height(), placed.Image.format()};
    entry.Check = CheckOfPixels(CheckOfPlacing(key, entry), placed.Image);
    return entry;
}

/// The image of an entry, read from the file, or a null one when its bytes are not those that were written.
QImage ReadImage(QFile& file, const QString& key, const Entry& entry) {
    if (!file.seek(entry.Offset)) return {};
    QImage image(entry.Width, entry.Height, static_cast<QImage::Format>(entry.Format));
    if (image.isNull()) return {};
    const qint64 rowBytes = qint64(entry.Width) * 4;
    for (int y = 0; y < entry.Height; ++y) {
        if (file.read(reinterpret_cast<char*>(image.scanLine(y)), rowBytes) != rowBytes) return {};
    }
    return CheckOfPixels(CheckOfPlacing(key, entry), image) == entry.Check ? image : QImage();
}

/// Reads the index of the file, which lists every image before their pixels; the pixels are read when asked for.
void ReadIndex(Store& store) {
    auto file = std::make_shared<QFile>(store.Path);
    if (!file->open(QIODevice::ReadOnly) || file->size() > MostFileBytes) return;

    QDataStream in(file.get());
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    QByteArray keptStamp;
    qint32 count = 0;
    in >> magic >> keptStamp >> count;
    if (in.status() != QDataStream::Ok || magic != Magic || keptStamp != store.Stamp || count < 0 ||
        count > MostEntries)
        return;

    QList<QString> order;
    QHash<QString, Entry> index;
    qint64 pixelBytes = 0;
    for (qint32 at = 0; at < count; ++at) {
        QString key;
        Entry entry;
        in >> key >> entry.Rect >> entry.Width >> entry.Height >> entry.Format >> entry.Check;
        const bool known = entry.Format == QImage::Format_ARGB32_Premultiplied || entry.Format == QImage::Format_RGB32;
        if (in.status() != QDataStream::Ok || !known || entry.Width < 1 || entry.Height < 1 ||
            entry.Width > LargestSide || entry.Height > LargestSide || index.contains(key))
            return;
        entry.Offset = pixelBytes;
        pixelBytes += entry.Bytes();
        order << key;
        index.insert(key, entry);
    }
    // The pixels follow the index; a file of another length was cut short or is not whole.
    const qint64 pixelsStart = file->pos();
    if (pixelsStart + pixelBytes != file->size()) return;
    for (Entry& entry : index) entry.Offset += pixelsStart;

    store.File = std::move(file);
    store.Order = std::move(order);
    store.Index = std::move(index);
}

struct Writing {
    QString Path;
    QByteArray Stamp;
    QList<std::pair<QString, PlacedImage>> Used;
    /// The file that was read, and what of it to keep besides.
    std::shared_ptr<QFile> Old;
    QList<std::pair<QString, Entry>> Kept;
};

// Takes the writing whole, so that its pictures are let go of as the write ends: the task that runs it lasts as long as
// its future, which the store keeps for the rest of the game, and would hold every picture of the start past the budget
// of the cache of pictures.
void WriteFile(Writing writing) {
    QDir().mkpath(QFileInfo(writing.Path).path());
    QSaveFile file(writing.Path);
    if (!file.open(QIODevice::WriteOnly)) return;

    // An image of the old file that no longer matches its check is not passed on. The index comes before the pixels,
    // so each is checked before it is listed, and read again as it is written, to hold no more than one at a time.
    QList<std::pair<QString, Entry>> kept;
    for (const auto& [key, entry] : writing.Kept) {
        if (!ReadImage(*writing.Old, key, entry).isNull()) kept.emplace_back(key, entry);
    }

    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << Magic << writing.Stamp << static_cast<qint32>(writing.Used.size() + kept.size());
    const auto writeEntry = [&](const QString& key, const Entry& entry) {
        out << key << entry.Rect << entry.Width << entry.Height << entry.Format << entry.Check;
    };
    for (const auto& [key, placed] : writing.Used) writeEntry(key, EntryOf(key, placed));
    for (const auto& [key, entry] : kept) writeEntry(key, entry);

    for (const auto& [key, placed] : writing.Used) {
        const QImage& image = placed.Image;
        for (int y = 0; y < image.height(); ++y)
            out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    for (const auto& [key, entry] : kept) {
        // Changed on the disk since it was checked: the file is left as it was.
        const QImage image = ReadImage(*writing.Old, key, entry);
        if (image.isNull()) return file.cancelWriting();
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
    store = Store{.Path = path, .Stamp = stamp};
    ReadIndex(store);
    store.Open = true;
}

void Close() {
    Store& store = TheStore();
    if (!store.Open) return;

    store.Open = false;
    // A start paints a few new texts, such as the times of its offers; those alone are not worth writing it all again.
    if (store.PaintedBytes * RewriteShare > store.UsedBytes) {
        Writing writing{store.Path, store.Stamp, std::move(store.Used), store.File, {}};
        qint64 bytes = store.UsedBytes;
        for (const QString& key : store.Order) {
            const Entry& entry = store.Index[key];
            if (store.UsedKeys.contains(key) || bytes + entry.Bytes() > MostKeptBytes ||
                writing.Used.size() + writing.Kept.size() >= MostEntries)
                continue;
            bytes += entry.Bytes();
            writing.Kept.emplace_back(key, entry);
        }
        // The images are shared and never changed once painted, so another thread may write them out.
        store.Writing = std::async(std::launch::async, WriteFile, std::move(writing));
    }
    std::future<void> running = std::move(store.Writing);
    store = Store{};
    store.Writing = std::move(running);
}

const PlacedImage* Find(const QString& key) {
    Store& store = TheStore();
    if (!store.Open) return nullptr;

    if (const auto read = store.Read.constFind(key); read != store.Read.constEnd()) return &read.value();
    const auto entry = store.Index.constFind(key);
    if (entry == store.Index.constEnd()) return nullptr;
    const QImage image = ReadImage(*store.File, key, entry.value());
    if (image.isNull()) {
        // Damaged: painted anew, and not passed on to the next file.
        store.Order.removeOne(key);
        store.Index.erase(entry);
        return nullptr;
    }
    return &store.Read.insert(key, {image, entry->Rect}).value();
}

void Keep(const QString& key, const PlacedImage& placed, bool paintedAnew) {
    Store& store = TheStore();
    if (!store.Open) return;

    // The file holds the images as the painters make them; another kind is painted again at every start.
    if (!Storable(placed.Image) || store.UsedKeys.contains(key) || store.Used.size() >= MostEntries) return;
    if (paintedAnew) store.PaintedBytes += placed.Image.sizeInBytes();
    store.UsedBytes += placed.Image.sizeInBytes();
    store.UsedKeys.insert(key);
    store.Used.emplace_back(key, placed);
}

} // namespace Engine::LaunchPictures
