#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "home/calendar/featured/BVCalendarFeaturedPresenter.h"

#include <functional>
#include <memory>

class BVCalendarFeaturedViewModel;
class BVErrorView;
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
    // Shown over the page below the bar when a load fails; its retry loads again.
    BVErrorView* errorView() const { return m_errorView; }

protected:
    void setupUI() override;
    void viewDidLoad() override;
    // The page has no empty or failure state of its own: a failed load shows the error view.
    bool emptyStateShouldDisplay(kit::ScrollView*) override { return false; }

private:
    std::unique_ptr<BVCalendarFeaturedPresenter> m_presenter;
    BVErrorView* m_errorView = nullptr;
};
