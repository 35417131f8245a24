#pragma once

#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVRecordFilterBar.h"
#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// A record page's option panel of one group: confirming hands `valueConfig` the chosen option's
// query value. The deposit status panel offers "全部" "", "成功" "1", "失败" "2", "待支付" "0",
// "已取消" "-1"; the withdrawal one "全部", "成功", "失败", "支付中" "0"; the deposit channel panel
// "入金" "4", "活动赠金" "5", "佣金" "6", its button titled with the choice.
class BVRecordOptionFilterView : public BVDetailOrderFilterView {
    Q_OBJECT
public:
    enum class Kind { DepositState, WithdrawalState, DepositChannel };
    explicit BVRecordOptionFilterView(Kind kind, QWidget* parent = nullptr);
    static BVDetailOrderFilterConfig config(Kind kind);

    const Kind kind;
    std::function<void(const QString& value)> valueConfig;

protected:
    void deliver(const QStringList& codes) override;
};

// Told which panel a tap on a record page's bar opens or closes.
class BVRecordFilterButtonDelegate {
public:
    virtual ~BVRecordFilterButtonDelegate() = default;
    virtual void channelButtonTapped(bool animated) = 0;
    virtual void timeButtonTapped(bool animated) = 0;
    virtual void stateButtonTapped(bool animated) = 0;
};

// The filter bar of the deposit records ("入金", "近三个月", "状态") and, without the channel, of
// the withdrawal records ("近三个月", "状态"): the first button 24 in from the leading edge, the
// second centred, the deposit bar's third 24 in from the trailing edge.
class BVRecordFilterButtonView : public BVRecordFilterBar {
    Q_OBJECT
public:
    explicit BVRecordFilterButtonView(bool withChannel, QWidget* parent = nullptr);

    BVRecordFilterButtonDelegate* delegate = nullptr;
    kit::Button* channelButton() const { return m_channelButton; }
    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* stateButton() const { return m_stateButton; }
    // The channel panel closed itself with `title`, the chosen channel's name, or "" when it was
    // dismissed without a choice: a choice becomes the channel button's title and offers the
    // status button only for "入金" (bonuses and commissions have no status); "" leaves both.
    void updateChannelButton(bool isSelected, const QString& title);
    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;

private:
    kit::Button* m_channelButton = nullptr;
    kit::Button* m_timeButton;
    kit::Button* m_stateButton;
};

// The total of a record page's period: a title ("合计入金金额" and the like) and "$" with the
// total in the current locale's grouping, trailing zeros dropped.
class BVRecordAllView : public kit::View {
    Q_OBJECT
public:
    explicit BVRecordAllView(const QString& title, QWidget* parent = nullptr);
    void setTitle(const QString& sourceTitle);
    // `total` is plain decimal text ("1234.50").
    void setTotal(const QString& total);
    // The title of a channel's total.
    static QString channelTitle(const QString& channel);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
};
