// Lines of a speaker's words that come out even: a bubble or a banner that wraps its line on three lines at its width
// ended "… Let / us make a saw in / the garage.", its last line far shorter than the first. The words keep the fewest
// lines that they take at the room's width, at the same size, ended where they come out as nearly alike as they can,
// and the label is as narrow as the longest of those. The narrowest width that keeps as many lines is set by one long
// line, and the words wrapped of themselves at it may still end short, as "Дерево перегородило / аллею. Сделаем пилу
// / в гараже." did.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "engine/graphics/label.h"

namespace Client {

class EvenLines : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A wrapping label whose width this sets and whose lines this evens out; it is not to be anchored across.
    Q_PROPERTY(Engine::Label* label READ GetLabel WRITE SetLabel NOTIFY labelChanged)
    /// The widest that the label may be.
    Q_PROPERTY(qreal room READ Room WRITE SetRoom NOTIFY roomChanged)

public:
    Engine::Label* GetLabel() const { return _label; }
    void SetLabel(Engine::Label* label);
    qreal Room() const { return _room; }
    void SetRoom(qreal room);

    /// Narrows the label now; otherwise it is narrowed once whatever changed its words or its room has settled.
    void Balance();

Q_SIGNALS:
    void labelChanged();
    void roomChanged();

private:
    void BalanceLater();

    QPointer<Engine::Label> _label;
    qreal _room = 0;
    bool _pending = false;
    bool _balancing = false;
    QMetaObject::Connection _text, _layout, _height;
};

} // namespace Client
