#include "engine/graphics/text_block.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/graphics/japanese_phrases.h"
#include "engine/graphics/picture_cache.h"

namespace Engine {
namespace {

// In shares of the font size.
constexpr qreal IconWidth = 1.2;
constexpr qreal Overhang = 0.2; // of accents and slanted letters beyond their boxes
constexpr qreal UnderlineHeight = 0.06;

constexpr qreal Unbounded = 1e6;
// What a Japanese line that ends between phrases but not at a stop costs more for even lines: as much as a line that
// left this share of the width empty, so that where the lines would come out alike either way, it ends at the stop.
constexpr qreal WeakBreakShare = 0.05;

QPainterPath Shapes(const QGlyphRun& run) {
    QPainterPath shapes;
    shapes.setFillRule(Qt::WindingFill);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        shapes.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]));

    if (run.underline() && !positions.isEmpty()) {
        const qreal height = run.rawFont().pixelSize() * UnderlineHeight;
        shapes.addRect(run.boundingRect().left(), positions.first().y() + 2 * height, run.boundingRect().width(),
                       height);
    }
    return shapes;
}

bool HasBitmapGlyphs(const QGlyphRun& run) {
    return run.rawFont().familyName().contains(u"Emoji");
}

qreal AlignedShare(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return 0.5;
    return alignment & Qt::AlignRight ? 1 : 0;
}

// Kana, Han and Hangul, which break between their characters rather than at spaces.
bool IsEastAsian(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool IsHangul(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F);
}

bool IsJapanese(QChar c) {
    return IsHiragana(c) || IsKatakana(c) || IsKanji(c) || CannotStartALine(c) || CannotEndALine(c);
}

bool BreakAllowed(const QString& text, int at) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(at);
    return breaks.isAtBoundary();
}

// A last line holds at least this many letters, as "ものです。" does and "す。" does not, where the line before can
// spare a phrase and keep a few of its own.
constexpr int FewestOnTheLastLine = 3;
constexpr int FewestLeftBefore = 2;

// Characters that count as a line's content: a line of "す。" holds one.
int Letters(const QString& text, int start, int end) {
    int letters = 0;
    for (int i = start; i < end; ++i) {
        if (!text[i].isSpace() && !CannotStartALine(text[i])) ++letters;
    }
    return letters;
}

bool IsWordGap(QChar c) {
    return c.category() == QChar::Separator_Space || c == u'\t';
}

// A hyphen between two letters joins them into one word, as in "a-t-il" or "peut-être", which readers expect whole on
// a line.
bool JoinsAWord(const QString& text, int at) {
    const QChar c = text[at];
    const bool hyphen = c == u'-' || c == QChar(0x2010);
    return hyphen && at > 0 && at + 1 < text.size() && text[at - 1].isLetter() && text[at + 1].isLetter();
}

// Where a line from `start` that would end at `end`, after such a hyphen, ends instead: at the space before the word,
// unless the word stands alone on the line and must break somewhere.
int BeforeAHyphenatedWord(const QString& text, int start, int end) {
    if (end <= start + 1 || end >= text.size() || !JoinsAWord(text, end - 1)) return end;
    for (int at = end - 1; at > start; --at) {
        if (IsWordGap(text[at - 1])) return at;
    }
    return end;
}

// Where the last word of the line before starts, when the last line, which the line before wrapped into at a space,
// holds a word alone and the line before holds two or more: that word goes down to keep the lone one company.
std::optional<int> LastWordBefore(const QString& text, int beforeStart, int lastStart) {
    if (!IsWordGap(text[lastStart - 1])) return std::nullopt;
    for (int i = lastStart; i < text.size(); ++i) {
        // Japanese has no spaces to count words by.
        if (IsEastAsian(text[i]) && !IsHangul(text[i])) return std::nullopt;
        if (i > lastStart && text[i - 1].isSpace() && !text[i].isSpace()) return std::nullopt;
    }
    int end = lastStart;
    while (end > beforeStart && IsWordGap(text[end - 1])) --end;
    for (int at = end; at > beforeStart; --at) {
        if (text[at - 1].isSpace()) {
            if (!IsWordGap(text[at - 1])) return std::nullopt;
            int wordsBefore = 0;
            for (int i = beforeStart; i < at; ++i) {
                if (!text[i].isSpace() && (i == beforeStart || text[i - 1].isSpace())) ++wordsBefore;
            }
            return wordsBefore > 0 ? std::optional(at) : std::nullopt;
        }
        if (IsEastAsian(text[at - 1]) && !IsHangul(text[at - 1])) return std::nullopt;
    }
    return std::nullopt;
}

