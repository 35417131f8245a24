/*
 * Declares a controller whose inputs are also Qt properties, so they can be set by name before the
 * view loads.
 */
#pragma once

#include "home/calendar/featured/BVCalendarFeaturedViewController.h"

// One economy's releases over ten days, as hot cards, with pull-to-refresh and load-more.
class BVCalendarEconomyViewController : public BVBaseCollectionController<BVCalendarEconomyViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(QString currencyName MEMBER currencyName)
public:
    explicit BVCalendarEconomyViewController(QObject* parent = nullptr);
    ~BVCalendarEconomyViewController() override;
    QString countryCode;
    QString currencyName;
    // Null until setupUI has run; the controller keeps ownership of the presenter.
    BVCalendarFeaturedPresenter* presenter() const { return m_presenter.get(); }

protected:
    void setupUI() override;
    void viewDidLoad() override;

private:
    // Destroyed with the controller, so pointers taken from presenter() must not outlive it.
    std::unique_ptr<BVCalendarFeaturedPresenter> m_presenter;
};
