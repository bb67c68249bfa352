// The bullets under a paged view, one for each page, and the components that keep them and the view in step.
#pragma once

#include "client/ui/paging/snapping_scroll_rect.h"

namespace Client {

/// Its object must also have a `ToggleGroup`.
class Paginator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, bulletsMountPoint)
    /// Makes a `Toggle`.
    ENGINE_REFERENCE(Engine::Template, bulletTemplate)

public:
    int PageCount() const;
    /// Adds a bullet. A single one is not shown.
    void AddPage();

    int Page() const;
    /// Wraps around, and announces the page even if it was already selected.
    void SetPage(int page);

Q_SIGNALS:
    void pageSelected(int page);
};

/// Sits beside a `SnappingScrollRect`, and selects the bullet of the page that is swiped to.
class PaginatedScrollRect : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::Paginator, paginator)
    ENGINE_REFERENCE(QQuickItem, contentContainer)

public:
    QQuickItem* AddPage(Engine::ObjectArg element);

    int Page() const { return _paginator->Page(); }
    void SetPage(int page) { _paginator->SetPage(page); }

protected:
    void Awake() override;

private:
    Vantor::Subscription _snapping;
};

/// Turns the pages by itself while nobody touches the view.
class TimedPaginator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::Paginator, paginator)
    ENGINE_REFERENCE(Client::SnappingScrollRect, snappingScrollRect)
    ENGINE_PROPERTY(float, transitionInterval, 3)

public:
    void ResetTimer() { _timePassed = 0; }

    /// Unlike disabling the component, switching this off also holds the timer at zero.
    bool Enabled = true;

protected:
    void Update() override;

private:
    float _timePassed = 0;
};

} // namespace Client