// How much to take from the space after each digit that stands before another digit, in pixels. A face may give a
// digit wider side bearings than the others (the game's bold face does its four), which shows as a gap inside a number,
// "14 4"; within a number no digit keeps more of a side than the digits' mean.
class EvenDigits {
public:
    explicit EvenDigits(const QFont& font) {
        const QFontMetricsF metrics(font);
        qreal sum = 0;
        for (int digit = 0; digit < Digits; ++digit) {
            const QChar c(u'0' + digit);
            _left[digit] = metrics.leftBearing(c);
            _right[digit] = metrics.rightBearing(c);
            sum += _left[digit] + _right[digit];
        }
        const qreal mean = sum / (2 * Digits);
        for (int digit = 0; digit < Digits; ++digit) {
            _left[digit] = std::max<qreal>(0, _left[digit] - mean);
            _right[digit] = std::max<qreal>(0, _right[digit] - mean);
        }
    }

    /// Nothing unless both are digits.
    qreal TrimBetween(QChar before, QChar after) const {
        if (!IsDigit(before) || !IsDigit(after)) return 0;
        return _right[before.unicode() - u'0'] + _left[after.unicode() - u'0'];
    }

private:
    static constexpr int Digits = 10;
    static bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    std::array<qreal, Digits> _left{};
    std::array<qreal, Digits> _right{};
};

} // namespace

TextBlock::TextBlock(RichText text, const QFont& font, std::optional<qreal> wrapWidth, Qt::Alignment alignment,
                     bool evenLines)
    : _text(std::move(text)), _layout(_text.Characters, font), _phrases(_text.Characters) {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);
    ApplyFormats(font);
    BreakLines(wrapWidth, alignment, evenLines);
}

bool TextBlock::BreaksAWord() const {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, _layout.text());
    for (int line = 1; line < _layout.lineCount(); ++line) {
        breaks.setPosition(_layout.lineAt(line).textStart());
        if (!breaks.isAtBoundary()) return true;
    }
    return false;
}

QString TextBlock::LinkAt(QPointF point) const {
    for (const Piece& piece : Pieces({})) {
        if (piece.Box.contains(point)) return piece.Span->Style.Link;
    }
    return {};
}

QRectF TextBlock::PaintBounds(const TextPaint& paint) const {
    qreal largestScale = 1;
    for (const qreal scale : paint.CharacterScales) largestScale = std::max(largestScale, scale);

    const qreal fontSize = _layout.font().pixelSize();
    const qreal margin =
        (fontSize * Overhang + paint.OutlineWidth + paint.Drop) * largestScale + fontSize * (largestScale - 1);
    return QRectF({}, _size).adjusted(-margin, -margin, margin, margin);
}

void TextBlock::Paint(QPainter& painter, const TextPaint& paint) const {
    const std::vector<Piece> pieces = Pieces(paint.CharacterScales);

    // All outlines come first, so that none covers a neighbouring letter.
    if (paint.OutlineWidth > 0) {
        const QPen pen(paint.OutlineColor, 2 * paint.OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const Piece& piece : pieces) {
            for (const QGlyphRun& run : piece.Glyphs) {
                if (HasBitmapGlyphs(run)) continue;
                const QPainterPath shapes = piece.Transform.map(Shapes(run));
                painter.strokePath(shapes, pen);
                if (paint.Drop > 0) painter.strokePath(shapes.translated(0, paint.Drop), pen);
            }
        }
    }

    for (const Piece& piece : pieces) {
        const QColor color = piece.Span->Style.Color.isValid() ? piece.Span->Style.Color : paint.Color;
        painter.save();
        painter.setTransform(piece.Transform, true);
        if (!piece.Span->Icon.isEmpty()) PaintIcon(painter, piece);
        for (const QGlyphRun& run : piece.Glyphs) {
            if (HasBitmapGlyphs(run)) {
                painter.drawGlyphRun({}, run);
            } else {
                painter.fillPath(Shapes(run), color);
            }
        }
        painter.restore();
    }
}

