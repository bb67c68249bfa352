// The descriptions of the device and of the application that go with every incident report.
#pragma once

#include <string>

#include "sdk/core/nullable.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

// Texts are nullable, so one that was not filled in can be told from an empty one. The numbers and
// the flag start at 0 and false, where an unset value looks the same as a real zero.
struct EngineSystemInfo {
    float BatteryLevel = 0;
    Nullable<std::string> DeviceModel;
    Nullable<std::string> DeviceType;
    int32_t GraphicsDeviceId = 0;
    Nullable<std::string> GraphicsDeviceName;
    Nullable<std::string> GraphicsDeviceType;
    Nullable<std::string> GraphicsDeviceVendor;
    int32_t GraphicsDeviceVendorId = 0;
    Nullable<std::string> GraphicsDeviceVersion;
    int32_t GraphicsDeviceMemoryMegabytes = 0;
    Nullable<std::string> OperatingSystem;
    Nullable<std::string> OperatingSystemFamily;
    int32_t ProcessorCount = 0;
    int32_t ProcessorFrequencyMhz = 0;
    Nullable<std::string> ProcessorType;
    int32_t SystemMemoryMegabytes = 0;
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    float ScreenDPI = 0;
    Nullable<std::string> ScreenOrientation;
    bool IsFullScreen = false;
};
// Goes with the VANT_CLASS table in the .cpp file. A new member is serialized only once it has an
// entry there too.
VANT_DECLARE(EngineSystemInfo);

// The incident tracker copies InternetReachability from here into the NetworkReachability of
// network failures and hung sessions.
struct EnginePlatformInfo {
    Nullable<std::string> BuildGuid;
    Nullable<std::string> Platform;
    /// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    Nullable<std::string> InternetReachability;
    bool IsEditor = false;
    Nullable<std::string> ApplicationVersion;
    Nullable<std::string> EngineVersion;
    Nullable<std::string> SystemLanguage;
    Nullable<std::string> InstallMode;
    bool IsGenuine = false;
};
VANT_DECLARE(EnginePlatformInfo);

} // namespace Vantor
