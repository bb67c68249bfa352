// Makes the sample game's films from its own pictures: each frame is drawn from the art in content/art/, and the
// frames are written as an AVI of JPEG pictures into the given folder.
//
//     vellmoor-videos ART_FOLDER OUTPUT_FOLDER
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "tools/videos/avi_writer.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int FramesPerSecond = 24;
constexpr int JpegQuality = 85;

/// The art of content/art/, each picture parsed once.
class Art {
public:
    explicit Art(QString folder) : _folder(std::move(folder)) {}

    /// Centred on the point, `width` wide, the height as the picture's own proportions give it.
    void Draw(QPainter& painter, const QString& name, QPointF centre, double width, double opacity = 1) {
        QSvgRenderer& picture = Picture(name);
        const QSizeF size = picture.viewBoxF().size();
        const double height = width * size.height() / size.width();
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        picture.render(&painter, QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height));
        painter.restore();
    }

private:
    QSvgRenderer& Picture(const QString& name) {
        auto found = _pictures.find(name);
        if (found != _pictures.end()) return *found->second;

        auto picture = std::make_unique<QSvgRenderer>(_folder + "/" + name + ".svg");
        if (!picture->isValid())
            throw std::runtime_error("No picture " + name.toStdString() + " in " + _folder.toStdString());
        return *_pictures.emplace(name, std::move(picture)).first->second;
    }

    QString _folder;
    std::map<QString, std::unique_ptr<QSvgRenderer>> _pictures;
};

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double SmoothStep(double from, double to, double at) {
    const double t = Clamp01((at - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// A character from the pieces that the map's characters are made of, standing at its feet. `walk` swings the legs.
void DrawCharacter(QPainter& painter, Art& art, const QString& who, QPointF feet, double unit, double walk,
                   double hop) {
    const QPointF centre = feet + QPointF(0, -60 * unit - hop);
    art.Draw(painter, "characters/shadow", feet + QPointF(0, -8 * unit), 62 * unit, 0.8);
    for (const int side : {-1, 1}) {
        painter.save();
        painter.translate(centre + QPointF(9 * side * unit, 26 * unit));
        painter.rotate(18 * side * qSin(walk));
        art.Draw(painter, "characters/" + who + "_leg", QPointF(0, 14 * unit), 34 * unit);
        painter.restore();
    }
    const double bob = 3 * unit * qAbs(qSin(walk));
    art.Draw(painter, "characters/" + who + "_body_front", centre + QPointF(0, 10 * unit - bob), 58 * unit);
    art.Draw(painter, "characters/" + who + "_head_front", centre + QPointF(0, -30 * unit - bob), 54 * unit);
}

void DrawSparkle(QPainter& painter, QPointF at, double size, double opacity) {
    if (opacity <= 0) return;
    painter.save();
    painter.setOpacity(opacity);
    painter.translate(at);
    QPainterPath star;
    for (int point = 0; point < 8; ++point) {
        const double radius = point % 2 ? size * 0.28 : size;
        const double angle = point * M_PI / 4 - M_PI / 2;
        const QPointF corner(radius * qCos(angle), radius * qSin(angle));
        point ? star.lineTo(corner) : star.moveTo(corner);
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor("#a8680e"), size * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor("#ffd84d"));
    painter.drawPath(star);
    painter.restore();
}

/// The morning after Kestin first came: the lane, the gate, and Kestin walking up to it.
QImage KestinArrivesFrame(Art& art, int frame, int frames) {
    const double seconds = static_cast<double>(frame) / FramesPerSecond;
    const double length = static_cast<double>(frames) / FramesPerSecond;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor("#bfe6f5"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The camera drifts along the lane and closes in a little.
    const double drift = SmoothStep(0, length, seconds);
    painter.translate(Width / 2.0, Height / 2.0);
    painter.scale(1.08 - 0.06 * drift, 1.08 - 0.06 * drift);
    painter.translate(-Width / 2.0 + 50 - 100 * drift, -Height / 2.0);

    art.Draw(painter, "scenery/estate_backdrop", QPointF(Width / 2.0, Height / 2.0), 760);
    art.Draw(painter, "map/tree", QPointF(-10, 560), 230);
    art.Draw(painter, "map/small_tree", QPointF(590, 600), 150);
    art.Draw(painter, "map/gate", QPointF(Width / 2.0, 700), 380);
    art.Draw(painter, "map/long_grass", QPointF(120, 800), 150);
    art.Draw(painter, "map/flowers", QPointF(450, 820), 130);

    // Kestin walks in from the right, and hops when he is at the gate.
    const double walkIn = SmoothStep(0.8, 3.6, seconds);
    const double arrived = Clamp01((seconds - 3.8) / 0.6);
    const double hop = arrived > 0 && arrived < 1 ? 40 * qSin(arrived * M_PI) : 0;
    const QPointF feet(700 - 310 * walkIn, 860);
    const double walk = walkIn > 0 && walkIn < 1 ? seconds * 2 * M_PI * 2.2 : 0;
    DrawCharacter(painter, art, "kestin", feet, 1.6, walk, hop);

    for (int sparkle = 0; sparkle < 3; ++sparkle) {
        const double start = 4.2 + 0.25 * sparkle;
        const double shine =
            SmoothStep(start, start + 0.3, seconds) * (1 - SmoothStep(start + 0.6, start + 1.0, seconds));
        DrawSparkle(painter, QPointF(200 + 70 * sparkle, 640 - 30 * (sparkle % 2)), 26, shine);
    }
    painter.resetTransform();

    // In from white and back to it, as the slide shows come and go.
    const double fade = std::max(1 - SmoothStep(0, 0.5, seconds), SmoothStep(length - 0.5, length, seconds));
    if (fade > 0) painter.fillRect(image.rect(), QColor(255, 255, 255, static_cast<int>(255 * fade)));
    return image;
}

struct Film {
    const char* Name;
    double Seconds;
    QImage (*Frame)(Art&, int frame, int frames);
};

// The intro is also kept under its asset address, from which the developers' action loads it.
constexpr Film Films[] = {{"kestin_arrives", 6, &KestinArrivesFrame}, {"IntroVideo01", 6, &KestinArrivesFrame}};

QByteArray Jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", JpegQuality)) throw std::runtime_error("JPEG pictures cannot be written here");
    return bytes;
}

void Make(const Film& film, Art& art, const QString& output) {
    const int frames = static_cast<int>(film.Seconds * FramesPerSecond);
    AviWriter writer(output + "/" + film.Name + ".avi", Width, Height, FramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) writer.AddFrame(Jpeg(film.Frame(art, frame, frames)));
    writer.Finish();
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: vellmoor-videos ART_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    // Pictures only, and no lettering: no window system is needed, only the picture formats.
    QCoreApplication application(argc, argv);
    Art art(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(output)) throw std::runtime_error("Cannot make " + output.toStdString());

    QStringList names;
    for (const Film& film : Films) {
        Make(film, art, output);
        names << QString(film.Name) + ".avi";
    }
    QFile index(output + "/Index.txt");
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("Cannot write the index");
    index.write((names.join('\n') + '\n').toUtf8());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vellmoor-videos: %s\n", error.what());
    return 1;
}
