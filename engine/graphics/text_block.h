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
    /// Lines wrap at `wrapWidth` when there is one, and are aligned with each other.
    TextBlock(RichText text, const QFont& font, std::optional<qreal> wrapWidth, Qt::Alignment alignment);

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

    void BreakLines(std::optional<qreal> wrapWidth, Qt::Alignment alignment);
    /// Lays the lines out, one of them ending early; gives the column where each line ends.
    std::vector<int> LayOutLines(std::optional<qreal> wrapWidth, std::optional<EarlyEnd> earlier);
    /// Where the next to last line had better end, so that the last one is neither a word alone after a line of
    /// several nor a lone piece of a Japanese phrase.
    std::optional<EarlyEnd> EarlierLastBreak(const std::vector<int>& ends) const;
    std::vector<Piece> Pieces(const QHash<int, qreal>& characterScales) const;
    void PaintIcon(QPainter& painter, const Piece& piece) const;

    RichText _text;
    QTextLayout _layout;
    JapanesePhrases _phrases;
    QSizeF _size{0, 0};
};

} // namespace Engine
