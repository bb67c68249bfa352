#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMatrix4x4>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QTimer>

#include "engine/app/screen.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image_nodes.h"
#include "engine/graphics/label.h"
#include "engine/graphics/launch_pictures.h"
#include "engine/graphics/picture_cache.h"
#include "engine/graphics/rich_text.h"
#include "engine/graphics/text_block.h"
#include "engine/graphics/writing_language.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/sdk/allocations.h"
#include "tests/support/sdk/test_time.h"

namespace Engine {
namespace {

class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        AddAsset("white.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#fff"/></svg>)");
        Make(R"(Rectangle { anchors.fill: parent; color: "black" })");
    }

    /// The box around everything that is not black, in window pixels.
    QRect Ink() {
        const QImage picture = Screenshot();
        QRect ink;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) > 30) ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }
};

TEST_F(GraphicsTest, PicturesAreRasterizedOncePerSizeAndLook) {
    const auto key = [](int side, QColor tint) {
        return RasterizePicture("icons/coin", {side, side}, {tint}).cacheKey();
    };
    EXPECT_EQ(key(64, Qt::red), key(64, QColor(255, 0, 0, 100)));
    EXPECT_NE(key(64, Qt::red), key(64, Qt::white));
    EXPECT_NE(key(64, Qt::red), key(65, Qt::red));

    const QColor apple = RasterizePicture("glyph:🍎", {32, 32}).pixelColor(16, 20);
    EXPECT_GT(apple.red(), 2 * apple.green());
}

/// Half-transparent pixels, which a premultiplied picture keeps exactly only if its bytes are kept as they are.
QImage FaintGradient() {
    QImage image = TransparentImage({37, 5});
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, qPremultiply(qRgba(250, 7 * x, 40 * y, 3 * x + y)));
    }
    return image;
}

TEST_F(GraphicsTest, WhatAStartPaintedIsReadBackByTheNextPixelForPixel) {
    namespace Kept = LaunchPictures;
    const QTemporaryDir folder;
    const QString path = folder.filePath("Cache/LaunchPictures");
    const QImage faint = FaintGradient();
    const PlacedImage text{faint.copy(1, 1, 20, 3), QRectF(0.5, -2.25, 10, 1.5)};

    Kept::Open(path, "stamp");
    int painted = 0;
    EXPECT_EQ(CachedImage("kept|one", [&] { return ++painted, faint; }), faint);
    CachedText("kept text", [&] { return ++painted, text; });
    // Kept without having been asked for in this run, so that only the store can answer for it below.
    Kept::Keep("kept|only", {faint.mirrored()}, /*paintedAnew=*/true);
    Kept::Close();
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(Kept::Find("kept|one"), nullptr) << "closed";
    Kept::Keep("kept|after", {faint}, true);

    Kept::Open(path, "stamp");
    ASSERT_TRUE(Kept::Find("kept|one"));
    EXPECT_EQ(Kept::Find("kept|one")->Image.format(), faint.format());
    EXPECT_EQ(Kept::Find("kept|one")->Image, faint);
    ASSERT_TRUE(Kept::Find("text|kept text"));
    EXPECT_EQ(Kept::Find("text|kept text")->Image, text.Image);
    EXPECT_EQ(Kept::Find("text|kept text")->Rect, text.Rect);
    EXPECT_EQ(Kept::Find("kept|after"), nullptr);
    EXPECT_EQ(CachedImage("kept|only", [&] { return ++painted, QImage(); }), faint.mirrored());
    // Read, or painted anew in a small part such as a countdown's text: nothing is written again.
    CachedText("a countdown", [&] { return ++painted, PlacedImage{TransparentImage({4, 4}), {}}; });
    QFile::remove(path);
    Kept::Close();
    EXPECT_EQ(painted, 3);
    Kept::Open(path, "stamp");
    EXPECT_EQ(Kept::Find("kept|only"), nullptr);
    Kept::Close();
}

TEST_F(GraphicsTest, AStoreOfAnotherStampOrDamagedIsNotRead) {
    namespace Kept = LaunchPictures;
    const QTemporaryDir folder;
    const QString path = folder.filePath("LaunchPictures");
    const auto write = [&] {
        Kept::Open(path, "stamp");
        Kept::Keep("kept|one", {FaintGradient()}, /*paintedAnew=*/true);
        Kept::Close();
        Kept::Open(path, "stamp");
        Kept::Close();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray whole = write();
    ASSERT_GT(whole.size(), 37 * 5 * 4);

    const auto damaged = [&](qsizetype at, char byte) { return QByteArray(whole).replace(at, 1, QByteArray(1, byte)); };
    const std::tuple<const char*, QByteArray, const char*> cases[] = {
        {nullptr, whole, "kept|one"},
        {"truncated", whole.first(whole.size() - 9), "kept|one"},
        {"longer", whole + "x", "kept|one"},
        {"no magic", damaged(0, 'x'), "kept|one"},
        {"a count past the entries", damaged(4 + 4 + 5 + 3, 9), "kept|one"},
        {"a width beyond any picture",
         QByteArray(whole).replace(whole.indexOf(QByteArray::fromHex("00000025")), 4, QByteArray::fromHex("7fffffff")),
         "kept|one"},
        {"a changed pixel", damaged(whole.size() - 2, 'x'), "kept|one"},
        {"a changed key", QByteArray(whole).replace(QByteArray("\0n\0e", 4), QByteArray("\0n\0f", 4)), "kept|onf"},
        {"empty", {}, "kept|one"},
    };
    for (const auto& [damage, bytes, key] : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        Kept::Open(path, "stamp");
        if (damage) {
            EXPECT_EQ(Kept::Find(key), nullptr) << damage;
        } else {
            ASSERT_TRUE(Kept::Find(key));
            EXPECT_EQ(Kept::Find(key)->Image, FaintGradient());
        }
        Kept::Close();
    }

    write();
    Kept::Open(path, "another stamp");
    EXPECT_EQ(Kept::Find("kept|one"), nullptr);
    Kept::Close();
}

TEST_F(GraphicsTest, AStoreKeepsWhatEarlierWindowsUsedAndAnImageItCannotHoldSpoilsNothing) {
    namespace Kept = LaunchPictures;
    const QTemporaryDir folder;
    const QString path = folder.filePath("LaunchPictures");
    const QImage faint = FaintGradient();

    Kept::Open(path, "stamp");
    Kept::Keep("narrow|picture", {faint}, /*paintedAnew=*/true);
    Kept::Keep("missing", {QImage()}, true);
    Kept::Keep("grey", {faint.convertToFormat(QImage::Format_Grayscale8)}, true);
    Kept::Close();

    // In a wider window every picture is painted anew, and the file is written again with the narrow ones kept.
    Kept::Open(path, "stamp");
    EXPECT_TRUE(Kept::Find("narrow|picture"));
    EXPECT_EQ(Kept::Find("missing"), nullptr);
    EXPECT_EQ(Kept::Find("grey"), nullptr);
    Kept::Keep("wide|picture", {faint.mirrored()}, true);
    Kept::Close();

    // Back in the narrow window all is read, so nothing is written; the wide pictures wait for the next wide start.
    Kept::Open(path, "stamp");
    ASSERT_TRUE(Kept::Find("narrow|picture"));
    EXPECT_EQ(Kept::Find("narrow|picture")->Image, faint);
    ASSERT_TRUE(Kept::Find("wide|picture"));
    EXPECT_EQ(Kept::Find("wide|picture")->Image, faint.mirrored());
    Kept::Keep("narrow|picture", *Kept::Find("narrow|picture"), /*paintedAnew=*/false);
    QFile::remove(path);
    Kept::Close();
    Kept::Open(path, "stamp");
    EXPECT_EQ(Kept::Find("narrow|picture"), nullptr);
    Kept::Close();
}

// A picture of another window whose bytes were damaged on the disk is left out when the file is written again, and the
// rest is written, where it held back the pictures of every later start.
TEST_F(GraphicsTest, ADamagedPictureOfAnotherWindowIsLeftOutOfTheNextFile) {
    namespace Kept = LaunchPictures;
    const QTemporaryDir folder;
    const QString path = folder.filePath("LaunchPictures");
    const QImage faint = FaintGradient();
    Kept::Open(path, "stamp");
    Kept::Keep("narrow|picture", {faint}, /*paintedAnew=*/true);
    Kept::Keep("narrow|damaged", {faint.mirrored()}, true);
    Kept::Close();
    Kept::Open(path, "stamp");
    Kept::Close();
    {
        // The file ends with the pixels of the picture written last.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        ASSERT_FALSE(bytes.isEmpty());
        bytes.back() = char(bytes.back() ^ 0x55);
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A start in a wider window paints its own pictures, and the file is written again with the narrow ones kept.
    Kept::Open(path, "stamp");
    Kept::Keep("wide|picture", {faint.copy(0, 0, 30, 5)}, /*paintedAnew=*/true);
    Kept::Close();
    Kept::Open(path, "stamp");
    EXPECT_TRUE(Kept::Find("wide|picture"));
    ASSERT_TRUE(Kept::Find("narrow|picture"));
    EXPECT_EQ(Kept::Find("narrow|picture")->Image, faint);
    EXPECT_EQ(Kept::Find("narrow|damaged"), nullptr);
    Kept::Close();
}

// Once the file is written, the pictures of the start are the cache's like any other, and go as it keeps to its budget:
// the write held every one of them for as long as the game ran, which left the cache no room for anything else.
TEST_F(GraphicsTest, ThePicturesOfAStartGoFromTheCacheOnceTheyAreWritten) {
    namespace Kept = LaunchPictures;
    const QTemporaryDir folder;
    const QString path = folder.filePath("LaunchPictures");
    // Some 3 MB each: twenty of them are past the largest budget.
    const auto paint = [](int index) { return RasterizePicture("white", {800 + index, 1000}); };
    Kept::Open(path, "stamp");
    const QImage painted = paint(0).copy();
    const qint64 paintedKey = paint(0).cacheKey();
    Kept::Close();

    // Written in another thread: the pictures are looked at again until it has let them go.
    bool letGo = false;
    const auto askForOthers = [&] {
        if (!QFileInfo::exists(path)) return QThread::msleep(10);
        for (int index = 1; index < 20; ++index) paint(index);
        letGo = paint(0).cacheKey() != paintedKey;
    };
    const bool went =
        Vantor::Testing::WaitOnTheWallClock([&] { return letGo; }, std::chrono::seconds(20), askForOthers);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(went) << "still held after the write";
    EXPECT_EQ(paint(0), painted);
    Kept::Open(path, "stamp");
    ASSERT_TRUE(Kept::Find("white|800x1000"));
    EXPECT_EQ(Kept::Find("white|800x1000")->Image, painted);
    Kept::Close();
}

TEST_F(GraphicsTest, AFilledPictureKeepsTheRightQuarters) {
    const std::tuple<FillMethod, qreal, const char*> cases[] = {
        {FillMethod::Horizontal, 0.5, "#.#."}, {FillMethod::Vertical, 0.5, "..##"}, {FillMethod::Radial, 0.25, ".#.."},
        {FillMethod::Radial, 0.75, ".###"},    {FillMethod::Radial, 0, "...."},     {FillMethod::None, 0, "####"},
    };
    for (const auto& [method, amount, expected] : cases) {
        const QImage image = RasterizePicture("white", {20, 20}, {.Filling = method, .FillAmount = amount});
        std::string quarters;
        for (const QPoint point : {QPoint(5, 5), QPoint(15, 5), QPoint(5, 15), QPoint(15, 15)}) {
            quarters += image.pixelColor(point).alpha() ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected);
    }
}

TEST_F(GraphicsTest, ALargeImageHidesOnlyWhatItReallyCovers) {
    AddAsset("holed.svg", R"(<svg viewBox="0 0 10 10">
        <path d="M0 0h10v10h-10zM4 4h2v2h-2z" fill-rule="evenodd" fill="#00f"/></svg>)");
    Make(R"(Rectangle { anchors.fill: parent; color: "red" })");
    QQuickItem* group =
        Make(R"(Item { Plate { objectName: "Lid"; width: 800; height: 800; radius: 100; color: "blue" } })");
    Make(R"(Picture { y: 1000; width: 800; height: 800; source: "holed" })");
    const auto redAt = [&](int x, int y) { return Screenshot().pixelColor(x, y).red(); };

    EXPECT_EQ(redAt(200, 200), 0);
    EXPECT_EQ(redAt(8, 8), 255) << "beside a rounded corner";
    EXPECT_EQ(redAt(200, 700), 255) << "through a hole";

    group->setOpacity(0.5);
    EXPECT_NEAR(redAt(200, 200), 128, 3);
    group->setOpacity(0);
    EXPECT_EQ(redAt(200, 200), 255) << "under a transparent parent";
    group->setOpacity(1);
    Find("Lid")->setProperty("color", QColor(0, 0, 255, 128));
    EXPECT_NEAR(redAt(200, 200), 128, 3);
}

// Between its rounded corners a panel hides what lies beneath it right up to its sides, where the edge of a list that
// scrolls on it comes: a picture there is not drawn, and so never copied at the size at which it is shown, until the
// panel lets it show through.
TEST_F(GraphicsTest, APanelHidesWhatLiesBeneathItBetweenItsCornersUpToItsSides) {
    QQuickItem* beneath = Make(R"(Item {
        transformOrigin: Item.TopLeft
        x: 12; y: 380; scale: 1.5
        Picture { source: "white"; width: 20; height: 20 }
    })");
    QQuickItem* lid = Make(R"(Plate { width: 800; height: 800; radius: 100; color: "blue" })");
    const auto moveBeneath = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            beneath->setY(beneath->y() + 2);
            Step();
            Draw();
        }
    };
    const qsizetype before = ResizedCopyBytes();
    moveBeneath();
    EXPECT_EQ(ResizedCopyBytes(), before);
    EXPECT_EQ(Screenshot().pixelColor(12, 200), QColor(Qt::blue));

    lid->setOpacity(0.5);
    moveBeneath();
    EXPECT_GT(ResizedCopyBytes(), before) << "drawn where it shows through";
}

