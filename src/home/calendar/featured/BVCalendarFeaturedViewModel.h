#pragma once

#include "base/model/BVBaseViewModel.h"
#include "base/model/BVRefreshViewModel.h"
#include "home/calendar/featured/BVCalendarFeaturedModel.h"
#include "rx/Rx.h"

#include <QSet>
#include <memory>
#include <variant>

class BVRequestService;

// One row of the featured page: a hot release or an economy with its releases.
using BVCalendarCalendarSectionItem = std::variant<BVCalendarFeaturedHotModel, BVCalendarEconomyModel>;

struct BVCalendarFeaturedSectionModel {
    QString header;
    QList<BVCalendarCalendarSectionItem> items;
};

// What the calendar's list view models read of the app: the request service and the titles of
// the device reminders (which change after every add or removal).
struct BVCalendarServices {
    std::shared_ptr<BVRequestService> requests;
    rx::Observable<QSet<QString>> reminderUids;
    static BVCalendarServices live();
};

// The featured page: the hot releases, marked against the reminders, then the six main economies
// in a fixed order. Nothing is shown before the first answer; a failed load keeps what was shown. A
// pull loads it again; it has no further pages.
class BVCalendarFeaturedViewModel : public BVRefreshViewModel {
public:
    struct CalendarFeaturedInput {
        rx::Observable<rx::Unit> getData;
    };
    struct CalendarFeaturedOutput {
        rx::Driver<QList<BVCalendarFeaturedSectionModel>> list;
    };

    explicit BVCalendarFeaturedViewModel(BVCalendarServices services = BVCalendarServices::live());
    ~BVCalendarFeaturedViewModel() override;

    CalendarFeaturedOutput transform(const CalendarFeaturedInput& input);
    // The sections of an answer.
    static QList<BVCalendarFeaturedSectionModel> sections(const BVCalendarFeaturedModel& featured, const QSet<QString>& reminderUids);

private:
    BVCalendarServices m_services;
};

// One economy's releases from three days before to seven days after the moment it was bound,
// 20 a page, marked against the reminders. Page 1 for the first load and a pull; a load-more asks
// for the page after the last that arrived.
class BVCalendarEconomyViewModel : public BVRefreshViewModel {
public:
    struct SystemInfoInput {
        QString country;
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
    };
    struct SystemInfoOutput {
        rx::Driver<QList<BVCalendarFeaturedHotModel>> list;
    };
    static constexpr int pageSize = 20;

    BVCalendarEconomyViewModel(BVCalendarServices services, QDateTime now);
    BVCalendarEconomyViewModel();
    ~BVCalendarEconomyViewModel() override;

    SystemInfoOutput transform(const SystemInfoInput& input);

private:
    struct Private;
    Private* d_func() const;
};
