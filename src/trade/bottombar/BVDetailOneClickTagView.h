#pragma once

#include "kit/View.h"

namespace kit { class Label; }

// The small tag between the bar's price buttons: "一键" while the market is open, "挂单交易" while
// it is closed; shown only while one-click orders are on and someone is signed in.
class BVDetailOneClickTagView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickTagView(QWidget* parent = nullptr);
    void updateTag(bool marketClosed);
    kit::Label* tagLabel() const { return m_label; }
    QSizeF sizeThatFits(QSizeF size) const override;
    void layoutSubviews() override;

private:
    void applyVisibility(bool quickOrder);
    kit::Label* m_label = nullptr;
};
