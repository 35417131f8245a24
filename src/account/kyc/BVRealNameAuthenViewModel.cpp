#include "account/kyc/BVRealNameAuthenViewModel.h"

#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/JSON.h"

struct BVRealNameAuthenViewModel::Private {
    Services services;
    BVRealSubmitModel form;
    std::optional<BVCountryModel> nationality;
    std::optional<BVCountryModel> residence;
    std::optional<BVRealStatusModel> stored;
    QList<BVCountryModel> countries;
    std::optional<BVIpInfoModel> ipInfo;
    // What the user entered here; a stored case does not overwrite it.
    bool nationalityPicked = false, residencePicked = false;
    bool familyNameTyped = false, realNameTyped = false, sexPicked = false, datePicked = false;

    rx::BehaviorSubject<QString> countryValue{QString()};
    rx::BehaviorSubject<QString> currentValue{QString()};
    rx::ReplaySubject<QString> familyNameValue{1}, realNameValue{1}, sexOutputValue{1}, dateValue{1};
    rx::BehaviorSubject<bool> buttonEnable{false};

    static std::optional<BVCountryModel> find(const QList<BVCountryModel>& list, const QString& code) {
        for (const BVCountryModel& country : list)
            if (country.countryCode == code) return country;
        return std::nullopt;
    }
    void setNationality(const std::optional<BVCountryModel>& country) {
        nationality = country;
        if (!country) return;
        form.country = country->countryName;
        form.countryCode = country->countryCode;
        countryValue.onNext(form.country);
    }
    void setResidence(const std::optional<BVCountryModel>& country) {
        residence = country;
        if (!country) return;
        form.current = country->countryName;
        form.currentAddressCode = country->countryCode;
        currentValue.onNext(form.current);
    }
    void refreshComplete() {
        const bool complete = !form.country.isEmpty() && !form.current.isEmpty() && !form.familyName.isEmpty() &&
                              !form.realName.isEmpty() && !form.sex.isEmpty() && !form.date.isEmpty();
        if (buttonEnable.value() != complete) buttonEnable.onNext(complete);
    }
    // The caller's country, for the rows not chosen otherwise.
    void applyIpCountry() {
        if (!ipInfo || countries.isEmpty()) return;
        const auto country = find(countries, ipInfo->country);
        if (!nationalityPicked) setNationality(country);
        if (!residencePicked) setResidence(country);
    }
    // A stored case fills each field the user has not entered here.
    void applyStoredCountries() {
        if (!stored || countries.isEmpty()) return;
        if (!nationalityPicked) setNationality(find(countries, stored->countryCode));
        if (!residencePicked) setResidence(find(countries, stored->currentAddressCode));
    }
    void applyStored(const BVRealStatusModel& record) {
        stored = record;
        applyStoredCountries();
        const auto fill = [](bool edited, QString& field, const QString& value, rx::ReplaySubject<QString>& shown, const QString& text) {
            if (edited) return;
            field = value;
            if (!value.isEmpty()) shown.onNext(text);
        };
        fill(familyNameTyped, form.familyName, record.familyName, familyNameValue, record.familyName);
        fill(realNameTyped, form.realName, record.realname, realNameValue, record.realname);
        fill(sexPicked, form.sex, record.gender, sexOutputValue, BVKycSex::text(record.gender));
        fill(datePicked, form.date, record.birthday, dateValue, record.birthday);
        form.idNumberValue = record.idcard;
        form.validTime = record.validTime;
        refreshComplete();
    }
};

const rx::Observable<std::optional<BVUserModel>>& BVRealNameAuthenViewModel::user() const { return d->services.user; }

BVRealNameAuthenViewModel::BVRealNameAuthenViewModel() : BVRealNameAuthenViewModel(Services::live()) {}

