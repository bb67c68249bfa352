// A film on disk, with what a player needs to know before it plays it: how many frames it has, and how fast they go.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace Engine {

struct VideoClip {
    QString Path;
    int64_t FrameCount = 0;
    double FrameRate = 0;
    QSize Size;

    QString Name() const;
};

/// Reads the headers of an AVI file. None for a file that is missing or is no AVI.
std::optional<VideoClip> ReadVideoClip(const QString& path);

} // namespace Engine