TEST_F(GraphicsTest, ATextThatWasPaintedBeforeFollowsEveryChangeOfItsLook) {
    QQuickItem* label =
        Make(R"(Label { text: "<i>Old</i> oak"; width: 300; height: 200; outlineColor: "red"; outlineWidth: 3 })");
    const std::pair<const char*, QVariant> changes[] = {
        {"color", QColor(Qt::green)},
        {"outlineColor", QColor(Qt::blue)},
        {"outlineWidth", 6},
        {"drop", 6},
        {"fontSize", 70},
        {"fontFamily", "Noto Sans"},
        {"fontWeight", 400},
        {"richText", false},
        {"wrap", true},
        {"alignment", int(Qt::AlignLeft)},
        {"width", 600},
        {"height", 40},
        {"text", "Elm"},
    };
    for (const auto& [property, value] : changes) {
        const QImage before = Screenshot();
        ASSERT_TRUE(label->setProperty(property, value)) << property;
        EXPECT_TRUE(Screenshot() != before) << property;
    }
}

TEST_F(GraphicsTest, APictureStaysSharpWhenTheWindowGrowsAndAMissingOneIsNamed) {
    AddAsset("half.svg", R"(<svg viewBox="0 0 10 10"><rect width="5" height="10" fill="#fff"/></svg>)");
    QQuickItem* picture = Make(R"(Picture { source: "half"; width: 40; height: 40 })");
    EXPECT_EQ(Ink(), QRect(0, 0, 10, 20));
    ResizeWindow(1080, 1920);
    EXPECT_EQ(Ink(), QRect(0, 0, 20, 40));

    picture->setProperty("source", "icons/unicorn");
    EXPECT_TRUE(TakeError("icons/unicorn"));
    EXPECT_TRUE(Ink().isNull());
}

TEST_F(GraphicsTest, APictureUnderAScaledParentKeepsItsSizeAndLookWhileTheParentMovesOrScales) {
    QQuickItem* map = Make(R"(Item {
        transformOrigin: Item.TopLeft
        scale: 1.5
        Picture { source: "white"; width: 100; height: 100 }
    })");
    // The first frame at a size filters the picture; the next ones copy a resized copy of it.
    const std::tuple<qreal, qreal, QRect> steps[] = {
        {0, 1.5, {0, 0, 75, 75}},   {20, 1.5, {10, 0, 75, 75}}, {44, 1.5, {22, 0, 75, 75}},
        {44, 1.2, {22, 0, 60, 60}}, {0, 1.2, {0, 0, 60, 60}},
    };
    for (const auto& [x, scale, ink] : steps) {
        map->setX(x);
        map->setScale(scale);
        EXPECT_EQ(Ink(), ink) << x << " at " << scale;
        EXPECT_EQ(Ink(), ink) << x << " at " << scale << ", copied";
    }
}

// A picture shown at another size than it was painted for is copied at that size while the size holds. The copies keep
// together to four screens' worth: those that have not been drawn for longest go first, and are made again when they
// are drawn again.
TEST_F(GraphicsTest, ResizedCopiesKeepToFourScreensAndThoseLeastLatelyDrawnGoFirst) {
    constexpr int64_t CopiesBytes = 40 * 300 * 300 * 4;
    const auto enlarged = [this](int count) {
        return Make(QString(R"(Item {
            transformOrigin: Item.TopLeft
            scale: 1.5
            Repeater {
                model: %1
                Picture { source: "white"; width: 400 + 2 * index; height: 400; preserveAspect: false }
            }
        })")
                        .arg(count));
    };
    // Drawn twice at one size, so that each is copied.
    const auto drawTwice = [this](QQuickItem* pictures) {
        Draw();
        Step();
        pictures->setY(pictures->y() + 2);
        Draw();
    };
    QQuickItem* first = enlarged(40);
    drawTwice(first);
    const Vantor::Nullable<int64_t> withCopies = Vantor::AllocatedBytes();

    Step(3);
    QQuickItem* second = enlarged(1);
    second->setX(700);
    drawTwice(second);
    // Only a build with AddressSanitizer counts the heap.
    if (withCopies) EXPECT_LT(*Vantor::AllocatedBytes(), *withCopies - CopiesBytes / 3);

    first->setX(4);
    Step();
    EXPECT_EQ(Screenshot().pixelColor(300, 100), QColor(Qt::white));
    first->setX(8);
    Step();
    EXPECT_EQ(Screenshot().pixelColor(300, 100), QColor(Qt::white));
}

// Of a picture several screens large, as the estate seen up close, only the part on the screen and a margin around it
// is copied, and that part follows the pan: each square of the picture keeps its colour wherever it moves, the picture
// ends where it ends, and the copy never takes more than the part.
TEST_F(GraphicsTest, OfALargePictureOnlyThePartOnTheScreenIsCopiedAndItFollowsThePan) {
    constexpr int Squares = 8;
    constexpr int SquarePixels = 200;
    constexpr int Edge = 3;
    QString squares;
    for (int row = 0; row < Squares; ++row) {
        for (int column = 0; column < Squares; ++column) {
            squares += QString(R"svg(<rect x="%1" y="%2" width="1" height="1" fill="rgb(%3,%4,128)"/>)svg")
                           .arg(column)
                           .arg(row)
                           .arg(32 * column + 16)
                           .arg(32 * row + 16);
        }
    }
    AddAsset("squares.svg", QString(R"(<svg viewBox="0 0 %1 %1">%2</svg>)").arg(Squares).arg(squares));
    // Half the scene's size in the window's pixels, then enlarged twice: 1600 pixels a side, a copy of three screens.
    QQuickItem* map = Make(R"(Item {
        transformOrigin: Item.TopLeft
        scale: 2
        Picture { source: "squares"; width: 1600; height: 1600; preserveAspect: false }
    })");
    const QSize window = App().Window().size();
    const int64_t screenBytes = int64_t{window.width()} * window.height() * 4;

    // Mostly off the screen. The first frame at a size filters the picture; the next ones copy it.
    map->setPosition({-1200, -900});
    Screenshot();
    const QPoint steps[] = {{-1230, -880}, {-1500, -1100}, {-2320, -1480}, {-2200, -1300},
                            {-700, -200},  {150, 100},     {-1234, -567},  {-40, -1400}};
    for (const QPoint& step : steps) {
        map->setPosition(step);
        const QImage shown = Screenshot();
        const QPoint origin = step / 2;
        int wrong = 0;
        for (int y = 0; y < window.height(); y += 17) {
            for (int x = 0; x < window.width(); x += 13) {
                const QPoint inPicture = QPoint(x, y) - origin;
                const QPoint square(qFloor(qreal(inPicture.x()) / SquarePixels),
                                    qFloor(qreal(inPicture.y()) / SquarePixels));
                const QPoint within = inPicture - square * SquarePixels;
                if (std::min({within.x(), within.y(), SquarePixels - 1 - within.x(), SquarePixels - 1 - within.y()}) <
                    Edge)
                    continue;
                const bool inside = square.x() >= 0 && square.y() >= 0 && square.x() < Squares && square.y() < Squares;
                const QColor expected = inside ? QColor(32 * square.x() + 16, 32 * square.y() + 16, 128) : Qt::black;
                const QColor seen = shown.pixelColor(x, y);
                wrong += std::abs(seen.red() - expected.red()) > 2 || std::abs(seen.green() - expected.green()) > 2 ||
                         std::abs(seen.blue() - expected.blue()) > 2;
            }
        }
        EXPECT_EQ(wrong, 0) << "at " << step.x() << ", " << step.y();
        EXPECT_GT(ResizedCopyBytes(), 0) << "at " << step.x() << ", " << step.y();
        EXPECT_LT(ResizedCopyBytes(), 3 * screenBytes / 2) << "at " << step.x() << ", " << step.y();
    }
}

