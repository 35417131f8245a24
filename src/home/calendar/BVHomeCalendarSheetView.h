#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "home/calendar/BVCalendarSheetHeaderView.h"
#include "kit/controller/ViewController.h"

#include <QDateTime>
#include <QPointer>

namespace kit {
class Button;
class Label;
class MonthCalendarView;
} // namespace kit

// Told the day picked in the date sheet (or now, for its "today" button).
class BVHomeCalendarSheetProtocol {
public:
    virtual ~BVHomeCalendarSheetProtocol() = default;
    virtual void calendarSheetDidSelect(const QDateTime& date) = 0;
};

// The date sheet: a month calendar from 1 January 2019 to the end of next year, turned by its
// header; a tapped day, or "回到今天" (now), goes to the delegate and the sheet closes.
class BVHomeCalendarSheetView : public kit::ViewController, public BVPanModalPresentable, public BVCalendarSheetHeaderDelegate {
    Q_OBJECT
public:
    explicit BVHomeCalendarSheetView(QObject* parent = nullptr);
    ~BVHomeCalendarSheetView() override;

    void setDelegate(BVHomeCalendarSheetProtocol* delegate, QObject* owner);
    QDateTime pageDate;

    kit::MonthCalendarView* calendarView() const { return m_calendarView; }
    BVCalendarSheetHeaderView* headerView() const { return m_headerView; }
    kit::Button* todayButton() const { return m_todayButton; }

    static QDate earliestDate();
    static QDate latestDate();

    void lastMonth() override;
    void nextMonth() override;
    void lastYear() override;
    void nextYear() override;

    BVPanModalFormHeight longForm() const override;
    bool showsIndicator() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    void moveTo(const QDate& date);
    void select(const QDateTime& date);
    BVHomeCalendarSheetProtocol* m_delegate = nullptr;
    QPointer<QObject> m_delegateOwner;
    kit::Label* m_titleLabel = nullptr;
    kit::MonthCalendarView* m_calendarView = nullptr;
    BVCalendarSheetHeaderView* m_headerView = nullptr;
    kit::Button* m_todayButton = nullptr;
};
