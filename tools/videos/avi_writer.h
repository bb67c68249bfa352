// Writes a film of JPEG frames into an AVI file, the simplest container that every player reads.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

class AviWriter {
public:
    /// Throws `std::runtime_error` when the file cannot be written.
    AviWriter(const QString& path, int width, int height, int framesPerSecond);
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    void AddFrame(const QByteArray& jpeg);
    /// Writes the headers and the index; nothing may be added afterwards.
    void Finish();

private:
    struct Entry {
        quint32 Offset;
        quint32 Size;
    };

    void WriteHeaders();

    QFile _file;
    int _width;
    int _height;
    int _framesPerSecond;
    std::vector<Entry> _index;
    quint32 _largestFrame = 0;
    qint64 _moviStart = 0;
};
