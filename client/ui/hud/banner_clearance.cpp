/*
 * Compares the world rectangles of the banner's active parts with those of the buttons in each
 * late update, and acts on a button only when the answer differs from what `_away` holds. That
 * list is the one record of which buttons are faded, so `GiveWay` changes it together with the
 * button's opacity and pointer switch. Disabling the component undoes everything through the same
 * path.
 */
#include "client/ui/hud/banner_clearance.h"

#include <algorithm>

#include "engine/input/input.h"

namespace Client {

using namespace Engine;

bool BannerClearance::GivesWay(const QQuickItem* button) const {
    // A `QPointer` turns null when its item is destroyed, so a leftover entry cannot match a live
    // button.
    return std::ranges::any_of(_away, [button](const QPointer<QQuickItem>& away) { return away == button; });
}

std::vector<Rect> BannerClearance::Cuts() const {
    std::vector<Rect> cuts;
    // No cuts means that nothing overlaps, so switching `watching` off brings the buttons back in
    // the next `LateUpdate`.
    if (!_watching) return cuts;
    for (QQuickItem* part : _banner)
        if (part && IsActive(part)) cuts.push_back(WorldRect(part));
    return cuts;
}

bool BannerClearance::Cut(const QQuickItem* button, const std::vector<Rect>& cuts) {
    // A hidden button, or one that its own animation has scaled away, cuts nothing.
    if (!IsActive(button)) return false;
    const Rect area = WorldRect(button);
    return std::ranges::any_of(cuts, [&area](const Rect& cut) { return cut.Overlaps(area); });
}

void BannerClearance::LateUpdate() {
    const std::vector<Rect> cuts = Cuts();
    std::vector<QQuickItem*> buttons;
    for (QQuickItem* item : _buttons)
        if (item) Collect(item, buttons);
    for (QQuickItem* button : buttons) {
        const bool cut = Cut(button, cuts);
        // Acting on changes alone also keeps `_away` free of duplicates: a button listed both by
        // itself and through its row already matches at its second turn.
        if (cut != GivesWay(button)) GiveWay(button, cut);
    }
    std::erase_if(_away, [](const QPointer<QQuickItem>& away) { return away.isNull(); });

    QVariantList othersAway;
    for (QQuickItem* other : _others)
        if (other && Cut(other, cuts)) othersAway.push_back(QVariant::fromValue(other));
    _othersAway = othersAway;
}

void BannerClearance::OnDisable() {
    // Goes through a copy, because `GiveWay` erases from `_away` and would invalidate the loop's
    // iterators.
    for (const QPointer<QQuickItem>& away : std::vector(_away))
        if (away) GiveWay(away, false);
    _away.clear();
    _othersAway = QVariantList{};
}

void BannerClearance::GiveWay(QQuickItem* button, bool away) {
    // The button is made transparent, not inactive: `Cut` answers false for an inactive button,
    // which would then come back in the next frame and go again in the one after.
    button->setOpacity(away ? 0 : 1);
    SetIgnoresPointer(button, away);
    if (away) {
        _away.emplace_back(button);
    } else {
        std::erase_if(_away, [button](const QPointer<QQuickItem>& other) { return other == button; });
    }
}

void BannerClearance::Collect(QQuickItem* item, std::vector<QQuickItem*>& into) const {
    if (!LaysOutChildren(item)) {
        into.push_back(item);
        return;
    }
    for (QQuickItem* child : ChildrenOf(item)) Collect(child, into);
}

} // namespace Client