BVRealNameAuthenViewModel::BVRealNameAuthenViewModel(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVRealNameAuthenViewModel::~BVRealNameAuthenViewModel() = default;

BVRealSubmitModel BVRealNameAuthenViewModel::currentForm() const { return d->form; }

BVRealNameAuthenViewModel::RealNameOutput BVRealNameAuthenViewModel::transform(const RealNameInput& input) {
    auto& bag = disposeBag();
    std::weak_ptr<Private> weak = d;
    const auto with = [weak](auto apply) {
        return [weak, apply](const auto& value) {
            if (auto self = weak.lock()) apply(*self, value);
        };
    };

    // The stored case: a newer trigger drops the answer of an older one.
    auto requests = d->services.requests;
    // The chains live in this view model's bag, so `this` outlives them.
    auto stateModel = rx::merge(input.getData, reloadTrigger.asObservable())
                          .flatMapLatest([this, requests](const rx::Unit&) {
                              auto fetch = requests->requestJSON(BVEndpoint::getRealauthStatus()).asObservable().map([](const sys::JSON& json) {
                                  return BVRealStatusModel(json);
                              });
                              return error.track(loading.track(fetch)).catchError([](const rx::Error&) {
                                  return rx::empty<BVRealStatusModel>();
                              });
                          })
                          .share();

    d->services.ipInfo.subscribe(with([](Private& p, const std::optional<BVIpInfoModel>& info) {
                              p.ipInfo = info;
                              p.applyIpCountry();
                              p.refreshComplete();
                          }))
            .disposed(bag);
    d->services.countryList.subscribe(with([](Private& p, const QList<BVCountryModel>& list) {
                                   p.countries = list;
                                   p.applyIpCountry();
                                   p.applyStoredCountries();
                                   p.refreshComplete();
                               }))
            .disposed(bag);
    stateModel.subscribe(with([](Private& p, const BVRealStatusModel& record) { p.applyStored(record); })).disposed(bag);

    input.countrySelectResult.subscribe(with([](Private& p, const BVCountryModel& country) {
                                 p.nationalityPicked = true;
                                 p.setNationality(country);
                                 p.refreshComplete();
                             }))
        .disposed(bag);
    input.currentSelectResult.subscribe(with([](Private& p, const BVCountryModel& country) {
                                 p.residencePicked = true;
                                 p.setResidence(country);
                                 p.refreshComplete();
                             }))
        .disposed(bag);
    // A field hands on its text when it is bound and on every edit: only a text that differs from the
    // form's is the user's own, so the empty text of a field not yet touched leaves a stored name to come.
    input.familyNameInput.subscribe(with([](Private& p, const QString& text) {
                             if (text == p.form.familyName) return;
                             p.familyNameTyped = true;
                             p.form.familyName = text;
                             p.refreshComplete();
                         }))
        .disposed(bag);
    input.realNameInput.subscribe(with([](Private& p, const QString& text) {
                           if (text == p.form.realName) return;
                           p.realNameTyped = true;
                           p.form.realName = text;
                           p.refreshComplete();
                       }))
        .disposed(bag);
    input.sexInput.subscribe(with([](Private& p, const QString& text) {
                      p.sexPicked = true;
                      p.form.sex = BVKycSex::code(text);
                      p.sexOutputValue.onNext(BVKycSex::text(p.form.sex));
                      p.refreshComplete();
                  }))
        .disposed(bag);
    input.dateInput.subscribe(with([](Private& p, const QString& text) {
                       p.datePicked = true;
                       p.form.date = text;
                       p.dateValue.onNext(text);
                       p.refreshComplete();
                   }))
        .disposed(bag);

    const auto codeOf = [weak](bool nationality) {
        return [weak, nationality](const rx::Unit&) -> std::optional<QString> {
            auto self = weak.lock();
            if (!self) return std::nullopt;
            const auto& choice = nationality ? self->nationality : self->residence;
            return choice ? std::optional<QString>(choice->countryCode) : std::nullopt;
        };
    };
    return RealNameOutput{
        d->countryValue.asObservable(),
        input.countrySelectTrigger.map(codeOf(true)),
        d->currentValue.asObservable(),
        input.currentSelectTrigger.map(codeOf(false)),
        d->familyNameValue.asObservable(),
        d->realNameValue.asObservable(),
        d->sexOutputValue.asObservable(),
        d->dateValue.asObservable(),
        d->buttonEnable.asObservable().distinctUntilChanged(),
        input.buttonTrigger.map([weak](const rx::Unit&) {
            auto self = weak.lock();
            return self ? self->form : BVRealSubmitModel();
        }),
        stateModel,
    };
}
