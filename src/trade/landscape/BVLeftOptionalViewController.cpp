/*
 * Sets the inherited switchNotification to sideProductDetailSwitch, the name
 * BVLeftPopupViewController observes in order to close.
 */
#include "trade/landscape/BVLeftOptionalViewController.h"


BVLeftOptionalViewController::BVLeftOptionalViewController(std::shared_ptr<BVTradeDetailOptionalViewModel> viewModel, QObject* parent)
    : BVTradeDetailOptionalViewController(std::move(viewModel), parent) {
    switchNotification = BVNotificationName::sideProductDetailSwitch;
}

#include "moc_BVLeftOptionalViewController.cpp"
#include "trade/keys/BVTradeNotificationNames.h"
