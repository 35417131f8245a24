#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/BVLanguageManager.h"
#include "rx/BehaviorRelay.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QList>
#include <functional>
#include <memory>

class BVAppInfoStore;
class BVCountryStore;
class BVInstrumentStore;
class BVPositionsStore;
class BVRequestService;
class BVStartupPopupsStore;

// The language list: the 17 interface languages with the current one checked, Done enabled only
// for another language, and on Done the switch of language followed by one batch that fetches the
// language-dependent data again (8 requests signed out, 13 signed in). Only when every answer is in
// are they written to the stores and is success reported; a failed request writes nothing and a
// later Done tries again (the language is already switched).
class BVChooseLanguageViewModel : public BVBaseViewModel {
public:
    struct ChooseLanguageInput {
        rx::Observable<int> itemSelect;
        rx::Observable<rx::Unit> doneTrigger;
    };
    struct ChooseLanguageOutput {
        rx::Observable<QList<BVChooseLanguageModel>> list;
        rx::Observable<double> buttonAlpha;
        rx::Observable<rx::Unit> changeSuccess;
    };
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::function<void(const QString& code)> setLanguage;
        std::function<bool()> isLoggedIn;                  // a stored session
        std::function<QString()> demoAccount;              // the account flag the lists are read for
        std::function<QString()> pushToken;                // the cloud-messaging token
        std::function<QString()> pushRegistrationID;       // the push client's
        // Where the answers are written.
        BVAppInfoStore* appInfo = nullptr;
        BVStartupPopupsStore* popups = nullptr;
        BVCountryStore* countries = nullptr;
        BVInstrumentStore* instruments = nullptr;
        BVPositionsStore* positions = nullptr;
        BVLanguageManager* languages = nullptr;            // the table and the language in use
        static Services live();
    };

    BVChooseLanguageViewModel();
    explicit BVChooseLanguageViewModel(Services services);

    ChooseLanguageOutput transform(const ChooseLanguageInput& input);
    // True while a request of the batch runs (the blocking overlay).
    rx::Observable<bool> batchLoading() const { return m_batchLoading.asObservable(); }

    // The language table with the row of `code` checked (the first row when none matches).
    static QList<BVChooseLanguageModel> checkedList(QList<BVChooseLanguageModel> table, const QString& code, int* checkedIndex = nullptr);

private:
    rx::Observable<rx::Unit> runBatch(const QString& code);

    Services m_services;
    rx::BehaviorRelay<QList<BVChooseLanguageModel>> m_list{{}};
    rx::BehaviorRelay<int> m_selected{0};
    rx::BehaviorRelay<double> m_alpha{0.6};
    rx::BehaviorRelay<bool> m_batchLoading{false};
    std::shared_ptr<int> m_inFlight = std::make_shared<int>(0);
    rx::PublishSubject<rx::Unit> m_changeSuccess;
    QList<BVChooseLanguageModel> m_table;
    int m_initialIndex = 0;
};
