#include "client/story/dialogue/even_lines.h"

#include <QTimer>

namespace Client {
namespace {

/// How finely the narrowest width is looked for, in the label's units.
constexpr qreal WidthStep = 2;
/// A width at which the words take the same lines at the same size, as the reckoning of sizes may differ by a hair.
constexpr qreal SizeTolerance = 0.01;

} // namespace

void EvenLines::SetLabel(Engine::Label* label) {
    if (label == _label) return;
    for (QMetaObject::Connection* connection : {&_text, &_layout, &_height}) disconnect(*connection);
    _label = label;
    if (_label) {
        _label->SetEvenLines(true);
        _text = connect(_label, &Engine::Label::textChanged, this, &EvenLines::BalanceLater);
        _layout = connect(_label, &Engine::Label::layoutChanged, this, &EvenLines::BalanceLater);
        _height = connect(_label, &QQuickItem::heightChanged, this, &EvenLines::BalanceLater);
    }
    Q_EMIT labelChanged();
    Balance();
}

void EvenLines::SetRoom(qreal room) {
    if (qFuzzyCompare(room, _room)) return;
    _room = room;
    Q_EMIT roomChanged();
    Balance();
}

void EvenLines::BalanceLater() {
    if (_balancing || _pending) return;
    _pending = true;
    // The text and the size of a label may change one after the other in one step of the story.
    QTimer::singleShot(0, this, [this] {
        _pending = false;
        Balance();
    });
}

// At the room's width the label ends its lines where they come out even; a narrower width keeps those lines down to
// the width of the longest, and no further. The narrowest width that keeps them at their size is found by halving the
// span between a width that keeps them and one that does not.
void EvenLines::Balance() {
    if (!_label || _room <= 0 || _balancing) return;
    _balancing = true;
    Engine::Label& label = *_label;
    label.setWidth(_room);
    const int lines = label.ShownLineCount();
    const qreal size = label.ShownPixelSize();
    const QStringList shown = label.ShownLines();
    if (lines > 1) {
        const auto keeps = [&](qreal width) {
            label.setWidth(width);
            return label.ShownLineCount() == lines && label.ShownPixelSize() >= size * (1 - SizeTolerance) &&
                   label.ShownLines() == shown;
        };
        // Narrower than the room's share for each line, the words would need more lines than at the room's width.
        qreal wide = _room, narrow = _room / lines;
        while (wide - narrow > WidthStep) {
            const qreal middle = (wide + narrow) / 2;
            (keeps(middle) ? wide : narrow) = middle;
        }
        label.setWidth(wide);
    }
    _balancing = false;
}

} // namespace Client
