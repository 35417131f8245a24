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
#include "network/BVJSONAble.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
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
    bool signedIn = false;
};
using BatchStep = std::function<void(LanguageBatch&)>;

void writeLanguageBatch(const LanguageBatch& b, const BVChooseLanguageViewModel::Services& s) {
    BVInstrumentStore& instruments = *s.instruments;
    s.appInfo->versionInfo().accept(b.versionInfo);
    if (auto affiche = mergeAffichePopup(b.affiches, BVPopupMergeRule::languageChange)) s.popups->afficheData().accept(affiche);
    if (auto activity = mergeActivePopup(b.activities, BVPopupMergeRule::languageChange)) s.popups->homeActive().accept(activity);
    if (b.signedIn)
        if (auto coupon = mergeCouponPopup(b.coupons, BVPopupMergeRule::languageChange)) s.popups->homeCoupon().accept(coupon);
    s.appInfo->webUrlConfigs().accept(b.webUrls);
    s.countries->countryList().accept(b.countries);
    instruments.productCategories() = categoriesWithHotTab(b.categories);
    instruments.hotProductList().accept(b.hotProducts);
    if (!b.signedIn) return;
    instruments.userProductList().accept(b.userProducts);
    s.positions->positionList().accept(b.positions);
    s.positions->entrustOrderList().accept(b.pendingOrders);
}

} // namespace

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

QList<BVChooseLanguageModel> BVChooseLanguageViewModel::checkedList(QList<BVChooseLanguageModel> list, const QString& code, int* checkedIndex) {
    int index = 0;
    for (int i = 0; i < list.size(); ++i) {
        list[i].isCheck = false;
        if (index == 0 && list[i].languageCode == code) index = i;
    }
    if (!list.isEmpty()) list[index].isCheck = true;
    if (checkedIndex) *checkedIndex = index;
    return list;
}

BVChooseLanguageViewModel::ChooseLanguageOutput BVChooseLanguageViewModel::transform(const ChooseLanguageInput& input) {
    int initial = 0;
    m_table = m_services.languages->data();
    m_list.accept(checkedList(m_table, m_services.languages->currentLanguage(), &initial));
    m_initialIndex = initial;
    m_selected.accept(initial);

    auto list = m_list;
    auto selected = m_selected;
    auto alpha = m_alpha;
    const int count = int(m_table.size());
    disposeBag().insert(input.itemSelect.subscribe([list, selected, alpha, initial, count](int item) {
        if (item < 0 || item >= count) return;
        QList<BVChooseLanguageModel> rows = list.value();
        for (int i = 0; i < rows.size(); ++i) rows[i].isCheck = i == item;
        list.accept(rows);
        selected.accept(item);
        alpha.accept(item == initial ? 0.6 : 1.0);
    }));
    auto success = m_changeSuccess;
    disposeBag().insert(input.doneTrigger
                            .flatMapLatest([this](const rx::Unit&) {
                                const QString code = m_table.value(m_selected.value()).languageCode;
                                m_services.setLanguage(code);
                                return runBatch(code);
                            })
                            .subscribe([success](const rx::Unit&) mutable { success.onNext(rx::Unit{}); }));
    return {m_list.asObservable(), m_alpha.asObservable(), m_changeSuccess.asObservable()};
}

rx::Observable<rx::Unit> BVChooseLanguageViewModel::runBatch(const QString& code) {
    auto requests = m_services.requests;
    auto inFlight = m_inFlight;
    auto loading = m_batchLoading;
    // Each answer is tracked; a failed one ends without a value, so the batch never completes.
    const auto tracked = [inFlight, loading]<class T>(const rx::Single<T>& request) {
        return request.asObservable()
            .doOn({}, {}, {}, [inFlight, loading] { loading.accept(++*inFlight > 0); },
                  [inFlight, loading] { loading.accept(--*inFlight > 0); })
            .catchError([](const rx::Error&) { return rx::empty<T>(); });
    };
    const auto list = [&](const BVAPI& api, std::function<void(const QList<sys::JSON>&, LanguageBatch&)> write) {
        return tracked(requests->requestList(api)).map([write](const QList<sys::JSON>& answer) -> BatchStep {
            return [write, answer](LanguageBatch& b) { write(answer, b); };
        });
    };
    const auto json = [&](const BVAPI& api, std::function<void(const sys::JSON&, LanguageBatch&)> write) {
        return tracked(requests->requestJSON(api)).map([write](const sys::JSON& answer) -> BatchStep {
            return [write, answer](LanguageBatch& b) { write(answer, b); };
        });
    };
    const QString demoMode = m_services.demoAccount();
    const bool signedIn = m_services.isLoggedIn();
    std::vector<rx::Observable<BatchStep>> answers{
        json(BVEndpoint::versionInfo(), [](const sys::JSON& j, LanguageBatch& b) { b.versionInfo = BVVersionInfoModel(j); }),
        list(BVEndpoint::homeAffiche(), [](const QList<sys::JSON>& l, LanguageBatch& b) { b.affiches = recordList<BVAfficheModel>(l); }),
        list(BVEndpoint::homeActiveAlert(), [](const QList<sys::JSON>& l, LanguageBatch& b) { b.activities = recordList<BVHomeActiveModel>(l); }),
        json(BVEndpoint::webviewUrl(), [](const sys::JSON& j, LanguageBatch& b) { b.webUrls = BVWebViewUrlConfig(j); }),
        json(BVEndpoint::addFCMToken(m_services.pushToken(), m_services.pushRegistrationID(), code),
             [](const sys::JSON&, LanguageBatch&) {}),
        list(BVEndpoint::countrys(), [](const QList<sys::JSON>& l, LanguageBatch& b) { b.countries = recordList<BVCountryModel>(l); }),
        list(BVEndpoint::productCategory(),
             [](const QList<sys::JSON>& l, LanguageBatch& b) { b.categories = recordList<BVProductCategoryModel>(l); }),
        tracked(requests->requestPage(BVEndpoint::protocolList("1", "", "", "", "", demoMode, 1, 20))).map([](const BVPageModel& page) -> BatchStep {
            return [data = page.data](LanguageBatch& b) { b.hotProducts = recordList<BVProductModel>(data); };
        }),
    };
    if (signedIn) {
        answers.push_back(list(BVEndpoint::homeCouponAlert(), [](const QList<sys::JSON>& l, LanguageBatch& b) { b.coupons = recordList<BVHomeCouponModel>(l); }));
        answers.push_back(list(BVEndpoint::userProduct(demoMode), [](const QList<sys::JSON>& l, LanguageBatch& b) { b.userProducts = recordList<BVProductModel>(l); }));
        answers.push_back(list(BVEndpoint::positionList("", demoMode), [](const QList<sys::JSON>& l, LanguageBatch& b) { b.positions = recordList<BVPSPositionModel>(l); }));
        answers.push_back(list(BVEndpoint::entrustOrderList("", demoMode),
                               [](const QList<sys::JSON>& l, LanguageBatch& b) { b.pendingOrders = recordList<BVPSPositionItemModel>(l); }));
        answers.push_back(json(BVEndpoint::updateUserLanguage(), [](const sys::JSON&, LanguageBatch&) {}));
    }
    return rx::combineLatest(std::move(answers)).take(1).map([signedIn, services = m_services](const std::vector<BatchStep>& steps) {
        LanguageBatch batch;
        batch.signedIn = signedIn;
        for (const BatchStep& write : steps) write(batch);
        writeLanguageBatch(batch, services);
        return rx::Unit{};
    });
}
