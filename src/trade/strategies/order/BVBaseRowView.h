#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"

#include <QString>

namespace kit {
class Button;
class Label;
class Switch;
} // namespace kit

// A row for an optional price level of an order: title, value, expected result under them, and a
// switch with a warning sign. The owner fills the texts and says whether the row may be switched on;
// a refused switch-on goes back off and opens the explanation (`a` title, `b` text).
class BVBaseRowView : public kit::View {
    Q_OBJECT
public:
    explicit BVBaseRowView(QWidget* parent = nullptr);

    rx::PublishSubject<bool> isOn;
    bool isValid = true;
    QString a;
    QString b;

    kit::Label* tpTitleLabel() const { return m_title; }
    kit::Label* tpValueLabel() const { return m_value; }
    kit::Label* tpSubLabel() const { return m_sub; }
    kit::Button* warnButton() const { return m_warn; }
    kit::Switch* tpSwitch() const { return m_switch; }

    // "<预计盈亏>: $<value, 2 decimals, grouped>".
    void setExpectedProfit(double value);
    // The user flipped the switch.
    void switchAction();
    void warnButtonAction();

private:
    kit::Label* m_title = nullptr;
    kit::Label* m_value = nullptr;
    kit::Label* m_sub;
    kit::Button* m_warn;
    kit::Switch* m_switch;
};
