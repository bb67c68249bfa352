#include "engine/platform/device.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QThread>

#include "engine/app/service.h"

namespace Engine {
namespace {

constexpr long BytesPerMegabyte = 1 << 20;

std::string DeriveUniqueId() {
    const QByteArray seed =
        QSysInfo::machineUniqueId() + (QSysInfo::machineHostName() + QCoreApplication::applicationName()).toUtf8();
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).left(16).toHex().toStdString();
}

} // namespace

Device& Device::Current() {
    return Service<Device>();
}

Device::Device()
    : Model("Desktop " + QSysInfo::currentCpuArchitecture().toStdString()),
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
