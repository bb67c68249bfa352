/*
 * Fills a `Device` in its constructor with what Qt and the C library tell of the machine; nothing
 * here refreshes the fields afterwards, and `Current` hands out the shared one.
 */
#include "engine/platform/device.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QThread>

#include "engine/app/service.h"

namespace Engine {
namespace {

constexpr long BytesPerMegabyte = 1 << 20;

// The id stays the same as long as the machine id, host name and application name do. Of the
// hash's 32 bytes the first 16 are kept, which gives 32 hex digits.
std::string DeriveUniqueId() {
    const QByteArray seed =
        QSysInfo::machineUniqueId() + (QSysInfo::machineHostName() + QCoreApplication::applicationName()).toUtf8();
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).left(16).toHex().toStdString();
}

RuntimePlatform ThisPlatform() {
#if defined(Q_OS_ANDROID)
    return RuntimePlatform::Android;
#elif defined(Q_OS_IOS)
    return RuntimePlatform::IPhonePlayer;
#elif defined(Q_OS_WIN)
    return RuntimePlatform::WindowsPlayer;
#elif defined(Q_OS_MACOS)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

} // namespace

bool HasBackKey(RuntimePlatform platform) {
    return platform != RuntimePlatform::IPhonePlayer;
}

Device& Device::Current() {
    return Service<Device>();
}

// The application's name and version must be set before this runs, since both are read here.
// Memory is multiplied out in bytes before the division: 2097152 pages of 4096 bytes give 8192.
Device::Device()
    : Platform(ThisPlatform()),
      Model("Desktop " + QSysInfo::currentCpuArchitecture().toStdString()),
      Name(QSysInfo::machineHostName().toStdString()),
      OperatingSystem(QSysInfo::prettyProductName().toStdString()),
      ProcessorType(QSysInfo::currentCpuArchitecture().toStdString()),
      ProcessorCount(QThread::idealThreadCount()),
      MemoryMegabytes(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte)),
      UniqueId(DeriveUniqueId()),
      Language(QLocale::system().language()),
      ApplicationVersion(QCoreApplication::applicationVersion().toStdString()),
      EngineVersion(qVersion()) {}

} // namespace Engine
