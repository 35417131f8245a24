#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"

namespace kit {
class Label;
class Switch;
} // namespace kit

// A channel row: its title and a switch that only asks. A tap sends the value asked for and puts
// the switch back; it moves when the stored record changes.
class BVTwoFactorSwitchRow : public kit::View {
    Q_OBJECT
public:
    BVTwoFactorSwitchRow(const QString& title, QWidget* parent = nullptr);
    rx::PublishSubject<bool> changeOnSubject;
    kit::Switch* selectSwitch() const { return m_switch; }
    kit::Label* titleLabel() const { return m_title; }
    void layoutSubviews() override;

private:
    kit::Label* m_title;
    kit::Switch* m_switch;
};

class BVTwoFactorSMSView : public BVTwoFactorSwitchRow {
    Q_OBJECT
public:
    explicit BVTwoFactorSMSView(QWidget* parent = nullptr);
};

class BVTwoFactotEmailView : public BVTwoFactorSwitchRow {
    Q_OBJECT
public:
    explicit BVTwoFactotEmailView(QWidget* parent = nullptr);
};
