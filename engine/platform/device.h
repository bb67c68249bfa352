// What the game can know about the machine that it runs on.
#pragma once

#include <QLocale>
#include <string>

#include "sdk/core/enum.h"

namespace Engine {

VANT_ENUM(RuntimePlatform, Android, IPhonePlayer);
VANT_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

/// Read from the system once. The members can be assigned, which is how a test plays another device.
struct Device {
    static Device& Current();
    Device();

    /// The client is written for a phone and branches on this, so a desktop passes for one.
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::string Model;
    std::string Name;
    std::string OperatingSystem;
    std::string ProcessorType;
    int ProcessorCount = 0;
    int MemoryMegabytes = 0;
    /// Stable for this machine and application, and of no use for recognizing the machine elsewhere.
    std::string UniqueId;
    QLocale::Language Language = QLocale::English;
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    /// From 0 to 1, or -1 when not known.
    float BatteryLevel = -1;

    std::string ApplicationVersion;
    std::string EngineVersion;
};

} // namespace Engine
