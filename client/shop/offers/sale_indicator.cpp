/*
 * Shows or hides a badge by switching the component itself on or off, setting the text before it
 * is switched on.
 */
#include "client/shop/offers/sale_indicator.h"

#include "client/ui/texts/loc_man.h"

namespace Client {

void SaleIndicator::Toggle(const Vantor::Nullable<std::string>& localizationId) {
    if (!localizationId || localizationId->empty()) return Hide();

    Show(LocMan::Get(*localizationId));
}

void SaleIndicator::Show(const std::string& content) {
    _saleText->SetText(QString::fromStdString(content));
    Engine::SetActive(this, true);
}

void SaleIndicator::Hide() {
    Engine::SetActive(this, false);
}

} // namespace Client