void TextBlock::ApplyFormats(const QFont& font) {
    QList<QTextLayout::FormatRange> formats;
    for (const TextSpan& span : _text.Spans) {
        QFont styled = font;
        styled.setPixelSize(std::max(1, qRound(font.pixelSize() * span.Style.Size)));
        if (span.Style.Bold) styled.setBold(true);
        styled.setItalic(span.Style.Italic);
        styled.setUnderline(span.Style.Underline);
        if (!span.Icon.isEmpty()) {
            const qreal standInWidth = QFontMetricsF(styled).horizontalAdvance(_text.Characters[span.Start]);
            styled.setLetterSpacing(QFont::AbsoluteSpacing, styled.pixelSize() * IconWidth - standInWidth);
        }

        QTextCharFormat format;
        format.setFont(styled);
        if (!span.Icon.isEmpty()) {
            formats.append({span.Start, span.Length, format});
            continue;
        }
        // The span's characters in runs alike, a digit before another digit in a run of its own.
        std::optional<EvenDigits> digits;
        const int end = span.Start + span.Length;
        int from = span.Start;
        for (int at = span.Start; at + 1 < end; ++at) {
            const QChar c = _text.Characters[at];
            if (c < u'0' || c > u'9') continue;
            if (!digits) digits.emplace(styled);
            const qreal trim = digits->TrimBetween(c, _text.Characters[at + 1]);
            if (trim <= 0) continue;
            if (at > from) formats.append({from, at - from, format});
            QFont closer = styled;
            closer.setLetterSpacing(QFont::AbsoluteSpacing, -trim);
            QTextCharFormat tighter;
            tighter.setFont(closer);
            formats.append({at, 1, tighter});
            from = at + 1;
        }
        if (end > from) formats.append({from, end - from, format});
    }
    _layout.setFormats(formats);
}

int TextBlock::EastAsianBreak(int start, int end) const {
    const QString& text = _layout.text();
    if (end <= start || end >= text.size()) return end;
    int at = end;
    // Korean words keep together and break at their spaces, as the language is set.
    if (IsHangul(text[at]) && IsHangul(text[at - 1])) {
        for (int space = at - 1; space > start; --space) {
            if (text[space].isSpace()) return space + 1;
        }
    }
    // A Japanese line ends with the last phrase that it holds whole, unless that leaves it less than half full; a
    // phrase longer than that, or a column too narrow for phrases, breaks as Qt would.
    constexpr int FewestForPhrases = 4;
    if (at - start >= FewestForPhrases && IsJapanese(text[at - 1]) && IsJapanese(text[at]) && !IsHangul(text[at]) &&
        !_phrases.EndsAt(at)) {
        for (const JapanesePhrases::Reach reach : JapanesePhrases::ReachesInTurn) {
            for (int phrase = at - 1; 2 * (phrase - start) >= at - start; --phrase) {
                if (_phrases.EndsAt(phrase, reach)) return phrase;
            }
        }
    }
    // A mark that cannot start a line takes the character before it along, and so on back.
    while (at > start + 1 && IsEastAsian(text[at]) && (CannotStartALine(text[at]) || CannotEndALine(text[at - 1])) &&
           IsEastAsian(text[at - 1]))
        --at;
    return at;
}

