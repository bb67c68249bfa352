#include "client/ui/timers/line_fit.h"

namespace Client {

LineFit::LineFit(QObject* parent) : QObject(parent) {}

LineFit::~LineFit() {
    Disconnect();
}

void LineFit::SetLabel(Engine::Label* label) {
    if (label == _label) return;
    Disconnect();
    _label = label;
    if (label) {
        // A label lays its text out anew as the text, its look or its room changes, and once it is complete: its
        // natural size follows each of them.
        const auto update = [this] { Update(); };
        _connections = {
            connect(label, &Engine::Label::textChanged, this, update),
            connect(label, &Engine::Label::layoutChanged, this, update),
            connect(label, &QQuickItem::widthChanged, this, update),
            connect(label, &QQuickItem::heightChanged, this, update),
            connect(label, &QQuickItem::implicitWidthChanged, this, update),
            connect(label, &QQuickItem::implicitHeightChanged, this, update),
            connect(label, &QObject::destroyed, this,
                    [this] {
                        _label = nullptr;
                        Update();
                    }),
        };
    }
    Q_EMIT labelChanged();
    Update();
}

void LineFit::Disconnect() {
    for (const QMetaObject::Connection& connection : _connections) disconnect(connection);
    _connections.clear();
}

void LineFit::Update() {
    const qreal size = _label ? _label->ShownPixelSize() : 0;
    if (size == _shownSize) return;
    _shownSize = size;
    Q_EMIT shownSizeChanged();
}

} // namespace Client
