// Files of the game, found by name: everything in the content folders, and the QML, SVG and JSON files that the build
// embeds from beside the sources. A name is a file's name, with or without its extension and with as many of its
// folders as are needed to tell it apart: "lantern", "lantern.svg", "art/lantern".
#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>
#include <typeinfo>

namespace Engine {
namespace Assets {

constexpr const char* EmbeddedFolder = ":/vellmoor";

/// The path of the asset, among the files with one of the extensions (any, when none is given).
std::optional<QString> Locate(QAnyStringView name, const QStringList& extensions = {});
/// Like `Locate`, but a missing asset is an error that names it.
QString Require(QAnyStringView name, const QStringList& extensions = {});

QByteArray ReadFile(const QString& path);
QUrl UrlOf(const QString& path);

/// Called by the application: lists the files once, so that no name can reach outside them.
void Index(const QStringList& contentFolders);

/// Where `Load` remembers a loaded asset.
std::weak_ptr<const void>& CacheEntry(const QString& path, const std::type_info& kind);

/// Loads an asset, or shares the copy that somebody still holds; it is unloaded with its last reference.
/// A kind of asset has a static `Extensions()` and a constructor from a path.
template <class Kind>
std::shared_ptr<const Kind> Load(QAnyStringView name) {
    const QString path = Require(name, Kind::Extensions());
    if (const auto held = CacheEntry(path, typeid(Kind)).lock()) return std::static_pointer_cast<const Kind>(held);

    auto asset = std::make_shared<const Kind>(path);
    CacheEntry(path, typeid(Kind)) = asset;
    return asset;
}

} // namespace Assets

struct TextAsset {
    static QStringList Extensions() { return {"json", "txt", "csv"}; }
    explicit TextAsset(const QString& path) : Text(Assets::ReadFile(path).toStdString()) {}

    std::string Text;
};

/// A file that its player or viewer reads by itself, such as a video.
struct FileAsset {
    static QStringList Extensions() { return {}; }
    explicit FileAsset(const QString& path) : Url(Assets::UrlOf(path)) {}

    QUrl Url;
};

} // namespace Engine
