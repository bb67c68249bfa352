// Makes the HUD's buttons give way to a story banner on the house view. The buttons down the sides reach higher than
// the banner stands, and one that it cut would show above its top edge beside the speaker, or under its skip button:
// such a button fades out and takes no taps while the banner is shown, and comes back with the banner's end. The
// others, and the title bar, stay as they are.
#pragma once

#include <QPointer>
#include <QVariantList>
#include <vector>

#include "engine/scene/component.h"

namespace Client {

class BannerClearance : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// What the banner shows while it is up: its strip and its skip button. An inactive part cuts nothing.
    ENGINE_REFERENCES(QQuickItem, banner)
    /// The buttons that may have to give way. A row, column or flow stands for the buttons laid out in it.
    ENGINE_REFERENCES(QQuickItem, buttons)
    /// Buttons of another view, whose looks are bound elsewhere: they are only listed in `othersAway`, and their
    /// view fades them.
    ENGINE_REFERENCES(QQuickItem, others)
    /// Off on a board, whose buttons keep below the banner.
    ENGINE_PROPERTY(bool, watching, true)
    /// Those of `others` that give way now.
    ENGINE_OBSERVABLE(QVariantList, othersAway)

public:
    /// Whether the button gives way now.
    bool GivesWay(const QQuickItem* button) const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void GiveWay(QQuickItem* button, bool away);
    void Collect(QQuickItem* item, std::vector<QQuickItem*>& into) const;
    std::vector<Engine::Rect> Cuts() const;
    static bool Cut(const QQuickItem* button, const std::vector<Engine::Rect>& cuts);

    std::vector<QPointer<QQuickItem>> _away;
};

} // namespace Client
