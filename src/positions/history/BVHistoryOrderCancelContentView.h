#pragma once

#include "positions/history/BVPSHistoryDetailContentView.h"

// The card of a cancelled pending order: name (a tap opens the instrument), side, leverage and
// lots, then the pending price and the state.
class BVHistoryOrderCancelContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVHistoryOrderCancelContentView(QWidget* parent = nullptr);
    void configure(const BVPSPositionItemModel& model);
    QString instrumentRoute() const;
    kit::Label* nowValueLabel() const { return m_nowValueLabel; }
    kit::Label* stateLabel() const { return m_stateLabel; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::ImageView* m_rightImageView;
    BVPositionTypeStateView* m_stateView;
    BVPositionLeverView* m_leverView;
    kit::Label* m_effortLabel;
    kit::View* m_lineView;
    kit::View* m_verticalLineView;
    kit::Label* m_nowLabel;
    kit::Label* m_nowValueLabel;
    kit::Label* m_stateLabel;
    std::optional<std::pair<QString, QString>> m_pushInfo;
};