// A picture smaller than the screen but mostly off it has only the part on the screen copied, and the part grows as
// the picture comes in.
TEST_F(GraphicsTest, OfAPictureMostlyOffTheScreenOnlyThePartOnTheScreenIsCopied) {
    // 600 by 1050 pixels, enlarged by one and a half: less than the screen and its margins.
    QQuickItem* map = Make(R"(Item {
        transformOrigin: Item.TopLeft
        scale: 1.5
        Picture { source: "white"; width: 800; height: 1400; preserveAspect: false }
    })");
    const QRect picture(0, 0, 600, 1050);
    const int64_t wholeBytes = int64_t{picture.width()} * picture.height() * 4;
    // The first frame at a size filters the picture; the next ones copy it.
    map->setX(-1120);
    Screenshot();
    // The picture's left edge in the window's pixels, and what its copy may take there at most.
    const std::pair<int, int64_t> steps[] = {{-550, wholeBytes / 2}, {0, wholeBytes}, {-540, wholeBytes / 2}};
    for (const auto& [left, mostBytes] : steps) {
        map->setX(2 * left);
        const QImage shown = Screenshot();
        const QRect placed = picture.translated(left, 0);
        int wrong = 0;
        for (int y = 0; y < shown.height(); y += 15) {
            for (int x = 0; x < shown.width(); x += 11) {
                if (placed.adjusted(-2, -2, 2, 2).contains(x, y) && !placed.adjusted(2, 2, -2, -2).contains(x, y))
                    continue;
                wrong += shown.pixelColor(x, y) != QColor(placed.contains(x, y) ? Qt::white : Qt::black);
            }
        }
        EXPECT_EQ(wrong, 0) << "at " << left;
        EXPECT_GT(ResizedCopyBytes(), 0) << "at " << left;
        EXPECT_LE(ResizedCopyBytes(), mostBytes) << "at " << left;
    }
}

// Kept popups and pooled views hide their pictures for long times. Twice what the cache of pictures keeps is shown
// here, at sizes of their own; hidden, only what the cache still keeps may stay, and shown again, all are drawn at
// once.
TEST_F(GraphicsTest, HiddenPicturesLetGoOfWhatTheCacheOfPicturesNoLongerKeeps) {
    constexpr int Count = 24;
    constexpr int64_t PictureBytes = 1000 * 1000 * 4;
    const Vantor::Nullable<int64_t> before = Vantor::AllocatedBytes();
    QQuickItem* pictures = Make(QString(R"(Item {
        Repeater {
            model: %1
            Picture { source: "white"; width: 2000 + index; height: 2000; preserveAspect: false }
        }
    })")
                                    .arg(Count));
    Draw();
    const Vantor::Nullable<int64_t> shown = Vantor::AllocatedBytes();
    // Opaque and at the size they were painted for, they are drawn from their own pixels, with no copy.
    EXPECT_EQ(ResizedCopyBytes(), 0);

    pictures->setVisible(false);
    Step();
    Draw();
    // The window's nodes let go of their images as it draws, and the cache keeps to its budget by the next frame's end.
    Step();
    // Only a build with AddressSanitizer counts the heap; every build checks that the pictures come back.
    if (shown) {
        EXPECT_GT(*shown - *before, CachedImageBytes() + 2 * PictureBytes);
        EXPECT_LT(*Vantor::AllocatedBytes() - *before, CachedImageBytes() + PictureBytes);
    }

    pictures->setVisible(true);
    Step();
    EXPECT_EQ(Screenshot().pixelColor(200, 100), QColor(Qt::white));
}

// The cache of pictures keeps eight screens of them, whatever the size of the window, with at least 8 MB. Those on show
// count too: they take up their bytes whether the cache keeps them or not.
TEST_F(GraphicsTest, TheCacheOfPicturesKeepsEightScreensOfPicturesAtTheSizeOfTheWindowThoseOnShowIncluded) {
    constexpr int Count = 24;
    const auto screenBytes = [this] {
        const QSize window = App().Window().size() * App().Window().effectiveDevicePixelRatio();
        return int64_t{window.width()} * window.height() * 4;
    };
    QQuickItem* pictures = Make(QString(R"(Item {
        Repeater {
            model: %1
            Picture { source: "white"; width: 1000 + 2 * index; height: 1000; preserveAspect: false }
        }
    })")
                                    .arg(Count));
    Draw();
    // Pictures of half a screen each, all on show: dropping one would free nothing, so all of them stay.
    EXPECT_GT(CachedImageBytes(), 11 * screenBytes());

    pictures->setVisible(false);
    Step();
    Draw();
    Step();
    // Hidden, they are the cache's alone, and it keeps the last eight screens' worth.
    EXPECT_LE(CachedImageBytes(), 8 * screenBytes());
    EXPECT_GT(CachedImageBytes(), 7 * screenBytes());

    ResizeWindow(270, 480);
    Step();
    EXPECT_LE(CachedImageBytes(), int64_t{8} << 20);
    EXPECT_GT(CachedImageBytes(), int64_t{6} << 20);
}

// The software renderer's copies of pictures shown at another size than they were painted for are pictures too: the
// cache makes room for them within its eight screens.
TEST_F(GraphicsTest, TheCacheOfPicturesGivesWayToTheCopiesOfPicturesShownResized) {
    const QSize window = App().Window().size() * App().Window().effectiveDevicePixelRatio();
    const int64_t screenBytes = int64_t{window.width()} * window.height() * 4;
    QQuickItem* hidden = Make(R"(Item {
        Repeater {
            model: 24
            Picture { source: "white"; width: 1000 + 2 * index; height: 1000; preserveAspect: false }
        }
    })");
    Draw();
    hidden->setVisible(false);
    Step();
    Draw();
    Step();
    ASSERT_GT(CachedImageBytes(), 7 * screenBytes);

    // Enlarged twice, of which the screen shows a copy of its own size.
    QQuickItem* enlarged = Make(R"(Item {
        transformOrigin: Item.TopLeft
        scale: 2
        Picture { source: "white"; width: 1300; height: 1100; preserveAspect: false }
    })");
    for (const QPointF position : {QPointF(-10, -10), QPointF(-20, -30), QPointF(-40, -50)}) {
        enlarged->setPosition(position);
        Draw();
        Step();
    }
    ASSERT_GT(ResizedCopyBytes(), screenBytes / 2);
    EXPECT_LE(CachedImageBytes() + ResizedCopyBytes(), 8 * screenBytes);
    EXPECT_GT(CachedImageBytes() + ResizedCopyBytes(), 7 * screenBytes);
}

// Of the pictures that only the cache holds, those asked for least lately go first; one that is held elsewhere stays
// however long ago it was asked for, as dropping it would free nothing and paint it twice.
TEST_F(GraphicsTest, TheCacheDropsFirstThePicturesThatOnlyItHoldsAndWereAskedForLeastLately) {
    // Some 3 MB each: sixty of them are far past the largest budget.
    const auto paint = [](int index) { return RasterizePicture("white", {800 + index, 1000}); };
    const QImage held = paint(0);
    const qint64 firstAlone = paint(1).cacheKey();
    const qint64 askedAgainAndAgain = paint(2).cacheKey();
    for (int index = 3; index < 60; ++index) {
        paint(index);
        EXPECT_EQ(paint(2).cacheKey(), askedAgainAndAgain) << index;
    }
    EXPECT_LE(CachedImageBytes(), int64_t{48} << 20);
    EXPECT_EQ(paint(0).cacheKey(), held.cacheKey());
    EXPECT_NE(paint(1).cacheKey(), firstAlone);
    EXPECT_EQ(paint(59).sizeInBytes(), int64_t{859} * 1000 * 4);
}

// A countdown paints a new text every second. Texts are kept within the budget of the pictures, and within a quarter of
// it of their own, so that they neither grow past it nor push the pictures out.
TEST_F(GraphicsTest, TextsKeepToTheirShareOfTheCacheOfPicturesAndPushNoPictureOut) {
    const QSize window = App().Window().size() * App().Window().effectiveDevicePixelRatio();
    const int64_t budget =
        std::clamp(int64_t{8} * window.width() * window.height() * 4, int64_t{8} << 20, int64_t{48} << 20);
    const qint64 picture = RasterizePicture("white", {700, 700}).cacheKey();
    QQuickItem* countdown = Make(R"(Label { text: "0"; fontSize: 160 })");
    Draw();
    const qsizetype oneText = CachedTextBytes();
    EXPECT_GT(oneText, 0);

    int shown = 0;
    for (; shown < 400 && CachedTextBytes() + oneText <= budget / 4; ++shown) {
        countdown->setProperty("text", QString::number(100000 + shown));
        Draw();
    }
    for (int more = 0; more < 100; ++more) {
        countdown->setProperty("text", QString::number(200000 + more));
        Draw();
        ASSERT_LE(CachedTextBytes(), budget / 4) << more;
    }
    EXPECT_GT(shown, 10);
    EXPECT_GE(CachedImageBytes(), CachedTextBytes() + 700 * 700 * 4);
    EXPECT_EQ(RasterizePicture("white", {700, 700}).cacheKey(), picture);

    // A text shown again a moment later is not painted again.
    const QImage last = Screenshot();
    countdown->setProperty("text", QString::number(200098));
    Draw();
    countdown->setProperty("text", QString::number(200099));
    Draw();
    EXPECT_EQ(Screenshot(), last);
}

