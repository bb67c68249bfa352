// What the game can know about the machine that it runs on.
#pragma once

#include <QLocale>
#include <string>

#include "sdk/core/enum.h"

namespace Engine {

VANT_ENUM(RuntimePlatform, Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer);

/// Whether the device has a key that goes back: a phone's, or a desktop's escape key.
bool HasBackKey(RuntimePlatform platform);
VANT_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

/// Read from the system once. The members can be assigned, which is how a test plays another device.
struct Device {
    static Device& Current();
    Device();

    /// What the machine is. A test assigns a phone's to play one.
    RuntimePlatform Platform;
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
