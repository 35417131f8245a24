#pragma once

#include "kit/View.h"

namespace kit { class Label; }

// The margin line under the one-click bar: its title, then the sell and the buy margin.
class BVDetailOneClickCashView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickCashView(QWidget* parent = nullptr);
    kit::Label* buyCashLabel() const { return m_buy; }
    kit::Label* sellCashLabel() const { return m_sell; }
    void layoutSubviews() override;

private:
    kit::Label* m_title = nullptr;
    kit::Label* m_buy = nullptr;
    kit::View* m_line = nullptr;
    kit::Label* m_sell = nullptr;
};
