#pragma once

#include "kit/View.h"

#include <functional>

// "Your available margin is too low": a card over the dimmed window with the adjust-funds action
// the caller supplies and a cancel. Shown and hidden through the shared alert presenter.
class BVInsufficientFundsAlertView : public kit::View {
    Q_OBJECT
public:
    explicit BVInsufficientFundsAlertView(std::function<void()> sureBlock = {}, QWidget* parent = nullptr);

    // Hides the alert first, then runs the caller's action.
    void sureButtonAction();
    void cancelButtonAction();

private:
    std::function<void()> m_sureBlock;
};

namespace kit {
class ViewController;
}

// Funds are short for an order of the account `moni` ("1" demo): the alert, whose action opens the
// demo-asset adjustment or the deposit from `screen`; a real account whose deposit channel is
// closed gets a toast instead.
void showInsufficientFunds(const QString& demoMode, kit::ViewController* screen);
