#pragma once

#include "kit/controller/ViewController.h"
#include "rx/BehaviorRelay.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"
#include "trade/alerts/page/BVPriceQuoteChange.h"

#include <optional>

namespace rx {
template <class T> class Driver;
class DisposeBag;
} // namespace rx
class BVBaseViewModel;
class BVPriceAlertsInfoView;

// What the two tabs of the price-alerts page share around their view models: the instrument's
// holders the page writes into, the system permission read at load and at every activation, the
// push prompt and the system settings the view model asks for, and the progress cover. A tab makes
// its views and binds its own view model; the rest runs here.
class BVAlertTab : public kit::ViewController {
    Q_OBJECT
public:
    ~BVAlertTab() override;

    rx::BehaviorRelay<std::optional<BVTradeDetailsDefaultModel>> defaultModel{std::nullopt};
    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataModel>> priceModel{std::nullopt};
    rx::BehaviorRelay<std::optional<BVMarketSocketModel>> socketModel{std::nullopt};
    rx::BehaviorRelay<bool> emailPermissions{false};
    rx::BehaviorRelay<bool> pushPermissions{false};

protected:
    explicit BVAlertTab(QObject* parent);

    void viewDidLoad() override;
    virtual void setupUI() = 0;
    virtual void bindViewModel() = 0;

    // A holder's values once it has one.
    template <class T> static rx::Observable<T> storedValues(const rx::BehaviorRelay<std::optional<T>>& relay) {
        return relay.asObservable().compactMap([](const std::optional<T>& v) { return v; });
    }
    // The permission streams and the instrument's holders, as both view models take them first.
    BVAlertTabInput tabInput() const;
    // The instrument's name, side and live price with its change into `info`.
    static void bindQuote(BVPriceAlertsInfoView* info, const BVAlertTabOutput& out, rx::DisposeBag& bag);
    // The push prompt and the system settings the view model asks for, and its progress cover.
    void bindRequests(const rx::Driver<rx::Unit>& openTip, const rx::Driver<rx::Unit>& openSettings, BVBaseViewModel& viewModel,
                      rx::DisposeBag& bag);

    rx::PublishSubject<bool> m_permissionChange;
    rx::PublishSubject<rx::Unit> m_openAadContinue;
    rx::BehaviorRelay<bool> m_openSystemSetting{false};
    rx::PublishSubject<bool> m_systemHandle;
};
