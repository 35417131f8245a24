#pragma once

#include "kit/View.h"

class BVPositionLeverView;
class BVPositionTypeStateView;
struct BVPSPositionItemModel;
namespace kit { class Label; }

// The summary over the pending-order change form: name, buy/sell and leverage badges and lots;
// under a hairline the live current price and the pending price in two columns about a centre line.
class BVEntrustOrderEditSynopsisView : public kit::View {
    Q_OBJECT
public:
    explicit BVEntrustOrderEditSynopsisView(QWidget* parent = nullptr);

    void configure(const BVPSPositionItemModel& model);
    void setCurrentPrice(const QString& text);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    kit::Label* nowLabel() const { return m_nowLabel; }
    kit::Label* nowValueLabel() const { return m_nowValueLabel; }
    kit::Label* ballLabel() const { return m_ballLabel; }
    kit::Label* ballValueLabel() const { return m_ballValueLabel; }
    kit::View* verticalLineView() const { return m_verticalLineView; }
    kit::View* lineView() const { return m_lineView; }
    BVPositionTypeStateView* stateView() const { return m_stateView; }
    BVPositionLeverView* leverView() const { return m_leverView; }

    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    BVPositionTypeStateView* m_stateView;
    BVPositionLeverView* m_leverView;
    kit::Label* m_effortLabel;
    kit::View* m_lineView;
    kit::View* m_verticalLineView;
    kit::Label* m_nowLabel;
    kit::Label* m_nowValueLabel;
    kit::Label* m_ballLabel;
    kit::Label* m_ballValueLabel;
};
