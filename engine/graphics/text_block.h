// Rich text broken into lines: its size, its links and its shapes, painted with an outline of any width.
#pragma once

#include <QFont>
#include <QHash>
#include <QTextLayout>
#include <optional>
#include <vector>

#include "engine/graphics/japanese_phrases.h"
#include "engine/graphics/rich_text.h"

namespace Engine {

struct TextPaint {
    QColor Color;
    QColor OutlineColor;
    qreal OutlineWidth = 0;
    qreal Drop = 0; // the outline is repeated this far down, which makes the letters stand up
    QHash<int, qreal> CharacterScales;
};

class TextBlock {
public:
    /// Lines wrap at `wrapWidth` when there is one, and are aligned with each other. Even lines keep the lines that
    /// the text takes at that width, but end them where they come out as nearly alike in length as they can.
    TextBlock(RichText text, const QFont& font, std::optional<qreal> wrapWidth, Qt::Alignment alignment,
              bool evenLines = false);

    QSizeF Size() const { return _size; }
    int LineCount() const { return _layout.lineCount(); }
    /// Whether a word too long for its line was broken between two of its letters.
    bool BreaksAWord() const;
    QString LinkAt(QPointF point) const;
    /// The characters shown on a line, with the space that it ends with.
    QString LineText(int line) const;

    /// Everything that `Paint` can touch.
    QRectF PaintBounds(const TextPaint& paint) const;
    void Paint(QPainter& painter, const TextPaint& paint) const;

private:
    /// Characters of one span on one line that are drawn alike.
    struct Piece {
        const TextSpan* Span;
        QList<QGlyphRun> Glyphs;
        QRectF Box;
        QTransform Transform;
    };

    void ApplyFormats(const QFont& font);
    /// Where a line from `start` that Qt ends at `end` ends by the rules of Japanese and Korean lines.
    int EastAsianBreak(int start, int end) const;
    /// A line that ends before the column where it would: its index and that column.
    struct EarlyEnd {
        qsizetype Line;
        int At;
    };

    void BreakLines(std::optional<qreal> wrapWidth, Qt::Alignment alignment, bool evenLines);
    /// Lays the lines out, one of them ending early; gives the column where each line ends.
    std::vector<int> LayOutLines(std::optional<qreal> wrapWidth, std::optional<EarlyEnd> earlier);
    /// Where the next to last line had better end, so that the last one is neither a word alone after a line of
    /// several nor a lone piece of a Japanese phrase.
    std::optional<EarlyEnd> EarlierLastBreak(const std::vector<int>& ends) const;
    /// Ends so many lines within the width where they come out even; gives whether it could, and otherwise lays them
    /// out as they wrap of themselves.
    bool EvenOut(qreal wrapWidth, std::size_t lineCount);
    /// The columns where a line may end when its ends are chosen for even lines, with the phrases of Japanese that
    /// `reach` finds; those that must end a line are marked.
    struct Break {
        int At;
        bool Forced;
        /// Ends a line of Japanese between phrases, but not at a stop.
        bool Weak = false;
    };
    std::vector<Break> EvenBreaks(JapanesePhrases::Reach reach) const;
    /// Lays the lines out to end at these columns; gives whether each did.
    bool LayOutEndingAt(qreal wrapWidth, const std::vector<int>& ends);
    std::vector<Piece> Pieces(const QHash<int, qreal>& characterScales) const;
    void PaintIcon(QPainter& painter, const Piece& piece) const;

    RichText _text;
    QTextLayout _layout;
    JapanesePhrases _phrases;
    QSizeF _size{0, 0};
};

} // namespace Engine