TEST_F(GraphicsTest, AChangedPictureIsDrawnInOneFrameAndAFadedOutOneComesBack) {
    QQuickItem* picture = Make(R"(Picture { source: "white"; width: 40; height: 40; preserveAspect: false })");
    QQuickWindow& window = App().Window();
    int frames = 0;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
    // Here Qt's own timers draw the frames, as in the game: until the frame that is due has been drawn, and then until
    // a timer of ours fires. A frame asked for while drawing is due on Qt's timer for the next one, which is started
    // earlier and runs for far less, so it fires first however slow the machine is.
    const auto drawWhatIsDue = [&frames, &listener] {
        const int before = frames;
        const auto events = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); };
        if (!Vantor::Testing::WaitOnTheWallClock([&] { return frames > before; }, std::chrono::seconds(10), events)) {
            return false;
        }
        const auto settled = std::make_shared<bool>(false);
        QTimer::singleShot(150, Qt::PreciseTimer, &listener, [settled] { *settled = true; });
        return Vantor::Testing::WaitOnTheWallClock([&] { return *settled; }, std::chrono::seconds(10), events);
    };
    ASSERT_TRUE(drawWhatIsDue()) << "no frame was drawn";

    frames = 0;
    picture->setWidth(80);
    ASSERT_TRUE(drawWhatIsDue()) << "no frame was drawn";
    EXPECT_EQ(frames, 1) << "a second frame would draw nothing";
    EXPECT_EQ(Ink(), QRect(0, 0, 40, 20));

    picture->setProperty("color", QColor(255, 255, 255, 0));
    EXPECT_TRUE(Ink().isNull());
    picture->setProperty("color", QColor(Qt::white));
    EXPECT_EQ(Ink(), QRect(0, 0, 40, 20));
}

// A pool keeps its views under a parent that it makes transparent. What lies there is neither drawn nor copied at the
// size at which it would be shown, leaves nothing behind, and shows again once the parent fades in.
TEST_F(GraphicsTest, APictureUnderATransparentParentIsNotDrawnUntilThatFadesIn) {
    QQuickItem* pool = Make(R"(Item {
        transformOrigin: Item.TopLeft
        Picture { source: "white"; width: 100; height: 100 }
    })");
    // A picture drawn at another size in two frames in a row is copied at that size.
    const auto drawTwiceAt = [&](qreal scale) {
        pool->setScale(scale);
        for (int frame = 0; frame < 2; ++frame) {
            pool->setY(pool->y() + 2);
            Step();
            Draw();
        }
    };
    drawTwiceAt(1.5);
    EXPECT_EQ(Ink(), QRect(0, 2, 75, 75));
    const qsizetype copied = ResizedCopyBytes();

    pool->setOpacity(0);
    EXPECT_TRUE(Ink().isNull());
    drawTwiceAt(1.2);
    EXPECT_EQ(ResizedCopyBytes(), copied) << "a hidden picture was drawn";

    pool->setOpacity(1);
    drawTwiceAt(1.2);
    EXPECT_EQ(Ink(), QRect(0, 6, 60, 60));
    EXPECT_NE(ResizedCopyBytes(), copied);
}

/// Shows one image as it is given.
class ShownImage : public Graphic {
public:
    ShownImage(QImage image, const QRectF& rect, QQuickItem* parent)
        : Graphic(parent), _image(std::move(image)), _rect(rect) {}

protected:
    void Compose(std::vector<PlacedImage>& images, qreal) override { images.push_back({_image, _rect}); }

private:
    QImage _image;
    QRectF _rect;
};

// A glow with a clear margin round it, on a 60 by 50 picture; `more` paints the few pixels that a case needs beside it.
template <typename Paint>
QImage GlowWithClearMargins(Paint more) {
    QImage image(60, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(34, 22), 14);
    glow.setColorAt(0, QColor(255, 220, 90));
    glow.setColorAt(1, QColor(255, 60, 0, 0));
    painter.fillRect(QRectF(19.5, 8.5, 29, 27), glow);
    more(painter);
    painter.end();
    return image;
}

// How many pixels of the given part of two pictures differ.
int DifferingPixels(const QImage& drawn, const QImage& expected, QSize part) {
    int differing = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
    }
    return differing;
}

// A picture scaled on its way is filtered where its pixels show, and the rest is left alone: every pixel of the window
// is what Qt makes of the whole picture, up and down, at fractions of a pixel, seen faded as well.
TEST_F(GraphicsTest, APictureFilteredAtAScaleIsDrawnToTheBitWhereItsClearPixelsAreLeftOut) {
    const QImage image =
        GlowWithClearMargins([](QPainter& painter) { painter.fillRect(QRect(30, 30, 3, 1), QColor(40, 200, 255)); });
    QQuickItem* holder = Make("Item {}");
    auto* shown = new ShownImage(image, QRectF(0, 0, 30, 25), holder);
    shown->setSize({30, 25});
    shown->setTransformOrigin(QQuickItem::TopLeft);

    const std::tuple<QPointF, qreal, qreal> cases[] = {
        {{13.3, 7.6}, 1.37, 1},
        {{101.7, 40.2}, 0.61, 1},
        {{200.25, 10.5}, 3.3, 1},
        {{52.9, 120.45}, 2.07, 0.6},
    };
    for (const auto& [at, scale, opacity] : cases) {
        shown->setPosition(at);
        shown->setScale(scale);
        shown->setOpacity(opacity);
        const QImage drawn = Screenshot();

        QImage expected(drawn.size(), drawn.format());
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(opacity);
        // As the scene graph holds it, in single precision.
        painter.setTransform(QMatrix4x4(shown->itemTransform(nullptr, nullptr)).toTransform());
        painter.drawImage(QRectF(0, 0, 30, 25), image);
        painter.end();
        EXPECT_EQ(DifferingPixels(drawn, expected, drawn.size()), 0) << "at " << scale;
        EXPECT_NE(drawn.pixel(shown->mapToScene(QPointF(17, 11)).toPoint()), QColor(Qt::black).rgb());
    }
}

// A picture at its own size blends only where its pixels are not clear: its margins are left out, also where a frame
// draws only a part of it again, and every pixel of the window is what Qt makes of the whole picture, seen faded too.
TEST_F(GraphicsTest, APictureAtItsOwnSizeIsDrawnToTheBitWhereItsClearMarginsAreLeftOut) {
    const QImage image = GlowWithClearMargins([](QPainter& painter) {
        // Pixels in the first and the last column and row.
        painter.fillRect(QRect(0, 30, 2, 1), QColor(40, 200, 255));
        painter.fillRect(QRect(59, 49, 1, 1), QColor(255, 255, 255, 128));
    });
    QQuickItem* holder = Make("Item {}");
    // Window pixels a unit.
    const qreal pixels = QLineF(holder->mapToScene({0, 0}), holder->mapToScene({1, 0})).length();
    const QSizeF size = QSizeF(image.size()) / pixels;
    auto* shown = new ShownImage(image, QRectF(QPointF(), size), holder);
    shown->setSize(size);
    // Moves across the picture, so that later frames draw parts of it again.
    QQuickItem* passing = Make(R"(Rectangle { color: "#40ffffff" })");
    passing->setSize(QSizeF(7, 90) / pixels);
    QQuickWindow& window = App().Window();

    const std::tuple<QPoint, qreal> cases[] = {{{13, 7}, 1}, {{101, 40}, 0.6}, {{-21, -9}, 1}};
    for (const auto& [at, opacity] : cases) {
        shown->setPosition(QPointF(at) / pixels);
        shown->setOpacity(opacity);
        for (int x = -20; x <= 200; x += 11) {
            passing->setX(x / pixels);
            Step();
            QEvent draw(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &draw);
        }
        const QImage drawn =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);

        QImage expected(drawn.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setOpacity(opacity);
        painter.drawImage(at, image);
        painter.setOpacity(1);
        painter.fillRect(passing->mapRectToScene(passing->boundingRect()), QColor(255, 255, 255, 0x40));
        painter.end();
        EXPECT_EQ(DifferingPixels(drawn, expected, {250, 100}), 0) << "at " << at.x() << ", " << at.y();
    }
}

TEST_F(GraphicsTest, AnOpaquePictureFadesByItsOpacityAtItsOwnSizeAndResized) {
    AddAsset("red.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)");
    QQuickItem* map = Make(R"(Item {
        transformOrigin: Item.TopLeft
        Picture { source: "red"; width: 100; height: 100; opacity: 0.5 }
    })");
    for (const qreal scale : {1.0, 1.5}) {
        map->setScale(scale);
        // The second frame at a size draws from the copy.
        for (int frame = 0; frame < 2; ++frame) {
            const QColor shown = Screenshot().pixelColor(20, 20);
            EXPECT_NEAR(shown.red(), 128, 3) << scale << " in frame " << frame;
            EXPECT_EQ(shown.green(), 0);
        }
    }
}

