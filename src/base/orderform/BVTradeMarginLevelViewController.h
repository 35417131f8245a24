#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "foundation/rules/BVTradeMarginWarning.h"
#include "kit/controller/ViewController.h"
#include "kit/text/AttributedText.h"

#include <functional>
#include <optional>

namespace kit {
class Button;
class Label;
}

// The warning before an order that would take the margin level below the broker's warning level:
// both levels, the rules behind them, a box that switches the reminder off, and go on or modify.
// Exactly one of the two choices is reported, once: closing the sheet any other way counts as
// modify, so an order never stays waiting on it.
class BVTradeMarginLevelViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    std::optional<int> orderType;
    std::optional<QString> nowLevel;
    std::optional<QString> tipLevel;
    std::function<void()> sureBlock;
    std::function<void()> cancelBlock;
    std::function<void()> demoCompletion;
    std::function<void(const QString&)> completion;

    // The warning with both levels in place of the table's placeholders.
    QString tipsStr() const;
    // The warning for the dark (0) or light (1) theme, the two levels highlighted.
    kit::AttributedText attributedTip(int theme) const;
    double tipTextHeight() const;

    void continueTapped();
    void cancelTapped();
    void nextButtonAction();
    void knowButtonAction();
    kit::Button* continueButton() const { return m_continue; }
    kit::Button* nextButton() const { return m_next; }

    // The sheet for `warning`, with its two actions and the routes behind the explanation,
    // presented from `from`.
    static void present(kit::ViewController* from, const BVTradeMarginWarning& warning);

    BVPanModalFormHeight longForm() const override;
    bool showsIndicator() const override { return false; }
    void sheetDidDismiss() override;

protected:
    void viewDidLoad() override;

private:
    // Runs the one choice of this sheet; later ones are ignored.
    void decide(bool goOn);

    kit::Button* m_continue = nullptr;
    kit::Button* m_next = nullptr;
    bool m_decided = false;
};
