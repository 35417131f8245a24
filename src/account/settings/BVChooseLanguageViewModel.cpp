/*
 * Wires row taps and Done into the checked list, the button's opacity and the success signal. Done
 * switches the language and then starts a batch, in which each answer becomes a small closure that
 * fills one field of a LanguageBatch. The closures run only when all answers are there, and the
 * filled batch is then copied to the stores in one go. Relays, the request counter and the
 * services are captured by value, so the batch's closures work on shared state without reaching
 * back into the view model.
 */
#include "account/settings/BVChooseLanguageViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "foundation/rules/BVPopupMerge.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/BVOutsideServices.h"

namespace {

// What the batch brings back, decoded.
struct LanguageBatch {
    std::optional<BVVersionInfoModel> versionInfo;
    QList<BVAfficheModel> affiches;
    QList<BVHomeActiveModel> activities;
    QList<BVHomeCouponModel> coupons;
    std::optional<BVWebViewUrlConfig> webUrls;
    QList<BVCountryModel> countries;
    QList<BVProductCategoryModel> categories;
    QList<BVProductModel> hotProducts;
    QList<BVProductModel> userProducts;
    QList<BVPSPositionModel> positions;
    QList<BVPSPositionItemModel> pendingOrders;
    // The sign-in state from when the batch was built, not from when the answers came.
    bool signedIn = false;
};
using BatchStep = std::function<void(LanguageBatch&)>;

// Runs once per completed batch. The three popups go through a merge that may give nothing, and
// then the relay keeps what it held; the other fields replace the stored value even when the
// answer was an empty list.
void writeLanguageBatch(const LanguageBatch& b, const BVChooseLanguageViewModel::Services& s) {
    BVInstrumentStore& instruments = *s.instruments;
    s.appInfo->versionInfo().accept(b.versionInfo);
    if (auto affiche = mergeAffichePopup(b.affiches, BVPopupMergeRule::languageChange)) s.popups->afficheData().accept(affiche);
    if (auto activity = mergeActivePopup(b.activities, BVPopupMergeRule::languageChange)) s.popups->homeActive().accept(activity);
    if (b.signedIn)
        if (auto coupon = mergeCouponPopup(b.coupons, BVPopupMergeRule::languageChange)) s.popups->homeCoupon().accept(coupon);
    s.appInfo->webUrlConfigs().accept(b.webUrls);
    s.countries->countryList().accept(b.countries);
    // Set before the hot products are accepted, so a subscriber woken by the products already
    // finds the new categories.
    instruments.productCategories() = categoriesWithHotTab(b.categories);
    instruments.hotProductList().accept(b.hotProducts);
    // Signed out, the user's products, positions and pending orders were not requested; accepting
    // their empty fields would wipe the stores.
    if (!b.signedIn) return;
    instruments.userProductList().accept(b.userProducts);
    s.positions->positionList().accept(b.positions);
    s.positions->entrustOrderList().accept(b.pendingOrders);
}

} // namespace

// The closures read the account, token and session state when called, so each batch sees the
// values of its own time. The store pointers refer to shared instances and are not owned.
BVChooseLanguageViewModel::Services BVChooseLanguageViewModel::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.setLanguage = [](const QString& code) { BVLanguageManager::shared().setLanguage(code); };
    s.isLoggedIn = [] { return ::isLoggedIn(); };
    s.demoAccount = [] { return BVAccountStore::shared().demoAccount().value(); };
    s.pushToken = [] { return BVOutsideServicesStore::shared().FCMToken(); };
    s.pushRegistrationID = [] { return BVOutsideServices::shared().pushRegistrationID(); };
    s.appInfo = &BVAppInfoStore::shared();
    s.popups = &BVStartupPopupsStore::shared();
    s.countries = &BVCountryStore::shared();
    s.instruments = &BVInstrumentStore::shared();
    s.positions = &BVPositionsStore::shared();
    s.languages = &BVLanguageManager::shared();
    return s;
}