// A culled graphic takes no part in the frames, and keeps its node aside: it shows again as it was, where the window is
// drawn only where something changed.
TEST_F(GraphicsTest, ACulledGraphicIsNotDrawnAndShowsAsItWasOnceItIsNoLongerCulled) {
    AddAsset("red.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)");
    auto* picture = qobject_cast<Graphic*>(Make(R"(Picture { source: "red"; width: 100; height: 100 })"));
    QQuickItem* passing = Make(R"(Plate { x: 50; width: 100; height: 30; color: "#8000ff00" })");
    QQuickWindow& window = App().Window();
    const auto frame = [&] {
        passing->setY(passing->y() + 10);
        Step();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    frame();
    picture->SetCulled(true);
    frame();
    const QImage culled = frame();
    EXPECT_EQ(culled.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(culled, Screenshot());
    picture->SetCulled(false);
    const QImage shown = frame();
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(shown, Screenshot());
}

// Copies at a size are kept a while by picture and size, so that a label whose text changes back, or an effect that
// plays again, is not resized anew: each shows as itself again, at its own size.
TEST_F(GraphicsTest, APictureShownAgainAtASizeThatItHadShowsAsItselfAtThatSize) {
    AddAsset("red.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)");
    AddAsset("blue.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#00f"/></svg>)");
    QQuickItem* holder = Make(R"(Item {
        transformOrigin: Item.TopLeft
        Picture { source: "red"; width: 100; height: 100 }
    })");
    QQuickItem* picture = holder->childItems().front();
    QQuickWindow& window = App().Window();
    // As the game draws its frames: only what changed, from the copies.
    const auto shown = [&] {
        for (int frame = 0; frame < 2; ++frame) {
            holder->setY(holder->y() + 2);
            Step();
            QEvent draw(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &draw);
        }
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    QCoreApplication::processEvents();
    const std::tuple<const char*, qreal, int, QColor> steps[] = {
        {"red", 1.5, 75, Qt::red}, {"blue", 1.5, 75, Qt::blue}, {"red", 1.5, 75, Qt::red},
        {"red", 1.2, 60, Qt::red}, {"red", 1.5, 75, Qt::red},   {"blue", 1.2, 60, Qt::blue},
    };
    for (const auto& [source, scale, side, color] : steps) {
        picture->setProperty("source", source);
        holder->setScale(scale);
        // The first frame at a size filters the picture; the second draws it from a copy.
        const QImage image = shown();
        const int top = qRound(holder->y() / 2);
        EXPECT_EQ(image.pixelColor(side - 2, top + side / 2), color) << source << " at " << scale;
        EXPECT_EQ(image.pixelColor(side + 1, top + side / 2), QColor(Qt::black)) << source << " at " << scale;
    }
}

TEST_F(GraphicsTest, RedrawingOnlyWhatMovedLeavesNoTrailsAndRespectsClipping) {
    QQuickItem* scene = Make(R"(Item {
        id: scene
        property real t
        Plate { width: 601; height: 403; radius: 30; color: "#80ff8000" }
        Picture { source: "white"; x: 13.3 * scene.t; y: 7.7 * scene.t; width: 51; height: 51; opacity: 0.5 }
        Picture { source: "white"; x: 300; y: 200; width: 90; height: 90; rotation: 11 * scene.t; scale: 2 - scene.t / 10 }
        Label { x: 400; y: 20; text: "W".repeat(10 - scene.t); color: Qt.rgba(1, 1, 1, 1 - scene.t / 12) }
        Item { x: 700; width: 100; height: 100; clip: true; Picture { source: "white"; x: 9 * scene.t; width: 100; height: 100 } }
    })");
    QQuickWindow& window = App().Window();
    QCoreApplication::processEvents();
    for (int t = 0; t < 10; ++t) {
        scene->setProperty("t", t);
        Step();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
    }

    const QImage patched = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = Screenshot().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(patched.size(), whole.size());
    int differing = 0;
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < whole.width(); ++x)
            differing += std::abs(qGray(patched.pixel(x, y)) - qGray(whole.pixel(x, y))) > 16;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(whole.pixelColor(395, 25), Qt::white);
    EXPECT_EQ(whole.pixelColor(405, 25), Qt::black);
}

// The opaque middle of a large picture at its own size is copied rather than blended, its stretches of rows of one
// colour filled, and its rounded edge blended around it: over black, every pixel shows the picture's own premultiplied
// colour, also after a part of it was drawn again where something moved over it.
TEST_F(GraphicsTest, APanelWithAnOpaqueMiddleShowsItsOwnPixelsWherePartsOfItAreDrawnAgain) {
    const std::pair<const char*, const char*> panels[] = {
        {"diagonal", R"svg(<svg viewBox="0 0 60 40">
            <linearGradient id="shade" x2="1" y2="1"><stop offset="0" stop-color="#258"/><stop offset="1" stop-color="#fc7"/></linearGradient>
            <rect width="60" height="40" rx="8" fill="url(#shade)"/></svg>)svg"},
        // Plain at the top and shaded below in a few steps, with a mark across some of its rows.
        {"downwards", R"svg(<svg viewBox="0 0 60 40">
            <linearGradient id="shade" x2="0" y2="1"><stop offset="0" stop-color="#fff6e2"/><stop offset="0.4" stop-color="#fff6e2"/><stop offset="1" stop-color="#fbf0dc"/></linearGradient>
            <rect width="60" height="40" rx="8" fill="url(#shade)"/><rect x="30" y="15" width="3" height="7" fill="#c33"/></svg>)svg"},
    };
    for (const auto& [name, svg] : panels) {
        AddAsset(QString("%1.svg").arg(name), svg);
        QQuickItem* scene = Make(QString(R"(Item {
            id: scene
            property real t
            Picture { source: "%1"; x: 20; y: 40; width: 600; height: 400 }
            Picture { source: "white"; x: 60 * scene.t; y: 30 * scene.t; width: 50; height: 50; opacity: 0.5 }
        })")
                                     .arg(name));
        QQuickItem* panel = scene->childItems().front();
        QQuickItem* mover = scene->childItems().back();
        QQuickWindow& window = App().Window();
        const auto drawFrame = [&] {
            Step();
            QEvent draw(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &draw);
        };
        QCoreApplication::processEvents();
        for (int t = 0; t < 12; ++t) {
            scene->setProperty("t", t);
            drawFrame();
        }
        mover->setVisible(false);
        drawFrame();

        const QImage image = RasterizePicture(name, PixelsFor(panel->size(), Screen::PixelsPerUnit()));
        const QPoint at = panel->mapToScene({0, 0}).toPoint();
        const QImage patched =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = Screenshot().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Over black, blending leaves the picture's premultiplied colour.
                const QRgb own = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xff000000;
                differing += patched.pixel(at + QPoint(x, y)) != own || whole.pixel(at + QPoint(x, y)) != own;
            }
        }
        EXPECT_EQ(differing, 0) << name;
        EXPECT_NE(qAlpha(image.pixel(0, 0)), 255) << name << ": the corner is to be blended";
        delete scene;
    }
}

// A picture large enough to be given covers, with an opaque middle whose edge holds rows (or columns) that are clear
// for more than half their length and opaque to their end, as a panel with a tab at one side has: where something moves
// over it, what lies beneath its clear part is drawn again, and every pixel shows either the picture or what lies
// beneath it.
TEST_F(GraphicsTest, APictureWithATabAtOneSideHidesOnlyWhatItsOpaquePixelsCover) {
    const std::pair<const char*, const char*> pictures[] = {
        // The top rows are opaque on their right only.
        {"tabRight", R"svg(<svg viewBox="0 0 50 30">
            <rect y="3" width="50" height="27" fill="#258"/><rect x="30" width="20" height="3" fill="#fc7"/></svg>)svg"},
        // The left columns are opaque below only.
        {"tabBelow", R"svg(<svg viewBox="0 0 50 30">
            <rect x="3" width="47" height="30" fill="#258"/><rect y="18" width="3" height="12" fill="#fc7"/></svg>)svg"},
    };
    for (const auto& [name, svg] : pictures) {
        AddAsset(QString("%1.svg").arg(name), svg);
        QQuickItem* scene = Make(QString(R"(Item {
            id: scene
            property real t
            Rectangle { width: 1040; height: 700; color: "red" }
            Picture { source: "%1"; x: 20; y: 40; width: 1000; height: 600 }
            Picture { source: "white"; x: 20 + 10 * scene.t; y: 40 + 10 * scene.t; width: 40; height: 40; opacity: 0.5 }
        })")
                                     .arg(name));
        QQuickItem* picture = scene->childItems().at(1);
        QQuickItem* mover = scene->childItems().back();
        QQuickWindow& window = App().Window();
        const auto drawFrame = [&] {
            Step();
            QEvent draw(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &draw);
        };
        QCoreApplication::processEvents();
        for (int t = 0; t < 8; ++t) {
            scene->setProperty("t", t);
            drawFrame();
        }
        mover->setVisible(false);
        drawFrame();

        const QImage image = RasterizePicture(name, PixelsFor(picture->size(), Screen::PixelsPerUnit()));
        const QPoint at = picture->mapToScene({0, 0}).toPoint();
        const QImage patched =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = Screenshot().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        int clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The picture's edges fall on whole pixels: each is opaque or shows the red beneath it.
                const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
                clear += qAlpha(pixel) == 0;
                const QRgb expected = qAlpha(pixel) == 255 ? pixel : qRgb(255, 0, 0);
                differing += patched.pixel(at + QPoint(x, y)) != expected || whole.pixel(at + QPoint(x, y)) != expected;
            }
        }
        EXPECT_EQ(differing, 0) << name;
        EXPECT_GT(clear, 0) << name;
        delete scene;
    }
}

TEST_F(GraphicsTest, MarkupStylesSpansAndLeavesOtherBracketsAlone) {
    const RichText text =
        RichText::Parse(R"(a<b><color=#ff000080>b</b>c</color><sprite="Icons" name="Gold"><sprite=3>)");
    ASSERT_EQ(text.Spans.size(), 5u);
    EXPECT_TRUE(text.Spans[1].Style.Bold);
    EXPECT_FALSE(text.Spans[2].Style.Bold);
    EXPECT_EQ(text.Spans[2].Style.Color, QColor(255, 0, 0, 128));
    EXPECT_EQ(text.Spans[3].Icon, "icons/coin");
    EXPECT_EQ(text.Spans[4].Icon, "icons/diamond");

    for (const char* plain : {"1 < 2 > 0", "a > b < c", "<img src=x></b><>", "<color=nothing>", "<size=9000%>"}) {
        EXPECT_EQ(RichText::Parse(plain).Characters, plain);
    }
}

TEST_F(GraphicsTest, ALabelWrapsToItsWidthAndShrinksToItsHeight) {
    QQuickItem* label = Make(R"(Label { text: "one two three four five six seven eight"; wrap: true })");
    const qreal line = label->height();
    label->setWidth(300);
    EXPECT_GT(label->height(), 2 * line);

    label->setHeight(line * 1.5);
    for (const bool wrap : {true, false}) {
        label->setProperty("wrap", wrap);
        const QRect ink = Ink();
        EXPECT_GT(ink.width(), 100);
        EXPECT_TRUE(QRect(0, 0, 152, qCeil(label->height() / 2)).contains(ink));
    }
}

TEST_F(GraphicsTest, AWordTooLongForItsLineShrinksRatherThanBreak) {
    QQuickItem* label = Make(R"(Label { text: "Nutzungsbedingungen"; wrap: true })");
    // In the window's pixels, which are half the scene's.
    const qreal line = label->implicitHeight() / 2;
    label->setSize({label->implicitWidth() * 0.7, label->implicitHeight() * 3});
    EXPECT_LT(Ink().height(), line);
    // Two words still take two lines, at their full size.
    label->setProperty("text", "Nutzungs bedingungen");
    EXPECT_GT(Ink().height(), line * 1.5);
}

