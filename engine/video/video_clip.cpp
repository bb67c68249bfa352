#include "engine/video/video_clip.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace Engine {
namespace {

/// The main header begins with these, after "RIFF", the size, "AVI ", "LIST", the size, "hdrl", "avih", the size.
constexpr qint64 MainHeaderAt = 32;
/// The first stream's header follows it, after "LIST", the size, "strl", "strh", the size.
constexpr qint64 StreamHeaderTagAt = MainHeaderAt + 56 + 12;
constexpr qint64 StreamScaleAt = StreamHeaderTagAt + 8 + 20;
constexpr qint64 HeaderBytes = StreamScaleAt + 8;
constexpr double MicrosecondsPerSecond = 1'000'000;

quint32 Read32(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

QString VideoClip::Name() const {
    return QFileInfo(Path).completeBaseName();
}

std::optional<VideoClip> ReadVideoClip(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = file.read(HeaderBytes);
    if (head.size() < HeaderBytes || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI " ||
        head.mid(24, 4) != "avih") {
        return std::nullopt;
    }

    // The stream's own rate is exact, where the main header rounds the time of a frame to microseconds.
    const quint32 microsecondsPerFrame = Read32(head, MainHeaderAt);
    const quint32 scale = Read32(head, StreamScaleAt);
    const quint32 rate = Read32(head, StreamScaleAt + 4);
    const bool exact = head.mid(StreamHeaderTagAt, 4) == "strh" && scale != 0 && rate != 0;
    if (!exact && microsecondsPerFrame == 0) return std::nullopt;
    return VideoClip{
        .Path = path,
        .FrameCount = Read32(head, MainHeaderAt + 16),
        .FrameRate = exact ? static_cast<double>(rate) / scale : MicrosecondsPerSecond / microsecondsPerFrame,
        .Size =
            QSize(static_cast<int>(Read32(head, MainHeaderAt + 32)), static_cast<int>(Read32(head, MainHeaderAt + 36))),
    };
}

} // namespace Engine
