#include "client/shop/popup/off_view_culling.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>

namespace Client {
namespace {

/// How far outside the view a part must lie to be left out: a graphic draws its images snapped to whole pixels.
constexpr qreal Margin = 8;

bool HasTransforms(QQuickItem& item) {
    QQmlListProperty<QQuickTransform> transforms = item.transform();
    return transforms.count(&transforms) > 0;
}

bool IsUpright(QQuickItem& item) {
    return item.scale() == 1 && item.rotation() == 0 && !HasTransforms(item);
}

/// Where `rect` in the item's units lies in its parent's, as the item is scaled and turned about its origin, and
/// stretched.
QRectF InParent(QQuickItem& item, const QRectF& rect) {
    if (HasTransforms(item)) return item.mapRectToItem(item.parentItem(), rect);
    const QPointF origin = item.transformOriginPoint();
    QTransform transform = QTransform::fromTranslate(item.x() + origin.x(), item.y() + origin.y());
    transform.rotate(item.rotation());
    transform.scale(item.scale(), item.scale());
    transform.translate(-origin.x(), -origin.y());
    return transform.mapRect(rect);
}

} // namespace

struct OffViewCulling::Reach {
    QRectF Rect;
    /// Some content inside draws where this cannot tell, or in the view.
    bool Unknown = false;
};

struct OffViewCulling::Walk {
    /// The view in its own units, and with the margin.
    QRectF View;
    QRectF Seen;
    /// The graphics met below the parts still being decided.
    std::vector<Engine::Graphic*> Pending;
    std::vector<Engine::Graphic*> Culled;
};

OffViewCulling::OffViewCulling(QQuickItem* parent) : QQuickItem(parent) {}

OffViewCulling::~OffViewCulling() {
    disconnect(_frameCheck);
    Show({});
}

void OffViewCulling::SetView(Engine::ScrollRect* view) {
    if (view == _view) return;
    Show({});
    _view = view;
}

void OffViewCulling::SetCulls(bool culls) {
    _culls = culls;
    if (!culls) Show({});
}

void OffViewCulling::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;

    disconnect(_frameCheck);
    // After the frame's layout, when the graphics have composed their images: what is about to be drawn.
    if (value.window) {
        _frameCheck =
            connect(value.window, &QQuickWindow::afterAnimating, this, &OffViewCulling::Cull, Qt::DirectConnection);
    }
}

OffViewCulling::Reach OffViewCulling::ReachOf(QQuickItem& item, std::optional<QPointF> offset, Walk& walk) const {
    Reach reach;
    if (!item.isVisible()) return reach;

    if (item.flags() & ItemHasContents) {
        if (auto* graphic = dynamic_cast<Engine::Graphic*>(&item)) {
            reach.Rect = graphic->DrawnRect();
            walk.Pending.push_back(graphic);
        } else {
            reach.Unknown = true;
        }
    }
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        const bool upright = IsUpright(*child);
        const QPointF position = child->position();
        const std::optional<QPointF> childOffset = offset && upright ? std::optional(*offset + position) : std::nullopt;
        // A part that lies in the view is drawn, and so is what it holds.
        if (childOffset && walk.View.contains(QRectF(*childOffset, child->size()))) {
            reach.Unknown = true;
            continue;
        }

        const size_t below = walk.Pending.size();
        Reach inside = ReachOf(*child, childOffset, walk);
        if (inside.Rect.isEmpty() && !inside.Unknown) continue;

        inside.Rect = upright ? inside.Rect.translated(position) : InParent(*child, inside.Rect);
        if (offset && !inside.Unknown && !inside.Rect.translated(*offset).intersects(walk.Seen)) {
            walk.Culled.insert(walk.Culled.end(), walk.Pending.begin() + below, walk.Pending.end());
        }
        // Decided: what lies below the child is either culled now or drawn.
        if (offset) walk.Pending.resize(below);
        reach.Rect |= inside.Rect;
        reach.Unknown |= inside.Unknown;
    }
    if (item.clip()) {
        reach.Rect = reach.Unknown ? item.clipRect() : reach.Rect & item.clipRect();
        reach.Unknown = false;
    }
    return reach;
}

void OffViewCulling::Cull() {
    if (!_view || !_culls) return;
    // A hidden view's graphics have let go of their nodes, and whatever takes one of them elsewhere meanwhile finds it
    // drawn.
    if (!_view->isVisible()) return Show({});
    // Only the software renderer walks every node in every frame.
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return;

    // The content itself is the view's to show and hide.
    QQuickItem* content = _view->Content();
    Walk walk{.View = _view->boundingRect(), .Seen = _view->boundingRect().adjusted(-Margin, -Margin, Margin, Margin)};
    ReachOf(*content, IsUpright(*content) ? std::optional(content->position()) : std::nullopt, walk);
    Show(std::move(walk.Culled));
}

void OffViewCulling::Show(std::vector<Engine::Graphic*> culled) {
    std::ranges::sort(culled);
    if (std::ranges::equal(culled, _culled, {}, {},
                           [](const QPointer<Engine::Graphic>& graphic) { return graphic.data(); }))
        return;
    std::erase_if(_culled, [](const QPointer<Engine::Graphic>& graphic) { return !graphic; });
    for (const QPointer<Engine::Graphic>& graphic : _culled) {
        if (!std::ranges::binary_search(culled, graphic.data())) graphic->SetCulled(false);
    }
    _culled.clear();
    for (Engine::Graphic* graphic : culled) {
        graphic->SetCulled(true);
        _culled.emplace_back(graphic);
    }
}

} // namespace Client