TEST_F(GraphicsTest, ACaptionStaysOnOneLineWhileThatShrinksItLittle) {
    QQuickItem* label = Make(R"(Label { text: "Collect all"; wrap: true })");
    label->setSize({label->implicitWidth() * 0.85, label->implicitHeight() * 2.5});
    const int wrapped = Ink().height();
    label->setProperty("oneLineShrink", 0.75);
    EXPECT_LT(Ink().height(), wrapped * 0.6);
    label->setProperty("oneLineShrink", 0.9);
    EXPECT_EQ(Ink().height(), wrapped);
}

// Where a label's lines are drawn, so that what must leave them in sight can tell the words from the empty rest of the
// label's room: as wide as the words on one line, as high as both of two lines, where the alignment puts them.
TEST_F(GraphicsTest, ALabelTellsWhereItsLinesAreDrawnInItsRoom) {
    auto* label = RequireComponent<Label>(
        Make(R"(Label { width: 800; height: 360; alignment: Qt.AlignLeft | Qt.AlignVCenter; text: "Open it" })"));
    // In the window's pixels, which are half the scene's; the letters' outlines keep a little inside the lines' box.
    const auto inkOf = [this] {
        const QRect ink = Ink();
        return QRectF(ink.topLeft() * 2, ink.size() * 2);
    };
    const QRectF one = label->ShownTextRect();
    const QRectF ink = inkOf();
    EXPECT_LT(one.width(), 400) << "as wide as the words";
    EXPECT_NEAR(one.left(), ink.left(), 8);
    EXPECT_NEAR(one.right(), ink.right(), 8);
    EXPECT_NEAR(one.center().y(), 180, 2) << "in the middle of the room's height";
    EXPECT_TRUE(one.adjusted(-8, -8, 8, 8).contains(ink));

    label->setProperty("alignment", QVariant::fromValue(Qt::AlignCenter));
    label->setProperty("wrap", true);
    label->setWidth(one.width() * 0.8);
    ASSERT_EQ(label->ShownLineCount(), 2);
    const QRectF two = label->ShownTextRect();
    EXPECT_GT(two.height(), one.height() * 1.8) << "as high as both lines";
    EXPECT_NEAR(two.center().x(), label->width() / 2, 2);
    EXPECT_TRUE(two.adjusted(-8, -8, 8, 8).contains(inkOf()));

    label->SetText("");
    EXPECT_TRUE(label->ShownTextRect().isEmpty());
}

TEST_F(GraphicsTest, ALabelFindsTheLinkUnderAPoint) {
    auto* label =
        RequireComponent<Label>(Make(R"(Label { width: 800; text: 'Read <link="tos">these terms</link> now<br>x' })"));
    const qreal firstLine = label->height() / 4;
    EXPECT_EQ(label->LinkAt({400, firstLine}), "tos");
    EXPECT_EQ(label->LinkAt({400, 3 * firstLine}), "");
    EXPECT_EQ(label->LinkAt({405 - label->implicitWidth() / 2, firstLine}), "");
}

TEST_F(GraphicsTest, ALabelWithAKeyFollowsTheLanguageUntilItIsGivenAText) {
    auto* label = RequireComponent<Label>(Make(R"(Label { textKey: "Hello"; visible: false })"));
    Label::SetTranslator([](const QString& key) { return "fr:" + key; });
    EXPECT_EQ(label->Text(), "fr:Hello");

    label->SetText("Mine");
    Label::SetTranslator([](const QString& key) { return "de:" + key; });
    EXPECT_EQ(label->Text(), "Mine");
}

