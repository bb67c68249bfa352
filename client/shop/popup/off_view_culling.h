// Leaves out of each frame what a scroll view holds wholly outside its view, as a list view does with the rows that it
// does not show.
//
//     OffViewCulling { view: scroll }
//
// The graphics of such a part are culled: the software renderer neither walks nor draws them. Nothing else about the
// part changes: it stays active, laid out and painted, and shows again just as it was in the frame in which it comes
// back into the view. Where a part reaches is where its graphics' images fall, and its children's, within its clip; a
// part with content of another kind, whose reach is not known, is never left out.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/scroll/scroll_rect.h"

namespace Client {

class OffViewCulling : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollRect* view READ View WRITE SetView)
    /// Off, everything is drawn.
    Q_PROPERTY(bool culls READ Culls WRITE SetCulls)

public:
    explicit OffViewCulling(QQuickItem* parent = nullptr);
    ~OffViewCulling() override;

    Engine::ScrollRect* View() const { return _view; }
    void SetView(Engine::ScrollRect* view);
    bool Culls() const { return _culls; }
    void SetCulls(bool culls);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct Reach;
    struct Walk;

    void Cull();
    /// Where `item` and what lies inside it reach, in its own units. `offset` places it in the view, where nothing
    /// above it is scaled or turned.
    Reach ReachOf(QQuickItem& item, std::optional<QPointF> offset, Walk& walk) const;
    void Show(std::vector<Engine::Graphic*> culled);

    QPointer<Engine::ScrollRect> _view;
    bool _culls = true;
    /// Sorted.
    std::vector<QPointer<Engine::Graphic>> _culled;
    QMetaObject::Connection _frameCheck;
};

} // namespace Client