BVChooseLanguageViewModel::BVChooseLanguageViewModel() : BVChooseLanguageViewModel(Services::live()) {}

BVChooseLanguageViewModel::BVChooseLanguageViewModel(Services services) : m_services(std::move(services)) {}

// Works on its own copy of the table and clears old checks on the way. With codes en, ar, fr and
// the code fr, index ends at 2; an unknown code leaves it at 0, so the first row is checked.
QList<BVChooseLanguageModel> BVChooseLanguageViewModel::checkedList(QList<BVChooseLanguageModel> list, const QString& code, int* checkedIndex) {
    int index = 0;
    for (int i = 0; i < list.size(); ++i) {
        list[i].isCheck = false;
        if (index == 0 && list[i].languageCode == code) index = i;
    }
    // An empty table has no row to check; the index reported is then still 0.
    if (!list.isEmpty()) list[index].isCheck = true;
    if (checkedIndex) *checkedIndex = index;
    return list;
}

// Reads the table and the language in use once, so "initial" stays the row that was current at
// this call. Each call adds its own subscriptions to the dispose bag.
BVChooseLanguageViewModel::ChooseLanguageOutput BVChooseLanguageViewModel::transform(const ChooseLanguageInput& input) {
    int initial = 0;
    m_table = m_services.languages->data();
    m_list.accept(checkedList(m_table, m_services.languages->currentLanguage(), &initial));
    m_initialIndex = initial;
    m_selected.accept(initial);

    // Copies of a relay must share one value: the tap handler writes through these, while Done
    // reads m_selected.
    auto list = m_list;
    auto selected = m_selected;
    auto alpha = m_alpha;
    const int count = int(m_table.size());
    disposeBag().insert(input.itemSelect.subscribe([list, selected, alpha, initial, count](int item) {
        // Keeps m_selected inside the table, which the lookup on Done counts on.
        if (item < 0 || item >= count) return;
        QList<BVChooseLanguageModel> rows = list.value();
        for (int i = 0; i < rows.size(); ++i) rows[i].isCheck = i == item;
        list.accept(rows);
        selected.accept(item);
        // With initial 3, a tap on row 5 gives 1.0 and a tap back on row 3 gives 0.6.
        alpha.accept(item == initial ? 0.6 : 1.0);
    }));
    auto success = m_changeSuccess;
    // A further Done while a batch runs drops the earlier one, so only the latest batch can write
    // the stores and report success. The closure holds a plain "this", so the subscription must
    // not outlive the view model; the dispose bag ties the two.
    disposeBag().insert(input.doneTrigger
                            .flatMapLatest([this](const rx::Unit&) {
                                const QString code = m_table.value(m_selected.value()).languageCode;
                                // Comes before runBatch, so that the requests are built with the
                                // new language already set.
                                m_services.setLanguage(code);
                                return runBatch(code);
                            })
                            .subscribe([success](const rx::Unit&) mutable { success.onNext(rx::Unit{}); }));
    // The list and the opacity replay their current value to a new subscriber; success does not,
    // so it has to be subscribed to before Done is tapped.
    return {m_list.asObservable(), m_alpha.asObservable(), m_changeSuccess.asObservable()};
}