TEST_F(GraphicsTest, ALabelShowsAtMostFourKilobytesOfAHugeTextCutBetweenCharacters) {
    auto* label = RequireComponent<Label>(Make(R"(Label { width: 800; height: 200; wrap: true })"));
    const QString accents = QString("é").repeated(2047);       // two bytes each, so two are left
    label->SetText(accents + QString("🍎").repeated(250'000)); // four bytes each, in two UTF-16 units
    EXPECT_EQ(label->Text(), accents);

    label->SetText(QString(1'000'000, 'x'));
    EXPECT_EQ(label->Text(), QString(4096, 'x'));
    EXPECT_GT(label->implicitHeight(), 0);

    Label::SetTranslator([](const QString& key) { return key + QString(1'000'000, 'y'); });
    label->SetTextKey("Mail_Body");
    EXPECT_EQ(label->Text(), "Mail_Body" + QString(4096 - 9, 'y'));
    Label::SetTranslator([](const QString& key) { return key; });
}

TEST_F(GraphicsTest, AScaledCharacterGrowsBeyondTheLabelWithoutChangingItsSize) {
    auto* label = RequireComponent<Label>(Make(R"(Label { x: 100; y: 100; text: "<b>HH</b>" })"));
    const int height = Ink().height();
    const QSizeF size = label->size();
    EXPECT_EQ(label->CharacterCount(), 2);
    label->SetCharacterScale(1, 3);
    EXPECT_NEAR(Ink().height(), 3 * height, 4);
    EXPECT_EQ(label->size(), size);
}

TEST_F(GraphicsTest, TheLabelsOfARowShowAtTheSmallestSizeThatOneOfThemNeeds) {
    QQuickItem* row = Make(R"(
        Row {
            Label { objectName: "Short"; width: 300; height: 60; text: "Play"; sizeGroup: "Buttons" }
            Label { objectName: "Long"; width: 300; height: 60; text: "Complete the task of the fair"; sizeGroup: "Buttons" }
            Label { objectName: "Alone"; width: 300; height: 60; text: "Play" }
        })");
    Label& shortOne = *Find<Label>("Short");
    Label& longOne = *Find<Label>("Long");
    Label& alone = *Find<Label>("Alone");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(alone.ShownPixelSize(), 40) << "it fits at its full size";
    EXPECT_LT(longOne.ShownPixelSize(), 30);
    EXPECT_EQ(shortOne.ShownPixelSize(), longOne.ShownPixelSize());

    // The row grows again when the long text goes, or hides, or leaves the row.
    longOne.SetText("Go");
    EXPECT_EQ(shortOne.ShownPixelSize(), 40);
    longOne.SetText("Complete the task of the fair");
    EXPECT_LT(shortOne.ShownPixelSize(), 30);
    longOne.setVisible(false);
    EXPECT_EQ(shortOne.ShownPixelSize(), 40);
    longOne.setVisible(true);
    longOne.setProperty("sizeGroup", "");
    EXPECT_EQ(shortOne.ShownPixelSize(), 40);
    longOne.setProperty("sizeGroup", "Buttons");

    // What the row shows is drawn at that size.
    alone.setVisible(false);
    const int grouped = Ink().height();
    shortOne.setProperty("sizeGroup", "");
    EXPECT_GT(Ink().height(), grouped * 1.2);
    shortOne.setProperty("sizeGroup", "Buttons");

    delete &longOne;
    EXPECT_EQ(shortOne.ShownPixelSize(), 40);
}

// A wrapped text does not end on a word alone under a line of several: the line before gives its last word down, where
// the two fit on the last line; the text keeps its number of lines and its width, so that a label never shrinks for it.
TEST_F(GraphicsTest, AWrappedTextEndsWithTwoWordsWhereTheyFit) {
    const auto lines = [](const TextBlock& block) {
        QStringList shown;
        for (int line = 0; line < block.LineCount(); ++line) shown << block.LineText(line);
        return shown;
    };
    // The lines that Qt alone would break the text into.
    struct QtLines {
        QStringList Lines;
        QSizeF Size;
        bool BreaksAWord = false;
    };
    const auto qtLines = [](const QString& text, const QFont& font, qreal width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QtLines own;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            own.Lines << text.mid(line.textStart(), line.textLength());
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            breaks.setPosition(line.textStart());
            own.BreaksAWord |= !breaks.isAtBoundary();
            own.Size = {std::max(own.Size.width(), line.naturalTextWidth()), own.Size.height() + line.height()};
        }
        layout.endLayout();
        return own;
    };
    QFont latin;
    latin.setFamilies({"Quicksand", "Noto Sans"});
    latin.setPixelSize(40);
    latin.setWeight(QFont::Bold);
    latin.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(latin);
    // Just wide enough for the words given, so that what follows them wraps.
    const auto widthOf = [&](const QString& words) { return metrics.horizontalAdvance(words) + 4; };

    struct Case {
        QString Text;
        qreal Width;
        QStringList Lines;
    };
    const QString es = QStringLiteral("¡Bien hecho! Estas recompensas son tuyas.");
    const QString de = QStringLiteral("Gut gemacht! Diese Belohnungen gehören dir.");
    const QString en = QStringLiteral("Well done! These rewards are yours.");
    const QString terms = QStringLiteral(
        "Willkommen auf Vellmoor! Bitte lies und akzeptiere unsere "
        "Nutzungsbedingungen und unsere Datenschutzerklärung, um zu spielen.");
    for (const Case& sample : std::vector<Case>{
             {es,
              widthOf(QStringLiteral("¡Bien hecho! Estas recompensas son")),
              {QStringLiteral("¡Bien hecho! Estas recompensas "), QStringLiteral("son tuyas.")}},
             {de,
              widthOf(QStringLiteral("Gut gemacht! Diese Belohnungen gehören")),
              {QStringLiteral("Gut gemacht! Diese Belohnungen "), QStringLiteral("gehören dir.")}},
             {en,
              widthOf(QStringLiteral("Well done! These rewards are")),
              {QStringLiteral("Well done! These rewards "), QStringLiteral("are yours.")}},
             {terms,
              widthOf(QStringLiteral("Nutzungsbedingungen und unsere Datenschutzerklärung, um zu")),
              {QStringLiteral("Willkommen auf Vellmoor! Bitte lies und akzeptiere unsere "),
               QStringLiteral("Nutzungsbedingungen und unsere Datenschutzerklärung, um "),
               QStringLiteral("zu spielen.")}},
             // Qt draws "fi" as one glyph.
             {QStringLiteral("Vellmoor finalmente tinha um ajudante."),
              widthOf(QStringLiteral("Vellmoor finalmente tinha um")),
              {QStringLiteral("Vellmoor finalmente tinha "), QStringLiteral("um ajudante.")}},
             // The last line has two words already.
             {de,
              widthOf(QStringLiteral("Gut gemacht! Diese Belohnungen")),
              {QStringLiteral("Gut gemacht! Diese Belohnungen "), QStringLiteral("gehören dir.")}},
             // The two would not fit on the last line, which would add one.
             {QStringLiteral("Lies die Nutzungsbedingungen"),
              widthOf(QStringLiteral("Nutzungsbedingungen d")),
              {QStringLiteral("Lies die "), QStringLiteral("Nutzungsbedingungen")}},
             // A word alone after a word alone stays.
             {QStringLiteral("Datenschutzerklärung lesen"),
              widthOf(QStringLiteral("Datenschutzerklärung")),
              {QStringLiteral("Datenschutzerklärung "), QStringLiteral("lesen")}},
             {QStringLiteral("Nutzungsbedingungen"), widthOf(QStringLiteral("Nutzung")), {}},
         }) {
        const QStringList shown = lines(TextBlock(RichText::Plain(sample.Text), latin, sample.Width, Qt::AlignLeft));
        // One word too long for its line breaks as Qt breaks it, wherever that is.
        const QStringList expected =
            sample.Lines.isEmpty() ? qtLines(sample.Text, latin, sample.Width).Lines : sample.Lines;
        EXPECT_EQ(shown, expected) << shown.join(u'|').toStdString();
    }

    // At every width, against Qt's own lines: as many lines, none wider than the width, and a word alone at the end
    // only where the last word before it could not join it.
    QFont korean = latin;
    korean.setFamilies({"Noto Sans", "Noto Sans CJK KR"});
    struct Sweep {
        QString Text;
        QFont Font;
    };
    for (const Sweep& sweep :
         std::vector<Sweep>{{es, latin},
                            {de, latin},
                            {en, latin},
                            {terms, latin},
                            {QStringLiteral("잘했어요! 보상을 받아요. 내일 또 만나요."), korean}}) {
        for (qreal width = 150; width < 1400; width += 11) {
            const TextBlock block(RichText::Plain(sweep.Text), sweep.Font, width, Qt::AlignLeft);
            const QStringList shown = lines(block);
            const std::string context = QString::number(width).toStdString() + ": " + shown.join(u'|').toStdString();
            ASSERT_EQ(shown.join(QString()), sweep.Text) << context;

            const QtLines own = qtLines(sweep.Text, sweep.Font, width);
            EXPECT_EQ(shown.size(), own.Lines.size()) << context;
            EXPECT_EQ(block.BreaksAWord(), own.BreaksAWord) << context;
            EXPECT_LE(block.Size().width(), std::max(width, own.Size.width())) << context;

            if (shown.size() < 2) continue;
            const QStringList last = shown.back().split(u' ', Qt::SkipEmptyParts);
            const QStringList before = shown[shown.size() - 2].split(u' ', Qt::SkipEmptyParts);
            if (last.size() == 1 && before.size() > 1) {
                EXPECT_GT(QFontMetricsF(sweep.Font).horizontalAdvance(before.back() + u' ' + last.front()), width)
                    << context;
            }
        }
    }
}

// Words joined by hyphens, as French asks questions ("a-t-il"), wrap whole at every width where they fit on a line;
// only a word alone on its line breaks at its hyphens. The text reads as it was.
TEST_F(GraphicsTest, AHyphenatedWordWrapsWhole) {
    QFont latin;
    latin.setFamilies({"Quicksand", "Noto Sans"});
    latin.setPixelSize(40);
    latin.setWeight(QFont::Bold);
    latin.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(latin);
    struct Case {
        QString Text;
        QString Word;
    };
    for (const Case& sample : std::vector<Case>{
             {QStringLiteral("Cet arbre réclame une scie. Qu'y a-t-il d'autre dans le tonneau ?"),
              QStringLiteral("a-t-il")},
             {QStringLiteral("Hol die Gartenschere aus der Werkzeug-Kiste, sie liegt ganz oben."),
              QStringLiteral("Werkzeug-Kiste,")},
             {QStringLiteral("Vois-tu peut-être"), QStringLiteral("peut-être")},
         }) {
        const qreal wordWidth = metrics.horizontalAdvance(sample.Word);
        for (qreal width = 60; width < 1400; width += 7) {
            const TextBlock block(RichText::Plain(sample.Text), latin, width, Qt::AlignLeft);
            QStringList shown;
            for (int line = 0; line < block.LineCount(); ++line) shown << block.LineText(line);
            const std::string context = QString::number(width).toStdString() + ": " + shown.join(u'|').toStdString();
            ASSERT_EQ(shown.join(QString()), sample.Text) << context;
            for (qsizetype line = 0; line + 1 < shown.size(); ++line) {
                if (!shown[line].endsWith(u'-') || !shown[line + 1].front().isLetter()) continue;
                EXPECT_FALSE(shown[line].contains(u' ')) << context;
                EXPECT_LT(width, wordWidth + 4) << context;
            }
        }
    }
}

// Even lines keep as many lines as the text takes at the width, none wider than it nor taller, and end them where they
// come out as nearly alike as they can: where the lines wrapped of themselves leave a short one, as "Дерево
// перегородило / аллею. Сделаем пилу / в гараже." does at the width of its first line, they are never less alike. They
// still end only where lines may end: at the spaces of Korean and between the phrases of Japanese, never inside a
// word joined by a hyphen, and always at a forced break.
TEST_F(GraphicsTest, EvenLinesKeepTheirNumberAndComeOutAsAlikeAsTheyCan) {
    const auto lines = [](const TextBlock& block) {
        QStringList shown;
        for (int line = 0; line < block.LineCount(); ++line) shown << block.LineText(line);
        return shown;
    };
    QFont cyrillic;
    cyrillic.setFamilies({"Noto Sans"});
    cyrillic.setPixelSize(40);
    cyrillic.setWeight(QFont::Bold);
    cyrillic.setHintingPreference(QFont::PreferNoHinting);
    QFont latin = cyrillic;
    latin.setFamilies({"Quicksand", "Noto Sans"});
    QFont korean = cyrillic;
    korean.setFamilies({"Noto Sans CJK KR"});
    QFont japanese = cyrillic;
    japanese.setFamilies({"Noto Sans CJK JP"});

    using namespace Qt::StringLiterals;
    const QString tree = u"Дерево перегородило аллею. Сделаем пилу в гараже."_s;
    const qreal treeWidth = QFontMetricsF(cyrillic).horizontalAdvance(u"Дерево перегородило"_s) + 4;
    EXPECT_EQ(lines(TextBlock(RichText::Plain(tree), cyrillic, treeWidth, Qt::AlignLeft)),
              QStringList({u"Дерево перегородило "_s, u"аллею. Сделаем пилу "_s, u"в гараже."_s}));
    EXPECT_EQ(lines(TextBlock(RichText::Plain(tree), cyrillic, treeWidth, Qt::AlignLeft, true)),
              QStringList({u"Дерево перегородило "_s, u"аллею. Сделаем "_s, u"пилу в гараже."_s}));
    // Where Japanese lines would come out as alike at a comma as inside the word "パン職人", they end at the comma.
    const QString baker = u"いちご祭りが始まったのに、パン職人がひとり足りないんだ。"_s;
    EXPECT_EQ(lines(TextBlock(RichText::Plain(baker), japanese, 15 * 40 + 7, Qt::AlignLeft, true)),
              QStringList({u"いちご祭りが始まったのに、"_s, u"パン職人がひとり足りないんだ。"_s}));

    struct Sweep {
        QString Text;
        QFont Font;
    };
    const QString noStart = u"ぁぃぅぇぉっゃゅょァィゥェォッャュョー、。！？」』）…"_s;
    for (const auto& [text, font] : std::vector<Sweep>{
             {tree, cyrillic},
             {u"На следующее утро Кестин был у ворот раньше, чем проснулись птицы."_s, cyrillic},
             {u"There it is, Olvyn. Vellmoor. I have not turned this key in thirty years."_s, latin},
             {u"Cet arbre réclame une scie. Qu'y a-t-il d'autre dans le tonneau ?"_s, latin},
             {u"Well done!\nThese rewards are yours, and more come tomorrow."_s, latin},
             {u"저기란다, 올빈. 벨무어야. 이 열쇠를 돌리는 건 30년 만이구나."_s, korean},
             {u"スターを集めて次のレベルに上がり、この報酬をもらおう。"_s, japanese},
             {baker, japanese},
         }) {
        const QFontMetricsF metrics(font);
        for (qreal width = 200; width < 1400; width += 13) {
            // How unlike the lines are: the sum of the squares of what each leaves of the width, which is least where
            // they are most alike, as they wrap into as many lines.
            const auto unlike = [&](const QStringList& shown) {
                qreal squares = 0;
                for (const QString& line : shown)
                    squares += std::pow(width - metrics.horizontalAdvance(line.trimmed()), 2);
                return squares;
            };
            const TextBlock wrapped(RichText::Parse(text), font, width, Qt::AlignLeft);
            const TextBlock even(RichText::Parse(text), font, width, Qt::AlignLeft, true);
            const QStringList before = lines(wrapped), after = lines(even);
            const std::string context = QString::number(width).toStdString() + ": " + after.join(u'|').toStdString();
            ASSERT_EQ(after.join(QString()), QString(text).replace(u'\n', QChar::LineSeparator)) << context;
            ASSERT_EQ(after.size(), before.size()) << context;
            // A word too long for its line breaks as it would.
            if (wrapped.BreaksAWord()) {
                EXPECT_EQ(after, before) << context;
                continue;
            }
            EXPECT_LE(even.Size().width(), std::max(width, wrapped.Size().width()) + 0.01) << context;
            EXPECT_LE(even.Size().height(), wrapped.Size().height() + 0.01) << context;
            const bool isJapanese = font == japanese;
            // Within what measuring the lines apart from each other may differ by.
            if (!isJapanese) EXPECT_LE(unlike(after), unlike(before) * 1.01) << context;
            for (qsizetype line = 1; line < after.size(); ++line) {
                const QString& previous = after[line - 1];
                if (isJapanese) {
                    EXPECT_FALSE(noStart.contains(after[line].front())) << context;
                    EXPECT_FALSE(previous.back().unicode() >= 0x30A0 && after[line].front().unicode() >= 0x30A0 &&
                                 previous.back().unicode() <= 0x30FF && after[line].front().unicode() <= 0x30FF)
                        << context;
                } else {
                    EXPECT_TRUE(previous.back().isSpace()) << context;
                }
                if (text.contains(u'\n')) EXPECT_EQ(previous.endsWith(QChar::LineSeparator), line == 1) << context;
            }
        }
    }
}

// Japanese lines never start with a small kana, a long vowel mark or a closing stop, nor end on a lone character, and
// Korean lines break at the spaces between words; at every width, for lines that the game says.
TEST_F(GraphicsTest, JapaneseAndKoreanLinesBreakWhereTheirReadersExpect) {
    const QString noStart = QStringLiteral("ぁぃぅぇぉっゃゅょァィゥェォッャュョー、。！？」』）…");
    const auto lines = [](const TextBlock& block) {
        QStringList shown;
        for (int line = 0; line < block.LineCount(); ++line) shown << block.LineText(line);
        return shown;
    };
    QFont japanese;
    japanese.setFamilies({"Noto Sans", "Noto Sans CJK JP"});
    japanese.setPixelSize(40);
    for (const QString& text : {QStringLiteral("ちゃんとした手袋だ！私道に戻ろう。"),
                                QStringLiteral("道をふさぐ大きな木…ちゃんとした道具が必要だね。"),
                                QStringLiteral("ジャムコンテストのチョコレートケーキ、ちょっとだけ食べたい！")}) {
        for (qreal width = 125; width < 800; width += 7) {
            const QStringList shown = lines(TextBlock(RichText::Parse(text), japanese, width, Qt::AlignLeft));
            ASSERT_EQ(shown.join(QString()), text);
            for (const QString& line : shown.mid(1)) {
                EXPECT_FALSE(noStart.contains(line.front())) << width << ": " << shown.join(u'|').toStdString();
            }
            if (shown.size() > 1) {
                QString last = shown.back();
                last.removeIf([&](QChar c) { return noStart.contains(c); });
                EXPECT_GT(last.size(), 1) << width << ": " << shown.join(u'|').toStdString();
            }
        }
    }

    // Nor does a line break inside a word, such as "コイン" or "チョコレートケーキ", where the line holds it whole: it
    // breaks between phrases.
    const auto katakana = [](QChar c) { return c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF; };
    for (const QString& text : {QStringLiteral("ひとつかみのコイン"),
                                QStringLiteral("ジャムコンテストのチョコレートケーキ、ちょっとだけ食べたい！")}) {
        for (qreal width = 10 * 40 + 7; width < 800; width += 7) {
            const QStringList shown = lines(TextBlock(RichText::Parse(text), japanese, width, Qt::AlignLeft));
            ASSERT_EQ(shown.join(QString()), text);
            for (int line = 1; line < shown.size(); ++line) {
                EXPECT_FALSE(katakana(shown[line - 1].back()) && katakana(shown[line].front()))
                    << width << ": " << shown.join(u'|').toStdString();
            }
        }
    }
    const QString coins = QStringLiteral("ひとつかみのコイン");
    for (qreal width = 6 * 40 + 7; width < 9 * 40; width += 7) {
        EXPECT_THAT(lines(TextBlock(RichText::Parse(coins), japanese, width, Qt::AlignLeft)),
                    testing::AnyOf(testing::ElementsAre(coins),
                                   testing::ElementsAre(QStringLiteral("ひとつかみの"), QStringLiteral("コイン"))))
            << width;
    }

    // Lines of the game at a width of some characters, which break between phrases: never after a demonstrative or a
    // polite prefix ("この人", "お花"), unless the line is too short for the two ("こんな|アイテム"), nor inside a word
    // that runs across kana and kanji ("持ち物", "クモの巣"), and the last line holds a whole phrase rather than a
    // word's end ("失われ|ます。", "ありま|す。", "もらえ|ます。") or a lone word ("人"), even where the line before
    // then ends less than half full.
    using namespace Qt::StringLiterals;
    struct Case {
        QString Text;
        int Characters;
        QStringList Lines;
    };
    const std::vector<Case> cases{
        {u"シートの下に像がある！この人は誰？"_s, 10, {u"シートの下に"_s, u"像がある！"_s, u"この人は誰？"_s}},
        {u"スターを集めて次のレベルに上がり、この報酬をもらおう。"_s,
         10,
         {u"スターを集めて次の"_s, u"レベルに上がり、"_s, u"この報酬をもらおう。"_s}},
        {u"このゲームを続けますか？もう一方は失われます。"_s,
         8,
         {u"このゲームを"_s, u"続けますか？もう"_s, u"一方は"_s, u"失われます。"_s}},
        {u"妹の顔よ。ここは全部あの子が植えたの。お花を供えてくれたら、あの子の話をしてあげる。"_s,
         13,
         {u"妹の顔よ。ここは"_s, u"全部あの子が植えたの。"_s, u"お花を供えてくれたら、"_s,
          u"あの子の話をしてあげる。"_s}},
        {u"カードの各マスには、こんなアイテムが必要です。ボードで作って渡そう。"_s,
         13,
         {u"カードの各マスには、"_s, u"こんなアイテムが必要です。"_s, u"ボードで作って渡そう。"_s}},
        {u"カードの各マスには、こんなアイテムが必要です。ボードで作って渡そう。"_s,
         6,
         {u"カードの"_s, u"各マスには、"_s, u"こんな"_s, u"アイテムが"_s, u"必要です。"_s, u"ボードで"_s, u"作って"_s,
          u"渡そう。"_s}},
        {u"注文を準備できませんでした。少ししてからもう一度お試しください。"_s,
         13,
         {u"注文を準備できませんでし"_s, u"た。少ししてからもう一度"_s, u"お試しください。"_s}},
        {u"アイテムを持ち物ボタンにドラッグすると、ここにしまえます。"_s,
         10,
         {u"アイテムを"_s, u"持ち物ボタンに"_s, u"ドラッグすると、"_s, u"ここにしまえます。"_s}},
        {u"まずはクモの巣のついた移植ごてから。"_s, 10, {u"まずはクモの巣の"_s, u"ついた移植ごてから。"_s}},
        {u"カードでこの形を埋めると賞品がもらえます。"_s,
         10,
         {u"カードでこの形を"_s, u"埋めると"_s, u"賞品がもらえます。"_s}},
    };
    QFont ownFace = japanese;
    ownFace.setFamilies({"Noto Sans CJK JP"});
    for (const Case& sample : cases) {
        const qreal width = sample.Characters * ownFace.pixelSize() + 7;
        const QStringList shown = lines(TextBlock(RichText::Plain(sample.Text), ownFace, width, Qt::AlignLeft));
        EXPECT_EQ(shown, sample.Lines) << sample.Characters << ": " << shown.join(u'|').toStdString();
    }

    QFont korean = japanese;
    korean.setFamilies({"Noto Sans", "Noto Sans CJK KR"});
    const QString sentence =
        QStringLiteral("이제 발견한 아이템은 모두 도감에 기록되고 시리즈를 완성하면 보상을 받아요.");
    for (qreal width = 200; width < 900; width += 9) {
        const QStringList shown = lines(TextBlock(RichText::Parse(sentence), korean, width, Qt::AlignLeft));
        for (const QString& line : shown.first(shown.size() - 1)) {
            // A word breaks only when it is longer than the line.
            EXPECT_TRUE(line.endsWith(u' ') || !line.contains(u' ')) << width << ": " << shown.join(u'|').toStdString();
        }
    }
}

// The game's font has Latin letters alone. A language written in other letters shows its whole text in one face that
// has them, its digits and stops included, rather than its letters in one face and the rest in the game's.
TEST_F(GraphicsTest, EachLanguageDrawsItsTextInOneFace) {
    const auto facesOf = [](const QString& text) {
        QFont font;
        font.setFamilies(FontFamilies("Quicksand"));
        font.setPixelSize(40);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0)) faces.append("none");
            if (!faces.contains(run.rawFont().familyName())) faces.append(run.rawFont().familyName());
        }
        return faces;
    };
    struct Case {
        QLocale::Language Language;
        QString Text;
        QString Face;
    };
    for (const Case& sample : std::vector<Case>{
             {QLocale::English, "Level 3: 50 coins!", "Quicksand"},
             {QLocale::German, "Stufe 3: 50 Münzen, großartig!", "Quicksand"},
             {QLocale::Russian, QStringLiteral("Уровень 3: 50 монет, отлично!"), "Noto Sans"},
             {QLocale::Japanese, QStringLiteral("レベル3：コイン50枚！"), "Noto Sans CJK JP"},
             {QLocale::Korean, QStringLiteral("레벨 3: 코인 50개!"), "Noto Sans CJK KR"},
         }) {
        SetWritingLanguage(sample.Language);
        EXPECT_EQ(facesOf(sample.Text), QStringList{sample.Face}) << sample.Text.toStdString();
    }
    SetWritingLanguage(QLocale::English);
}

