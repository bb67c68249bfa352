// A scrolling list of any length that has cells only for the items in view, and reuses those that scrolled out.
// A concrete list is a component of a `ScrollRect`; it adds its items in `Populate`, and shows nothing until it is
// marked dirty.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "client/ui/lists/dynamic_list_row.h"
#include "engine/scroll/scroll_rect.h"
#include "engine/tween/tween.h"

namespace Client {

/// The gaps between the items of a row and between rows.
struct Spacing {
    Q_GADGET
    Q_PROPERTY(float vertical MEMBER Vertical)
    Q_PROPERTY(float horizontal MEMBER Horizontal)

public:
    float Vertical = 0;
    float Horizontal = 0;

    bool operator==(const Spacing&) const = default;
};

/// Only the two sides along the scroll axis are used.
struct Padding {
    Q_GADGET
    Q_PROPERTY(float top MEMBER Top)
    Q_PROPERTY(float bottom MEMBER Bottom)
    Q_PROPERTY(float left MEMBER Left)
    Q_PROPERTY(float right MEMBER Right)

public:
    float Top = 0;
    float Bottom = 0;
    float Left = 0;
    float Right = 0;

    bool operator==(const Padding&) const = default;
};

class DynamicListBase : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a concrete list")

public:
    enum class OrientationType { Vertical, Horizontal };
    Q_ENUM(OrientationType)
    /// Where a row lies across the scroll axis.
    enum class AlignmentType { LeftOrTop, Middle, RightOrBottom };
    Q_ENUM(AlignmentType)

private:
    ENGINE_PROPERTY(OrientationType, orientation)
    ENGINE_PROPERTY(Client::Spacing, spacing)
    ENGINE_PROPERTY(Client::Padding, padding)
    ENGINE_PROPERTY(AlignmentType, alignment)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, loadingIndicator)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, emptyListIndicator)
    ENGINE_PROPERTY(float, autoScrollDuration, 0.1f)

public:
    /// In ascending order of priority.
    const std::vector<std::shared_ptr<DynamicItem>>& Items() const { return _items; }

    /// Populates the list anew in the next late update.
    void MarkDirty() { _dirty = true; }
    void MarkDirtyAndRefresh();
    /// Lays the items out again after their sizes changed. What that brings into view shows with the next movement.
    void Refresh();
    /// Fills the visible cells again.
    void RefreshItems();
    void DestroyItems();

    /// Scrolls in the next late update. A population that is still pending drops the request.
    void ScrollToItem(const DynamicItemSource& source, bool instant);
    void ScrollToItem(int itemIndex, bool instant);

    Engine::ScrollRect* ScrollRect() const { return Engine::RequireComponent<Engine::ScrollRect>(this); }
    QQuickItem* Content() const { return ScrollRect()->Content(); }
    QQuickItem* Viewport() const { return ScrollRect()->Viewport(); }
    OrientationType Orientation() const { return _orientation; }
    bool IsVertical() const { return _orientation == OrientationType::Vertical; }
    AlignmentType Alignment() const { return _alignment; }
    Spacing ItemSpacing() const { return _spacing; }

protected:
    /// Calls `AddItem` for each data item. False while the data is still loading.
    virtual bool Populate() = 0;
    void AddItem(std::shared_ptr<DynamicItem> item) { _items.push_back(std::move(item)); }

    void SetContentSize();
    void RefreshItemPositions();

    void LateUpdate() override;
    void OnDestroy() override { DestroyItems(); }

private:
    int ScrollAxis() const { return IsVertical() ? 1 : 0; }

    void Repopulate();
    void BuildRows();
    void UpdateVisibility();
    void Show(DynamicItem& item, int index);
    QQuickItem* TakeFreeInstance(const DynamicItem& item);
    void AutoScroll();
    float NormalizedPositionOf(int itemIndex) const;

    /// Shared with the loops that call out to cells, which may empty the list meanwhile.
    std::vector<std::shared_ptr<DynamicItem>> _items;
    std::deque<DynamicListRow> _rows;
    bool _dirty = false;
    Engine::Vector2 _prevFramePosition;
    std::optional<int> _scrollTargetIndex;
    bool _scrollInstant = false;
    Engine::Tween _scrollingTweener;
};

} // namespace Client