void TextBlock::BreakLines(std::optional<qreal> wrapWidth, Qt::Alignment alignment, bool evenLines) {
    const std::vector<int> ends = LayOutLines(wrapWidth, std::nullopt);
    // A word broken between its letters leaves no even place to end its line.
    const bool evened = evenLines && wrapWidth && ends.size() > 1 && !BreaksAWord() && EvenOut(*wrapWidth, ends.size());
    if (const std::optional<EarlyEnd> earlier = wrapWidth && !evened ? EarlierLastBreak(ends) : std::nullopt) {
        // What the last line takes over may not fit on it, or may stand taller; then the lines stay as they were, so
        // that a label never shrinks for it.
        const QSizeF size = _size;
        if (LayOutLines(wrapWidth, earlier).size() > ends.size() || _size.height() > size.height() ||
            _size.width() > std::max(size.width(), *wrapWidth))
            LayOutLines(wrapWidth, std::nullopt);
    }

    for (int i = 0; i < _layout.lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        const qreal left = (_size.width() - line.naturalTextWidth()) * AlignedShare(alignment);
        line.setPosition({left - line.naturalTextRect().left(), line.y()});
    }
}

std::vector<TextBlock::Break> TextBlock::EvenBreaks(JapanesePhrases::Reach reach) const {
    const QString& text = _layout.text();
    const auto endsAPhrase = [&](int at) {
        for (const JapanesePhrases::Reach within : JapanesePhrases::ReachesInTurn) {
            if (_phrases.EndsAt(at, within)) return true;
            if (within == reach) break;
        }
        return false;
    };
    std::vector<Break> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = int(finder.toNextBoundary()); at > 0 && at < text.size(); at = int(finder.toNextBoundary())) {
        const QChar before = text[at - 1], after = text[at];
        if (before == QChar::LineSeparator) {
            breaks.push_back({at, true});
            continue;
        }
        // Korean words keep together, as do words joined by a hyphen; a mark that cannot start a line keeps to the
        // character before it, and Japanese ends its lines between phrases.
        if (JoinsAWord(text, at - 1) || (!IsWordGap(before) && (IsHangul(before) || IsHangul(after)))) continue;
        if (IsEastAsian(before) && IsEastAsian(after) && (CannotStartALine(after) || CannotEndALine(before))) continue;
        if (IsJapanese(before) && IsJapanese(after) && !IsHangul(after)) {
            if (!endsAPhrase(at)) continue;
            breaks.push_back({at, false, !before.isPunct()});
            continue;
        }
        breaks.push_back({at, false});
    }
    return breaks;
}

// Of the ways to end the lines at places where they may end, with as many lines as the width takes and none wider, the
// one with the least sum of the squares of what each line leaves of the width: the lines come out as nearly alike as
// they can. Japanese looks first among its whole phrases alone, and would rather end a line at a stop or a comma than
// between two words that may make one, as "パン|職人" does.
bool TextBlock::EvenOut(qreal wrapWidth, std::size_t lineCount) {
    const QString& text = _layout.text();
    const QSizeF wrapped = _size;

    // The text on lines that never wrap, ended only where it must be, to measure what any line between two places
    // would take.
    QTextLayout measure(text, _layout.font());
    measure.setTextOption(_layout.textOption());
    measure.setFormats(_layout.formats());
    std::vector<QTextLine> unwrapped;
    measure.beginLayout();
    for (QTextLine line = measure.createLine(); line.isValid(); line = measure.createLine()) {
        line.setLineWidth(Unbounded);
        unwrapped.push_back(line);
    }
    measure.endLayout();
    const auto lineWidth = [&](int start, int end) {
        while (end > start && text[end - 1].isSpace()) --end;
        for (const QTextLine& line : unwrapped) {
            if (start < line.textStart() || start >= line.textStart() + line.textLength()) continue;
            return line.cursorToX(end) - line.cursorToX(start);
        }
        return Unbounded;
    };

    for (const JapanesePhrases::Reach reach : JapanesePhrases::ReachesInTurn) {
        std::vector<Break> places{{0, false}};
        std::ranges::copy(EvenBreaks(reach), std::back_inserter(places));
        places.push_back({int(text.size()), true});
        const std::size_t count = places.size();

        // The least cost of the text up to each place with so many lines, and the place where its last line starts.
        constexpr qreal None = std::numeric_limits<qreal>::infinity();
        std::vector<std::vector<qreal>> cost(lineCount + 1, std::vector<qreal>(count, None));
        std::vector<std::vector<std::size_t>> from(lineCount + 1, std::vector<std::size_t>(count, 0));
        cost[0][0] = 0;
        for (std::size_t lines = 1; lines <= lineCount; ++lines) {
            for (std::size_t start = 0; start + 1 < count; ++start) {
                if (cost[lines - 1][start] == None) continue;
                for (std::size_t end = start + 1; end < count; ++end) {
                    const qreal width = lineWidth(places[start].At, places[end].At);
                    if (width > wrapWidth) break;
                    const qreal slack = wrapWidth - width;
                    const qreal weak = places[end].Weak ? WeakBreakShare * wrapWidth : 0;
                    if (const qreal total = cost[lines - 1][start] + slack * slack + weak * weak;
                        total < cost[lines][end]) {
                        cost[lines][end] = total;
                        from[lines][end] = start;
                    }
                    if (places[end].Forced) break;
                }
            }
        }
        if (cost[lineCount][count - 1] == None) continue;

        std::vector<int> ends(lineCount);
        for (std::size_t lines = lineCount, place = count - 1; lines > 0; place = from[lines--][place])
            ends[lines - 1] = places[place].At;
        // Qt may lay out a line a hair wider than it measured the same letters among others; then the lines wrap as
        // they would of themselves.
        if (LayOutEndingAt(wrapWidth, ends) && _size.height() <= wrapped.height() &&
            _size.width() <= std::max(wrapped.width(), wrapWidth))
            return true;
        LayOutLines(wrapWidth, std::nullopt);
        return false;
    }
    return false;
}

