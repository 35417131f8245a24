#pragma once

#include "base/model/BVBaseViewModel.h"
#include "home/calendar/BVCalendarDataModel.h"
#include "home/calendar/featured/BVCalendarFeaturedViewModel.h"
#include "rx/Rx.h"

// One calendar entry by id, marked against the reminders: nothing until the first answer, then the
// entry again after every change of the reminders.
class BVCalendarDetailViewModel : public BVBaseViewModel {
public:
    struct CalendarDetailInput {
        QString id;
        rx::Observable<rx::Unit> getData;
    };
    struct CalendarDetailOutput {
        rx::Driver<BVCalendarDataModel> model;
    };

    explicit BVCalendarDetailViewModel(BVCalendarServices services = BVCalendarServices::live());
    ~BVCalendarDetailViewModel() override;

    CalendarDetailOutput transform(const CalendarDetailInput& input);

private:
    BVCalendarServices m_services;
};
