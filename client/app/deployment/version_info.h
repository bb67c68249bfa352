// The line that tells support which build and which player a screenshot shows, and the way to the game's updates.
#pragma once

#include "engine/graphics/label.h"
#include "engine/scene/component.h"

namespace Client {

/// What each platform adds to the version.
struct VersionInfoContainer {
    std::string IosVersionInfo;
    std::string AndroidVersionInfo;
};

class VersionInfoUpdater : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, versionInfoText)

public:
    std::string GetInfo() const;
    const std::string& GetVersionIdentifier() const { return Container.AndroidVersionInfo; }

    VersionInfoContainer Container;

protected:
    void Start() override;
};

namespace OpenGameInStore {

void OpenInGooglePlayStore();
void OpenInAppleAppStore();
void OpenPlatformStore();

} // namespace OpenGameInStore
} // namespace Client
