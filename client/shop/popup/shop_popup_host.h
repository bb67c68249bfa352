// What the shop's collaborators need of the shop popup that holds them.
#pragma once

#include "client/shop/popup/shop_popup_state.h"

class QQuickItem;

namespace Client {

class MenuController;

class IShopPopupHost {
public:
    virtual const ShopPopupViewModel& State() const = 0;
    virtual MenuController& Stack() const = 0;
    /// Goes back, with a click when it did.
    virtual void CloseShop() = 0;
    /// Rebuilds the content, unless the shop has begun to hide.
    virtual void OnPostPurchase() = 0;
    virtual void Rebuild() = 0;
    /// The scale of every cell that the shop makes.
    virtual float CellScale() const = 0;

protected:
    ~IShopPopupHost() = default;
};

} // namespace Client
