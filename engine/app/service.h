// State of which each `Application` has one: made on first use, and gone when the application is. Keeping it here
// instead of in a static is what lets every test start from nothing.
#pragma once

#include <cstddef>
#include <memory>

namespace Engine {
namespace Detail {

std::size_t NewServiceSlot();
void* FindService(std::size_t slot);
void StoreService(std::size_t slot, std::shared_ptr<void> service);
/// Destroys the services, the newest first.
void DestroyServices();

} // namespace Detail

template <class T>
T& Service() {
    static const std::size_t slot = Detail::NewServiceSlot();
    if (!Detail::FindService(slot)) Detail::StoreService(slot, std::make_shared<T>());
    return *static_cast<T*>(Detail::FindService(slot));
}

} // namespace Engine
