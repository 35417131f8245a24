#pragma once

#include "home/calendar/BVHomeCalendarModel.h"
#include "home/calendar/BVHomeCalendarSheetView.h"
#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <memory>

namespace kit {
class Button;
class CollectionView;
} // namespace kit

// The calendar tab's day strip: five days at a time from the 121 around the chosen date, the
// selected one on a pill. A tap on a day makes it `currentDate`; the calendar button opens the date
// sheet, whose pick rebuilds the days around it. The day pages watch `currentDate`.
class BVHomeCalendarSelectView : public kit::View, public BVHomeCalendarSheetProtocol {
    Q_OBJECT
public:
    explicit BVHomeCalendarSelectView(QWidget* parent = nullptr);
    ~BVHomeCalendarSelectView() override;

    rx::BehaviorRelay<QDateTime> currentDate{QDateTime::currentDateTime()};
    const QList<BVHomeCalendarModel>& modelList() const { return m_modelList; }
    int selectedIndex() const { return m_selected; }
    kit::Button* calendarButton() const { return m_calendarButton; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    // Taps the day at `index`, as the user does.
    void selectDay(int index);

    void calendarSheetDidSelect(const QDateTime& date) override;
    void layoutSubviews() override;

private:
    struct Source;
    void rebuild(const QDateTime& around);
    void openSheet();
    std::unique_ptr<Source> m_source;
    kit::Button* m_calendarButton;
    kit::CollectionView* m_collectionView;
    QList<BVHomeCalendarModel> m_modelList;
    int m_selected = BVHomeCalendarModel::selectedIndex;
};
