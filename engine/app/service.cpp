#include "engine/app/service.h"

namespace Engine::Detail {
namespace {

struct ServiceTable {
    std::vector<std::shared_ptr<void>> BySlot;
    std::vector<std::size_t> CreationOrder;
};

/// Never destroyed, so that a static object's destructor may still ask for a service.
ServiceTable& Table() {
    static auto* table = new ServiceTable;
    return *table;
}

} // namespace

std::size_t NewServiceSlot() {
    Table().BySlot.emplace_back();
    return Table().BySlot.size() - 1;
}

void* FindService(std::size_t slot) {
    return Table().BySlot[slot].get();
}

void StoreService(std::size_t slot, std::shared_ptr<void> service) {
    Table().BySlot[slot] = std::move(service);
    Table().CreationOrder.push_back(slot);
}

void DestroyServices() {
    ServiceTable& table = Table();
    while (!table.CreationOrder.empty()) {
        // Taken out first: its destructor may ask for other services.
        const std::shared_ptr<void> service = std::move(table.BySlot[table.CreationOrder.back()]);
        table.CreationOrder.pop_back();
    }
}

} // namespace Engine::Detail