// The game's bold face gives its four wider sides than its other digits: inside a number no gap between two digits'
// shapes is much wider than the others, so that "144" does not read as "14 4".
TEST_F(GraphicsTest, TheDigitsOfANumberStandEvenlyApart) {
    QFont font;
    font.setFamilies(FontFamilies("Quicksand"));
    font.setPixelSize(60);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The blank columns between the shapes of a painted text, from left to right.
    const auto gaps = [&](const QString& text) {
        const TextBlock block(RichText::Plain(text), font, std::nullopt, Qt::AlignLeft);
        const TextPaint paint{Qt::black, Qt::transparent, 0, 0, {}};
        const QRect bounds = block.PaintBounds(paint).toAlignedRect();
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-bounds.topLeft());
        block.Paint(painter, paint);
        painter.end();
        std::vector<int> found;
        int blank = 0;
        bool inked = false;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y) ink = qAlpha(image.pixel(x, y)) > 64;
            if (ink && inked && blank > 0) found.push_back(blank);
            blank = ink ? 0 : blank + 1;
            inked = inked || ink;
        }
        return found;
    };
    std::vector<std::pair<int, QString>> between;
    for (const QString number : {"144", "184", "1440", "4747", "2024"}) {
        const std::vector<int> found = gaps(number);
        ASSERT_EQ(found.size(), size_t(number.size() - 1)) << number.toStdString();
        for (const int gap : found) between.emplace_back(gap, number);
    }
    // In pixels of letters of 60: a four stood 11 from its neighbours where other digits stand 5 apart.
    constexpr int Tolerance = 3;
    const auto [narrowest, widest] = std::ranges::minmax(between);
    EXPECT_LE(widest.first, narrowest.first + Tolerance)
        << widest.second.toStdString() << " against " << narrowest.second.toStdString();
}

} // namespace
} // namespace Engine
