#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "home/calendar/BVCalendarFeaturedViewModel.h"
#include "home/calendar/BVCalendarFeaturedPresenter.h"

#include <functional>
#include <memory>

namespace kit {
class ScrollView;
} // namespace kit

// The featured page of the calendar tab: hot releases with their bells, then the six economies.
class BVCalendarFeaturedViewController : public BVBaseCollectionController<BVCalendarFeaturedViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarFeaturedViewController(QObject* parent = nullptr);
    ~BVCalendarFeaturedViewController() override;
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    BVCalendarFeaturedPresenter* presenter() const { return m_presenter.get(); }

protected:
    void setupUI() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<BVCalendarFeaturedPresenter> m_presenter;
};