bool TextBlock::LayOutEndingAt(qreal wrapWidth, const std::vector<int>& ends) {
    const QString& text = _layout.text();
    _size = {0, 0};
    bool kept = true;
    std::size_t index = 0;
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine(), ++index) {
        line.setLineWidth(wrapWidth);
        const int start = line.textStart();
        const int wanted = index < ends.size() ? ends[index] : int(text.size());
        if (wanted > start && wanted < start + line.textLength()) {
            // As where the lines wrap of themselves: Qt counts a line's columns in glyphs, not in letters.
            if (IsWordGap(text[wanted - 1]))
                line.setLineWidth(line.cursorToX(wanted));
            else
                line.setNumColumns(wanted - start);
        }
        kept = kept && line.textStart() + line.textLength() == wanted;
        line.setPosition({0, _size.height()});
        _size = {std::max(_size.width(), line.naturalTextWidth()), _size.height() + line.height()};
    }
    _layout.endLayout();
    return kept && index == ends.size();
}

std::vector<int> TextBlock::LayOutLines(std::optional<qreal> wrapWidth, std::optional<EarlyEnd> earlier) {
    const QString& text = _layout.text();
    _size = {0, 0};
    std::vector<int> ends;
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(wrapWidth.value_or(Unbounded));
        const int start = line.textStart();
        int end = start + line.textLength();
        if (wrapWidth) {
            const bool early = earlier && std::ssize(ends) == earlier->Line && earlier->At > start && earlier->At < end;
            const int wanted = early ? earlier->At : end;
            int at = BeforeAHyphenatedWord(text, start, EastAsianBreak(start, wanted));
            if (at != end && !BreakAllowed(text, at)) at = end;
            if (at != end && IsWordGap(text[at - 1])) {
                // Qt counts a line's columns in glyphs, of which a ligature such as "fi" makes one of two letters; a
                // line as wide as the words before the break ends there of itself.
                line.setLineWidth(line.cursorToX(at));
                if (line.textStart() + line.textLength() != at) line.setLineWidth(*wrapWidth);
            } else if (at != end) {
                line.setNumColumns(at - start);
            }
            end = line.textStart() + line.textLength();
        }
        ends.push_back(end);
        line.setPosition({0, _size.height()});
        _size = {std::max(_size.width(), line.naturalTextWidth()), _size.height() + line.height()};
    }
    _layout.endLayout();
    return ends;
}

