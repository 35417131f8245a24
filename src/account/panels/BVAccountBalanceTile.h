#pragma once

#include "account/panels/BVAccountTiles.h"
#include "kit/View.h"

// One figure tile of the Me header: a title with its help button over a figure of the funds panel
// (masked in secret mode), and, where a kind of tile gives one, a small button after the amount.
class BVAccountBalanceTile : public kit::View {
    Q_OBJECT
public:
    // `eye`, when given, switches secret mode and shows its state; the tile owns it.
    BVAccountBalanceTile(const QString& title, BVFundsStore* funds, BVAccountTiles::Figure figure, kit::Button* eye, QWidget* parent);
    ~BVAccountBalanceTile() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* queryButton() const { return m_queryButton; }
    BVSecureLabel* valueLabel() const { return m_valueLabel; }

    // The width of the tile's top-right corner that something above the tile covers (the panel's
    // badge); the title and its help button keep clear of it. 0 by default.
    void setTopRightClearance(double width);
    // The help button's action.
    virtual void queryButtonAction() = 0;
    void layoutSubviews() override;

protected:
    // Each kind of tile calls this from its constructor, so that a released tile names its own
    // kind (the base's destructor sees only the base).
    void nameKind(const char* className) { m_kind = className; }
    // `button`, `size` square, sits `gap` after the amount, centred on it (mirrored right to left).
    void placeAfterAmount(kit::Button* button, double size, double gap);

    kit::Label* m_titleLabel;
    kit::Button* m_queryButton;
    BVSecureLabel* m_valueLabel;

private:
    const char* m_kind = nullptr;
    kit::Button* m_afterAmount = nullptr;
    double m_topRightClearance = 0;
    double m_afterSize = 0, m_afterGap = 0;
};
