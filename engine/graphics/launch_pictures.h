// The pictures and texts that the game paints while it starts are nearly the same at every start, and painting them
// (outlined letters above all) takes a good share of the wait before the game answers a tap. They are kept in one file
// of the cache folder and read back at the next start, pixel for pixel, instead of being painted again.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "engine/graphics/image_nodes.h"

namespace Engine::LaunchPictures {

/// What the kept images were painted from: this build of the game, the Qt libraries, the installed fonts, the locale
/// that picks among them and the files of the content folders. Kept images of another stamp are not read.
QByteArray Stamp(const QStringList& contentFolders);

/// Opens what the last start kept in `path` under the same stamp, and from now on keeps what the game paints. Only the
/// list of the images is read here; an image is read when it is asked for.
void Open(const QString& path, const QByteArray& stamp);
/// Once the game has started: writes what was used since `Open`, if more than an eighth of it had to be painted anew
/// (on the first start, or in a window of another size), followed by what the file held for other windows, and lets go
/// of everything. Nothing is kept while it is closed.
void Close();

/// A kept image painted for that key, if the store is open and has one whose bytes are those that were written.
const PlacedImage* Find(const QString& key);
/// Keeps the image painted for that key, when the store is open, for the next start.
void Keep(const QString& key, const PlacedImage& placed, bool paintedAnew);

} // namespace Engine::LaunchPictures
