/*
 * Streams JPEG frames into a RIFF container as they arrive and keeps only their offsets and sizes
 * in memory. The constructor lays down placeholder headers and opens the "movi" list, and each
 * added frame goes onto its end and into the index. Finishing appends the index, then seeks back
 * to fill in what was unknown before: the frame count, the largest frame and the sizes of the open
 * lists. That works because the headers have a fixed length, so rewriting them never moves the
 * frames.
 */
#include "tools/videos/avi_writer.h"

#include <QtEndian>
#include <stdexcept>

namespace {

// A flag of the main header, whereas `KeyFrame` marks an index entry; the equal values are
// unrelated.
constexpr quint32 HasIndex = 0x10;
constexpr quint32 KeyFrame = 0x10;
constexpr int MainHeaderSize = 56;
constexpr int StreamHeaderSize = 56;
constexpr int BitmapHeaderSize = 40;
constexpr int BitsPerPixel = 24;

void Put32(QByteArray& bytes, quint32 value) {
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

void Put16(QByteArray& bytes, quint16 value) {
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

// Takes exactly four characters without the terminator, so shorter tags need padding, as in "AVI
// ".
void PutTag(QByteArray& bytes, const char* tag) {
    bytes.append(tag, 4);
}

QByteArray Chunk(const char* tag, const QByteArray& payload) {
    QByteArray chunk;
    PutTag(chunk, tag);
    Put32(chunk, static_cast<quint32>(payload.size()));
    chunk.append(payload);
    // RIFF chunks start at even offsets. The pad byte is not counted in the size: a payload of 5
    // bytes records 5 but takes 8 + 5 + 1 = 14.
    if (payload.size() % 2) chunk.append('\0');
    return chunk;
}

QByteArray List(const char* type, const QByteArray& payload) {
    QByteArray list;
    PutTag(list, type);
    list.append(payload);
    return Chunk("LIST", list);
}

} // namespace

AviWriter::AviWriter(const QString& path, int width, int height, int framesPerSecond)
    : _file(path), _width(width), _height(height), _framesPerSecond(framesPerSecond) {
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " + _file.errorString().toStdString());
    // The headers are written last, when the frames are counted; they take the same room in every file.
    WriteHeaders();
    // The position of the "LIST" tag, 212 with these headers; its size field lies 4 further on and
    // "movi" 8 further on. The first frame therefore gets offset 4.
    _moviStart = _file.pos();
    QByteArray movi;
    PutTag(movi, "LIST");
    Put32(movi, 0);
    PutTag(movi, "movi");
    _file.write(movi);
}

void AviWriter::AddFrame(const QByteArray& jpeg) {
    // Offsets count from the "movi" tag.
    const auto offset = static_cast<quint32>(_file.pos() - (_moviStart + 8));
    _file.write(Chunk("00dc", jpeg));
    // The size without header or padding, the same number that the frame's chunk records.
    _index.push_back({offset, static_cast<quint32>(jpeg.size())});
    _largestFrame = std::max(_largestFrame, static_cast<quint32>(jpeg.size()));
}

void AviWriter::Finish() {
    const qint64 moviEnd = _file.pos();
    QByteArray index;
    for (const Entry& entry : _index) {
        PutTag(index, "00dc");
        // Each JPEG decodes on its own, so a player may seek to any frame.
        Put32(index, KeyFrame);
        Put32(index, entry.Offset);
        Put32(index, entry.Size);
    }
    _file.write(Chunk("idx1", index));
    const qint64 end = _file.pos();

    _file.seek(0);
    // This writes a zero RIFF size again, so the real one must be patched in afterwards.
    WriteHeaders();
    QByteArray moviSize;
    // A list's size leaves out its own tag and size field, hence the 8.
    Put32(moviSize, static_cast<quint32>(moviEnd - _moviStart - 8));
    _file.seek(_moviStart + 4);
    _file.write(moviSize);
    QByteArray riffSize;
    Put32(riffSize, static_cast<quint32>(end - 8));
    _file.seek(4);
    _file.write(riffSize);
    if (!_file.flush()) throw std::runtime_error("Cannot finish " + _file.fileName().toStdString());
    _file.close();
}

void AviWriter::WriteHeaders() {
    const auto frames = static_cast<quint32>(_index.size());
    // Rounded down, 41666 at 24 frames a second; the stream header keeps the exact rate as 24 over
    // 1.
    const auto microsecondsPerFrame = static_cast<quint32>(1'000'000 / _framesPerSecond);

    QByteArray main;
    Put32(main, microsecondsPerFrame);
    // An upper bound on bytes per second, as if every frame were the largest.
    Put32(main, _largestFrame * static_cast<quint32>(_framesPerSecond));
    Put32(main, 0);
    Put32(main, HasIndex);
    Put32(main, frames);
    Put32(main, 0);
    Put32(main, 1);
    Put32(main, _largestFrame);
    Put32(main, static_cast<quint32>(_width));
    Put32(main, static_cast<quint32>(_height));
    for (int reserved = 0; reserved < 4; ++reserved) Put32(main, 0);
    Q_ASSERT(main.size() == MainHeaderSize);

    QByteArray stream;
    PutTag(stream, "vids");
    PutTag(stream, "MJPG");
    Put32(stream, 0);
    Put16(stream, 0);
    Put16(stream, 0);
    Put32(stream, 0);
    Put32(stream, 1);
    Put32(stream, static_cast<quint32>(_framesPerSecond));
    Put32(stream, 0);
    Put32(stream, frames);
    Put32(stream, _largestFrame);
    Put32(stream, 0xFFFFFFFF);
    Put32(stream, 0);
    Put16(stream, 0);
    Put16(stream, 0);
    Put16(stream, static_cast<quint16>(_width));
    Put16(stream, static_cast<quint16>(_height));
    Q_ASSERT(stream.size() == StreamHeaderSize);

    QByteArray format;
    Put32(format, BitmapHeaderSize);
    Put32(format, static_cast<quint32>(_width));
    Put32(format, static_cast<quint32>(_height));
    Put16(format, 1);
    Put16(format, BitsPerPixel);
    PutTag(format, "MJPG");
    Put32(format, static_cast<quint32>(_width * _height * 3));
    for (int unused = 0; unused < 4; ++unused) Put32(format, 0);
    Q_ASSERT(format.size() == BitmapHeaderSize);

    const QByteArray headers =
        List("hdrl", Chunk("avih", main) + List("strl", Chunk("strh", stream) + Chunk("strf", format)));
    QByteArray riff;
    PutTag(riff, "RIFF");
    Put32(riff, 0);
    PutTag(riff, "AVI ");
    _file.write(riff + headers);
}
