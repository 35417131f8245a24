#pragma once

#include "kit/View.h"

#include <QColor>

namespace kit {
class Label;
}

// The card at the top of both alert tabs: the instrument's name, the live price of the watched side
// and its change as an amount and a rate. It computes nothing; the tab's view model fills it.
class BVPriceAlertsInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVPriceAlertsInfoView(QWidget* parent = nullptr);

    void setProductName(const QString& name);
    void setPriceType(int type);  // 1 buy price, anything else sell price
    void setPriceInfo(const QString& text, const QColor& color);
    void setChangeAmount(const QString& text);
    void setChangeRate(const QString& text);
    void setChangeColor(const QColor& color);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* priceTitleLabel() const { return m_priceTitleLabel; }

private:
    void setupUI();
    kit::Label* m_titleLabel;
    kit::View* m_lineView;
    kit::Label* m_priceTitleLabel;
    kit::Label* m_chgTitleLabel;
    kit::Label* m_changeAmountTitleLabel;
    kit::Label* m_priceValueLabel;
    kit::Label* m_chgValueLabel;
    kit::Label* m_chgAmountValueLabel;
};

// The market-watch tab's own card, alike in everything.
class BVWatchAlertsInfoView : public BVPriceAlertsInfoView {
    Q_OBJECT
public:
    using BVPriceAlertsInfoView::BVPriceAlertsInfoView;
};
