/*
 * Keeps a row of toggles in step with a paged view, with the toggles themselves as the record of
 * the current page. A request ends in the paginator's `SetPage`, which switches a toggle on, and
 * the toggle's listener then emits `pageSelected`. Swipes reach `SetPage` through the subscription
 * made in `Awake`, and the passing of time reaches it through `Update`.
 */
#include "client/ui/paging/paginator.h"

#include "client/app/helpers/math_extensions.h"
#include "client/app/helpers/transform_extensions.h"
#include "engine/controls/toggle.h"

namespace Client {

using namespace Engine;

int Paginator::PageCount() const {
    return ChildCount(_bulletsMountPoint);
}

void Paginator::AddPage() {
    auto* bullet = Instantiate<Toggle>(_bulletTemplate, _bulletsMountPoint);
    bullet->SetIsOn(false);
    bullet->SetGroup(RequireComponent<ToggleGroup>(this));
    // The index is looked up when the toggle switches on, so it follows the bullet's place in the
    // row at that moment.
    connect(bullet, &Toggle::valueChanged, this, [this, bullet](bool on) {
        if (on) Q_EMIT pageSelected(SiblingIndex(bullet));
    });
    SetActive(_bulletsMountPoint, PageCount() > 1);
}

int Paginator::Page() const {
    const std::vector<Toggle*> bullets = TransformExtensions::Children<Toggle>(_bulletsMountPoint);
    const auto selected = std::ranges::find_if(bullets, &Toggle::IsOn);
    // With no bullet on, the page counts as 0.
    return selected == bullets.end() ? 0 : SiblingIndex(*selected);
}

void Paginator::SetPage(int page) {
    int index = 0;
    if (PageCount() > 0 && IsActiveSelf(_bulletsMountPoint)) {
        // Of 4 pages, the timer's step from page 3 asks for 4 and gets 0. A hidden row skips this
        // and announces 0.
        index = MathExtensions::Mod(page, PageCount());
        auto* bullet = RequireComponent<Toggle>(ChildAt(_bulletsMountPoint, index));
        // The bullet's own listener announces the page.
        if (!bullet->IsOn()) return bullet->SetIsOn(true);
    }
    Q_EMIT pageSelected(index);
}

void PaginatedScrollRect::Awake() {
    _snapping = RequireComponent<SnappingScrollRect>(this)->AboutToSnap.Subscribe(this, &PaginatedScrollRect::SetPage);
}

QQuickItem* PaginatedScrollRect::AddPage(ObjectArg element) {
    _paginator->AddPage();
    SetParent(element, &*_contentContainer);
    return element;
}

void TimedPaginator::Update() {
    if (Enabled && !_snappingScrollRect->BeingInteracted()) {
        _timePassed += Time::Delta();
        if (_timePassed < _transitionInterval) return;
        _paginator->SetPage(_paginator->Page() + 1);
    }
    // Reached after a turn, but also while switched off or touched, so a full interval passes
    // after the finger lifts.
    ResetTimer();
}

} // namespace Client
