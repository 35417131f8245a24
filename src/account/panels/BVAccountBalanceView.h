#pragma once

#include "kit/View.h"

class BVSecureLabel;
namespace kit {
class Button;
class Label;
} // namespace kit

// The me page's balance panel of the account in use: equity (with the eye button of secret
// mode) and available balance, each with a help button; the demo panel adds a button that opens
// the demo-asset reset. The amounts follow the store's funds panel and secret mode.
class BVAccountBalanceView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountBalanceView(bool demo, QWidget* parent = nullptr);
    ~BVAccountBalanceView() override;

    BVSecureLabel* equityLabel() const { return m_equity; }
    BVSecureLabel* usableLabel() const { return m_usable; }
    kit::Button* hideButton() const { return m_hide; }
    kit::Button* addFundsButton() const { return m_addFunds; }  // demo only

    // The glossary sheet of a tile (0 equity, 1 available balance); the demo-asset reset.
    void openHelp(int tile);
    void openAdjustingAssets();

    static constexpr double designHeight = 104;
    void layoutSubviews() override;

private:
    bool m_demo;
    kit::Label* m_equityTitle;
    kit::Label* m_usableTitle;
    BVSecureLabel* m_equity;
    BVSecureLabel* m_usable;
    kit::Button* m_equityHelp;
    kit::Button* m_usableHelp;
    kit::Button* m_hide;
    kit::Button* m_addFunds = nullptr;
    kit::View* m_line;
    kit::Label* m_badge;
};
