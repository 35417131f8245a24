#pragma once

#include "home/weekly/BVEconomicBannerView.h"

// The closing banner under the cards: the slogan picture, or the plain one with the localised
// slogan.
class BVEconomicClosingView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    kit::ImageView* bottomImageView() const { return m_bottomImageView; }
    kit::ImageView* bottomOtherImageView() const { return m_bottomOtherImageView; }
    kit::Label* bottomLabel() const { return m_bottomLabel; }

protected:
    BVEconomicClosingView(bool tablet, const QString& identifier);

private:
    kit::ImageView* m_bottomImageView;
    kit::ImageView* m_bottomOtherImageView;
    kit::Label* m_bottomLabel;
};

class BVEconomicFooterView : public BVEconomicClosingView {
    Q_OBJECT
public:
    explicit BVEconomicFooterView(const QString& identifier = QStringLiteral("FooterView")) : BVEconomicClosingView(false, identifier) {}
};
class BVEconomicIpadFooterView : public BVEconomicClosingView {
    Q_OBJECT
public:
    explicit BVEconomicIpadFooterView(const QString& identifier = QStringLiteral("FooterView")) : BVEconomicClosingView(true, identifier) {}
};
