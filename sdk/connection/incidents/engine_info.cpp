/*
 * Lists for the serializer which members of the two device and application descriptions are
 * stored, each under a numeric tag.
 */
#include "sdk/connection/incidents/engine_info.h"

#include "sdk/serialization/table.h"

namespace Vantor {

// Stored reports are read back by these tags, so a member must keep its number. Gaps are allowed:
// 4 is skipped, and the screen members start at 50.
VANT_CLASS(EngineSystemInfo, "Vantor.Core.Debugging",
    Member(1, BatteryLevel),
    Member(2, DeviceModel),
    Member(3, DeviceType),
    Member(5, GraphicsDeviceId),
    Member(6, GraphicsDeviceName),
    Member(7, GraphicsDeviceType),
    Member(8, GraphicsDeviceVendor),
    Member(9, GraphicsDeviceVendorId),
    Member(10, GraphicsDeviceVersion),
    Member(11, GraphicsDeviceMemoryMegabytes),
    Member(12, OperatingSystem),
    Member(13, OperatingSystemFamily),
    Member(14, ProcessorCount),
    Member(15, ProcessorFrequencyMhz),
    Member(16, ProcessorType),
    Member(17, SystemMemoryMegabytes),
    Member(50, ScreenWidth),
    Member(51, ScreenHeight),
    Member(52, ScreenDPI),
    Member(53, ScreenOrientation),
    Member(54, IsFullScreen));

// Tags count per type, so 1 to 9 can be used again here.
VANT_CLASS(EnginePlatformInfo, "Vantor.Core.Debugging",
    Member(1, BuildGuid),
    Member(2, Platform),
    Member(3, InternetReachability),
    Member(4, IsEditor),
    Member(5, ApplicationVersion),
    Member(6, EngineVersion),
    Member(7, SystemLanguage),
    Member(8, InstallMode),
    Member(9, IsGenuine));

} // namespace Vantor
