#pragma once

#include "kit/View.h"

#include <QDate>

namespace kit {
class Button;
class Label;
} // namespace kit

// What the sheet header's buttons ask of the sheet.
class BVCalendarSheetHeaderDelegate {
public:
    virtual ~BVCalendarSheetHeaderDelegate() = default;
    virtual void lastMonth() = 0;
    virtual void nextMonth() = 0;
    virtual void lastYear() = 0;
    virtual void nextYear() = 0;
};

// The month title between the previous and next year and month buttons (mirrored right to left).
class BVCalendarSheetHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendarSheetHeaderView(QWidget* parent = nullptr);
    BVCalendarSheetHeaderDelegate* delegate = nullptr; // not owned; the sheet that owns the header
    void setDate(const QDate& date);
    QDate date() const { return m_date; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* lastYearButton() const { return m_buttons[0]; }
    kit::Button* lastMonthButton() const { return m_buttons[1]; }
    kit::Button* nextMonthButton() const { return m_buttons[2]; }
    kit::Button* nextYearButton() const { return m_buttons[3]; }

private:
    QDate m_date;
    kit::Label* m_titleLabel;
    kit::Button* m_buttons[4];
};