// Builds the requests and returns an observable that emits once, after the stores are written, or
// not at all if a request fails.
rx::Observable<rx::Unit> BVChooseLanguageViewModel::runBatch(const QString& code) {
    auto requests = m_services.requests;
    auto inFlight = m_inFlight;
    auto loading = m_batchLoading;
    // Each answer is tracked as the step that writes it; a failed one ends without a value, so the
    // batch never completes.
    const auto tracked = [inFlight, loading](const rx::Single<BatchStep>& request) {
        // The shared count turns loading on with the first request and off with the last: with two
        // running, one ending leaves 1 and loading stays true. The error is swallowed here because
        // it would otherwise end the subscription to Done, and later taps would do nothing.
        return request.asObservable()
            .doOn({}, {}, {}, [inFlight, loading] { loading.accept(++*inFlight > 0); },
                  [inFlight, loading] { loading.accept(--*inFlight > 0); })
            .catchError([](const rx::Error&) { return rx::empty<BatchStep>(); });
    };
    // Each answer as the records the batch keeps, written into its field once all have come.
    const auto records = [&]<class R>(const BVAPI& api, QList<R> LanguageBatch::*field) {
        // R is deduced from the field, so naming the countries field also decides that the answer
        // is decoded as BVCountryModel.
        return tracked(requestRecords<R>(*requests, api).map([field](const QList<R>& answer) -> BatchStep {
            return [field, answer](LanguageBatch& b) { b.*field = answer; };
        }));
    };
    const auto record = [&]<class R>(const BVAPI& api, std::optional<R> LanguageBatch::*field) {
        return tracked(requestRecord<R>(*requests, api).map([field](const R& answer) -> BatchStep {
            return [field, answer](LanguageBatch& b) { b.*field = answer; };
        }));
    };
    // For requests whose answer holds nothing to keep. The empty step still counts, so the batch
    // waits for them and fails with them.
    const auto sent = [&](const BVAPI& api) {
        return tracked(requestRecord<BVResponseNormalModel>(*requests, api).map([](const BVResponseNormalModel&) -> BatchStep {
            return [](LanguageBatch&) {};
        }));
    };
    // Both are read once, so every request and the final write agree even if the account changes
    // while the batch runs.
    const QString demoMode = m_services.demoAccount();
    const bool signedIn = m_services.isLoggedIn();
    // The order is free, as each step fills a different field.
    std::vector<rx::Observable<BatchStep>> answers{
        record(BVEndpoint::versionInfo(), &LanguageBatch::versionInfo),
        records(BVEndpoint::homeAffiche(), &LanguageBatch::affiches),
        records(BVEndpoint::homeActiveAlert(), &LanguageBatch::activities),
        record(BVEndpoint::webviewUrl(), &LanguageBatch::webUrls),
        sent(BVEndpoint::addFCMToken(m_services.pushToken(), m_services.pushRegistrationID(), code)),
        records(BVEndpoint::countrys(), &LanguageBatch::countries),
        records(BVEndpoint::productCategory(), &LanguageBatch::categories),
        tracked(requestRecordPage<BVProductModel>(*requests, BVEndpoint::protocolList("1", "", "", "", "", demoMode, 1, 20))
                    .map([](const BVRecordPage<BVProductModel>& page) -> BatchStep {
                        // Only the page's rows are kept, not its paging data.
                        return [data = page.data](LanguageBatch& b) { b.hotProducts = data; };
                    })),
    };
    if (signedIn) {
        answers.push_back(records(BVEndpoint::homeCouponAlert(), &LanguageBatch::coupons));
        answers.push_back(records(BVEndpoint::userProduct(demoMode), &LanguageBatch::userProducts));
        answers.push_back(records(BVEndpoint::positionList("", demoMode), &LanguageBatch::positions));
        answers.push_back(records(BVEndpoint::entrustOrderList("", demoMode), &LanguageBatch::pendingOrders));
        answers.push_back(sent(BVEndpoint::updateUserLanguage()));
    }
    // Emits when each request has given its step; one that ended empty keeps this from firing, so
    // no store is touched. The services are copied in, and the stores they point to must outlive
    // the batch.
    return rx::combineLatest(std::move(answers)).take(1).map([signedIn, services = m_services](const std::vector<BatchStep>& steps) {
        LanguageBatch batch;
        batch.signedIn = signedIn;
        for (const BatchStep& write : steps) write(batch);
        writeLanguageBatch(batch, services);
        return rx::Unit{};
    });
}
