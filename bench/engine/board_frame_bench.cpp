// The cost of one whole frame, drawing included, of a full board under the software renderer. Skeletons may cost three
// times what plain moving pictures do.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cmath>

#include "engine/app/application.h"
#include "engine/graphics/picture_cache.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace Engine {
namespace {

// Times whole frames of a board of 63 cells, filled either with plain images or with animated
// skeletons. Each benchmark builds its own Board, which brings up the application and its window,
// puts one item in each cell and hands Run a callback for whatever has to be moved from outside.
// Run steps the engine by a fixed sixtieth of a second and makes the window draw at once, so both
// count in the measured time.
constexpr int Columns = 7;
constexpr int Cells = Columns * 9;
constexpr int CellSize = 150;
constexpr double FrameSeconds = 1.0 / 60;

// Idle moves only the body, so the glow and the spark keep their alpha of 0; Merge raises both and
// fades them out again by 0.5.
constexpr const char* ItemSkeleton = R"({
    "size": 150,
    "bones": [{"name": "glow", "picture": "symbols/glow", "size": 220, "color": "#ffe873", "alpha": 0},
              {"name": "body", "picture": "icons/gift", "size": 130},
              {"name": "spark", "picture": "symbols/sparkle", "size": 30, "alpha": 0, "ring": 8}],
    "animations": {
        "Idle": {"body": {"move": [[0, 0, -4], [0.5, 0, 4, "InOutSine"], [1, 0, -4, "InOutSine"]]}},
        "Merge": {"body": {"scale": [[0, 0.4], [0.5, 1, "OutBack"]]},
                  "glow": {"scale": [[0, 0.3], [0.5, 1]], "alpha": [[0.2, 1], [0.5, 0]]},
                  "spark": {"move": [[0, 0, 20], [0.5, 0, 100, "OutCubic"]], "alpha": [[0.2, 1], [0.5, 0]]}}}})";

class Board {
public:
    Board() : _application(Options(_dataFolder.path())) {
        _application.Window().show();
        QCoreApplication::processEvents();
    }

    static void Place(QQuickItem* item, int cell, qreal lift = 0) {
        // The integer division gives the row: cell 16 is column 2, row 2, at (300, 300). A
        // positive lift moves the item down.
        item->setPosition(QPointF(cell % Columns, cell / Columns) * CellSize + QPointF(0, lift));
    }

    QQuickItem* Add(const QString& qml, int cell) {
        QQmlComponent source(&_application.Qml());
        source.setData(("import QtQuick; import Engine; " + qml).toUtf8(), {});
        QQuickItem* item = Instantiate(&source);
        Place(item, cell);
        return item;
    }

    QString SavePicture() const {
        const QString path = _dataFolder.filePath("gift.png");
        RasterizePicture("icons/gift", {65, 65}).save(path);
        // An Image takes a URL as its source, so the path is turned into one. The file goes when
        // the Board's temporary folder does.
        return QUrl::fromLocalFile(path).toString();
    }

    void Run(benchmark::State& state, const std::function<void()>& beforeFrame) {
        QQuickWindow& window = _application.Window();
        int drawn = 0;
        // Ends the connection when Run returns; the lambda holds a reference to the local count.
        const QObject listener;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { ++drawn; });

        for (auto _ : state) {
            beforeFrame();
            _application.RunFrame(FrameSeconds);
            QEvent draw(QEvent::UpdateRequest);
            // sendEvent returns only once the event is handled, which keeps the drawing inside the
            // timed iteration.
            QCoreApplication::sendEvent(&window, &draw);
        }
        if (drawn < state.iterations()) state.SkipWithError("Not every frame was drawn");
    }

private:
    static ApplicationOptions Options(const QString& dataFolder) {
        if (!QGuiApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_QUICK_BACKEND", "software");
            // QGuiApplication keeps references to the count and the arguments, so they must live
            // as long as it does. It outlasts the Board, and later ones reuse it.
            static int argumentCount = 1;
            static char name[] = "benchmarks";
            static char* arguments[] = {name, nullptr};
            new QGuiApplication(argumentCount, arguments);
        }
        return {.ContentFolders = {VELLMOOR_SOURCE_DIR "/content"}, .DataFolder = dataFolder, .WindowSize = {540, 960}};
    }

    // Declared before the application, which needs its path when constructed and is destroyed
    // first.
    QTemporaryDir _dataFolder;
    Application _application;
};

void BoardOfMovingPictures(benchmark::State& state) {
    Board board;
    const QString picture = QString("Image { width: 130; height: 130; source: '%1' }").arg(board.SavePicture());
    std::vector<QQuickItem*> pictures;
    for (int cell = 0; cell < Cells; ++cell) pictures.push_back(board.Add(picture, cell));

    board.Run(state, [&] {
        for (int cell = 0; cell < Cells; ++cell) Board::Place(pictures[cell], cell, 4 * std::sin(6 * Time::Now()));
    });
}
BENCHMARK(BoardOfMovingPictures)->Unit(benchmark::kMillisecond);

/// Every item moves, and the argument says how many of them are merging.
void BoardOfSkeletons(benchmark::State& state) {
    Board board;
    const auto data = SkeletonData::FromJson("item", ItemSkeleton);
    for (int cell = 0; cell < Cells; ++cell) {
        auto* skeleton = RequireComponent<Skeleton>(board.Add("Skeleton {}", cell));
        skeleton->SetData(data);
        // Spreads exactly the asked number over the board: 4 picks cells 0, 16, 32 and 48, whose
        // remainders are 0 to 3, and 0 picks none.
        const bool merging = cell * state.range(0) % Cells < state.range(0);
        skeleton->SetAnimation(0, merging ? "Merge" : "Idle", true);
    }
    board.Run(state, [] {});
}
BENCHMARK(BoardOfSkeletons)->Arg(0)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
