// Turns the presses of the house view's HUD buttons into named signals, which the scene connects to what each press
// does. The buttons call the operations and nothing else does; a signal that the scene connects to nothing does
// nothing. `supportNotificationArrived` goes the other way: the support chat raises it for the HUD.
#pragma once

#include <QString>

#include "engine/scene/component.h"

namespace Client {

class VellmoorUIInputDispatcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void BoardButtonPressed(const QString& boardId) { Q_EMIT boardButtonPressed(boardId); }
    Q_INVOKABLE void EventCalendarButtonPressed() { Q_EMIT eventCalendarButtonPressed(); }
    Q_INVOKABLE void ShopOffersButtonPressed() { Q_EMIT shopOffersButtonPressed(); }
    Q_INVOKABLE void DailyTasksButtonPressed() { Q_EMIT dailyTasksButtonPressed(); }
    Q_INVOKABLE void MaintenanceButtonPressed() { Q_EMIT maintenanceButtonPressed(); }
    Q_INVOKABLE void InboxButtonPressed() { Q_EMIT inboxButtonPressed(); }
    Q_INVOKABLE void BackButtonPressed() { Q_EMIT backButtonPressed(); }
    Q_INVOKABLE void InventoryButtonPressed() { Q_EMIT inventoryButtonPressed(); }
    Q_INVOKABLE void ShopButtonPressed() { Q_EMIT shopButtonPressed(); }
    Q_INVOKABLE void PocketButtonPressed() { Q_EMIT pocketButtonPressed(); }
    Q_INVOKABLE void EventProgressButtonPressed() { Q_EMIT eventProgressButtonPressed(); }
    Q_INVOKABLE void DecorButtonPressed() { Q_EMIT decorButtonPressed(); }
    Q_INVOKABLE void SkipButtonPressed() { Q_EMIT skipButtonPressed(); }
    Q_INVOKABLE void ToDoButtonPressed() { Q_EMIT toDoButtonPressed(); }
    Q_INVOKABLE void SettingsButtonPressed() { Q_EMIT settingsButtonPressed(); }
    Q_INVOKABLE void ItemDirectoryButtonPressed() { Q_EMIT itemDirectoryButtonPressed(); }
    Q_INVOKABLE void GarageCleanupButtonPressed() { Q_EMIT garageCleanupButtonPressed(); }

    Q_INVOKABLE void SupportNotificationArrived() { Q_EMIT supportNotificationArrived(); }

Q_SIGNALS:
    void boardButtonPressed(const QString& boardId);
    void eventCalendarButtonPressed();
    void shopOffersButtonPressed();
    void dailyTasksButtonPressed();
    void maintenanceButtonPressed();
    void inboxButtonPressed();
    void backButtonPressed();
    void inventoryButtonPressed();
    void shopButtonPressed();
    void pocketButtonPressed();
    void eventProgressButtonPressed();
    void decorButtonPressed();
    void skipButtonPressed();
    void toDoButtonPressed();
    void settingsButtonPressed();
    void itemDirectoryButtonPressed();
    void garageCleanupButtonPressed();

    void supportNotificationArrived();
};

} // namespace Client
