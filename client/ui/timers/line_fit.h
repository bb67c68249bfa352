// How a label shows its text by itself on one line across its own room, such as a hung pill's time across the widest
// that the pill may be, to tell whether the text would need a second line to stay readable. The label is laid out but
// not shown, and belongs to no row of labels at one size.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>
#include <vector>

#include "engine/graphics/label.h"

namespace Client {

class LineFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* label READ Label WRITE SetLabel NOTIFY labelChanged)
    /// The size of the letters in pixels that the label shows its text at, as exactly as it lays it out; 0 without a
    /// text or a room.
    Q_PROPERTY(qreal shownSize READ ShownSize NOTIFY shownSizeChanged)

public:
    explicit LineFit(QObject* parent = nullptr);
    ~LineFit() override;

    Engine::Label* Label() const { return _label; }
    void SetLabel(Engine::Label* label);
    qreal ShownSize() const { return _shownSize; }

Q_SIGNALS:
    void labelChanged();
    void shownSizeChanged();

private:
    void Update();
    void Disconnect();

    QPointer<Engine::Label> _label;
    std::vector<QMetaObject::Connection> _connections;
    qreal _shownSize = 0;
};

} // namespace Client
