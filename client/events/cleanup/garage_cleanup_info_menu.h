// The clean-up's help: an example of the items that it asks for, and the patterns of the current level. It has no
// actions of its own.
#pragma once

#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/events/cleanup/garage_cleanup_pattern.h"
#include "client/ui/popups/popup_base.h"

namespace Client {

class GarageCleanupInfoMenu : public PopupBase<GarageCleanupInfoMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, patternParent)
    ENGINE_REFERENCE(Engine::Template, patternTemplate)
    ENGINE_REFERENCES(Client::SkeletonInfoItemIndicator, fillItems)

public:
    void Refresh();

protected:
    void PopulateContent() override { Refresh(); }
    void DisposeContent() override {}

private:
    /// The first item of the first card, whatever the level.
    void RefreshItems(const GameLogic::GarageCleanupEventModel& event);
    void RefreshPatterns(const GameLogic::GarageCleanupPatternSetInfo& patternSet);
    Engine::Routine CloseAfterTransition();
};

} // namespace Client