std::optional<TextBlock::EarlyEnd> TextBlock::EarlierLastBreak(const std::vector<int>& ends) const {
    const QString& text = _layout.text();
    if (ends.size() < 2) return std::nullopt;
    const int lastStart = ends[ends.size() - 2];
    const int beforeStart = ends.size() > 2 ? ends[ends.size() - 3] : 0;
    if (lastStart <= beforeStart || lastStart >= text.size()) return std::nullopt;
    if (const std::optional<int> word = LastWordBefore(text, beforeStart, lastStart))
        return EarlyEnd{std::ssize(ends) - 2, *word};
    if (!IsEastAsian(text[lastStart])) return std::nullopt;

    const int letters = Letters(text, lastStart, text.size());
    if (letters >= FewestOnTheLastLine) return std::nullopt;
    const qsizetype line = std::ssize(ends) - 2;

    // A last line of a word's end, such as "す。", or of a short phrase, such as "木…", takes the phrase before it
    // along from the line before: from its second half first, or else from the rest, as far as it keeps a few letters.
    // A whole word of two ("宝箱。") parts from the line before only where that ends a whole phrase too.
    if (IsJapanese(text[lastStart - 1]) && IsJapanese(text[lastStart]) && !IsHangul(text[lastStart])) {
        const bool wholeWord = letters > 1 && _phrases.EndsAt(lastStart);
        for (const bool halfFull : {true, false}) {
            for (const JapanesePhrases::Reach reach : JapanesePhrases::ReachesInTurn) {
                if (wholeWord && reach == JapanesePhrases::Reach::AsIcuFindsThem) continue;
                for (int phrase = lastStart - 1;
                     phrase > beforeStart && Letters(text, beforeStart, phrase) >= FewestLeftBefore &&
                     (!halfFull || 2 * (phrase - beforeStart) >= lastStart - beforeStart);
                     --phrase) {
                    if (_phrases.EndsAt(phrase, reach) && Letters(text, phrase, text.size()) >= FewestOnTheLastLine)
                        return EarlyEnd{line, phrase};
                }
            }
        }
    }
    // Without a phrase to take, a lone letter takes the one before it along, and the line before keeps a few.
    if (letters != 1 || Letters(text, beforeStart, lastStart) < FewestOnTheLastLine) return std::nullopt;
    return EarlyEnd{line, lastStart - 1};
}

QString TextBlock::LineText(int line) const {
    const QTextLine shown = _layout.lineAt(line);
    return _layout.text().mid(shown.textStart(), shown.textLength());
}

std::vector<TextBlock::Piece> TextBlock::Pieces(const QHash<int, qreal>& characterScales) const {
    std::vector<Piece> pieces;
    for (int i = 0; i < _layout.lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        for (const TextSpan& span : _text.Spans) {
            const int spanEnd = std::min(span.Start + span.Length, line.textStart() + line.textLength());
            for (int start = std::max(span.Start, line.textStart()), end = 0; start < spanEnd; start = end) {
                end = characterScales.isEmpty() ? spanEnd : std::min(_layout.nextCursorPosition(start), spanEnd);
                const QRectF box = QRectF(QPointF(line.cursorToX(start), line.y()),
                                          QPointF(line.cursorToX(end), line.y() + line.height()))
                                       .normalized();

                const qreal scale = characterScales.value(start, 1);
                const QPointF shift = box.center() * (1 - scale);
                const QList<QGlyphRun> glyphs =
                    span.Icon.isEmpty() ? line.glyphRuns(start, end - start) : QList<QGlyphRun>();
                pieces.push_back({&span, glyphs, box, QTransform(scale, 0, 0, scale, shift.x(), shift.y())});
            }
        }
    }
    return pieces;
}

void TextBlock::PaintIcon(QPainter& painter, const Piece& piece) const {
    const QRectF rect = FitInside(NaturalPictureSize(piece.Span->Icon), piece.Box);
    painter.drawImage(rect, RasterizePicture(piece.Span->Icon, PixelsFor(rect.size(), painter.transform().m11())));
}

} // namespace Engine
