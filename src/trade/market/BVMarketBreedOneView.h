#pragma once

#include "kit/collection/CollectionReusableView.h"

namespace kit {
class Label;
}

// The column titles over list style 2: instrument, then sell and buy price over their boxes.
class BVMarketBreedOneView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    explicit BVMarketBreedOneView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* buyPriceLabel() const { return m_buyPriceLabel; }
    kit::Label* sellPriceLabel() const { return m_sellPriceLabel; }

protected:
    // Fonts and constraints at the screen's current scale; layout applies them again when the
    // screen width changes (a rotation).
    virtual void applyScale();
    void layoutSubviews() override;

    kit::Label* m_titleLabel;
    kit::Label* m_buyPriceLabel;
    kit::Label* m_sellPriceLabel;
    // A column title in the headers' look.
    static kit::Label* columnLabel(const QString& text);

private:
    double m_appliedScale = 0;
};
