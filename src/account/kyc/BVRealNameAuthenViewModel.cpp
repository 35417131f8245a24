#include "account/kyc/BVRealNameAuthenViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/kyc/BVToldValue.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"

#include <variant>

namespace {

// What changes the form: the caller's address and the country list from the stores, a stored
// case, a country picked, a field entered by the user.
struct CountryPicked {
    bool nationality = false;
    BVCountryModel country;
};
enum class RealNameField { familyName, realName, sex, date };
struct FieldEntered {
    RealNameField field = RealNameField::familyName;
    QString text;
};
using RealNameEvent = std::variant<std::optional<BVIpInfoModel>, QList<BVCountryModel>, BVRealStatusModel, CountryPicked, FieldEntered>;

// The form after each event, with what that event puts into the fields.
struct RealNameState {
    BVRealSubmitModel form;
    std::optional<BVCountryModel> nationality, residence;
    std::optional<BVRealStatusModel> stored;
    QList<BVCountryModel> countries;
    std::optional<BVIpInfoModel> ipInfo;
    // What the user entered here; a stored case does not overwrite it.
    bool nationalityPicked = false, residencePicked = false;
    bool familyNameTyped = false, realNameTyped = false, sexPicked = false, datePicked = false;
    // The texts the fields show: the countries' names, and what a stored case or a pick fills in.
    BVToldValue<QString> countryShown, currentShown, familyNameShown, realNameShown, sexShown, dateShown;

    bool complete() const {
        return !form.country.isEmpty() && !form.current.isEmpty() && !form.familyName.isEmpty() && !form.realName.isEmpty() &&
               !form.sex.isEmpty() && !form.date.isEmpty();
    }
};

std::optional<BVCountryModel> countryWithCode(const QList<BVCountryModel>& list, const QString& code) {
    for (const BVCountryModel& country : list)
        if (country.countryCode == code) return country;
    return std::nullopt;
}

// A country found (or not) for a row; a row without one keeps the name it shows.
void setNationality(RealNameState& s, const std::optional<BVCountryModel>& country) {
    s.nationality = country;
    if (!country) return;
    s.form.country = country->countryName;
    s.form.countryCode = country->countryCode;
    s.countryShown.tell(s.form.country);
}

void setResidence(RealNameState& s, const std::optional<BVCountryModel>& country) {
    s.residence = country;
    if (!country) return;
    s.form.current = country->countryName;
    s.form.currentAddressCode = country->countryCode;
    s.currentShown.tell(s.form.current);
}

// The caller's country, for the rows not chosen otherwise.
void applyIpCountry(RealNameState& s) {
    if (!s.ipInfo || s.countries.isEmpty()) return;
    const auto country = countryWithCode(s.countries, s.ipInfo->country);
    if (!s.nationalityPicked) setNationality(s, country);
    if (!s.residencePicked) setResidence(s, country);
}

// A stored case's countries, for the rows the user has not picked here.
void applyStoredCountries(RealNameState& s) {
    if (!s.stored || s.countries.isEmpty()) return;
    if (!s.nationalityPicked) setNationality(s, countryWithCode(s.countries, s.stored->countryCode));
    if (!s.residencePicked) setResidence(s, countryWithCode(s.countries, s.stored->currentAddressCode));
}

// A stored case fills each field the user has not entered here.
void applyStored(RealNameState& s, const BVRealStatusModel& record) {
    s.stored = record;
    applyStoredCountries(s);
    const auto fill = [](bool edited, QString& field, const QString& value, BVToldValue<QString>& shown, const QString& text) {
        if (edited) return;
        field = value;
        if (!value.isEmpty()) shown.tell(text);
    };
    fill(s.familyNameTyped, s.form.familyName, record.familyName, s.familyNameShown, record.familyName);
    fill(s.realNameTyped, s.form.realName, record.realname, s.realNameShown, record.realname);
    fill(s.sexPicked, s.form.sex, record.gender, s.sexShown, BVKycSex::text(record.gender));
    fill(s.datePicked, s.form.date, record.birthday, s.dateShown, record.birthday);
    s.form.idNumberValue = record.idcard;
    s.form.validTime = record.validTime;
}

// A field hands on its text when it is bound and on every edit: only a name that differs from the
// form's is the user's own, so the empty text of a field not yet touched leaves a stored name to come.
void applyEntry(RealNameState& s, const FieldEntered& entry) {
    switch (entry.field) {
    case RealNameField::familyName:
        if (entry.text == s.form.familyName) return;
        s.familyNameTyped = true;
        s.form.familyName = entry.text;
        return;
    case RealNameField::realName:
        if (entry.text == s.form.realName) return;
        s.realNameTyped = true;
        s.form.realName = entry.text;
        return;
    case RealNameField::sex:
        s.sexPicked = true;
        s.form.sex = BVKycSex::code(entry.text);
        s.sexShown.tell(BVKycSex::text(s.form.sex));
        return;
    case RealNameField::date:
        s.datePicked = true;
        s.form.date = entry.text;
        s.dateShown.tell(entry.text);
        return;
    }
}

RealNameState realNameStep(RealNameState s, const RealNameEvent& event) {
    if (const auto* info = std::get_if<std::optional<BVIpInfoModel>>(&event)) {
        s.ipInfo = *info;
        applyIpCountry(s);
    } else if (const auto* list = std::get_if<QList<BVCountryModel>>(&event)) {
        s.countries = *list;
        applyIpCountry(s);
        applyStoredCountries(s);
    } else if (const auto* record = std::get_if<BVRealStatusModel>(&event)) {
        applyStored(s, *record);
    } else if (const auto* pick = std::get_if<CountryPicked>(&event)) {
        (pick->nationality ? s.nationalityPicked : s.residencePicked) = true;
        (pick->nationality ? setNationality : setResidence)(s, pick->country);
    } else {
        applyEntry(s, std::get<FieldEntered>(event));
    }
    return s;
}

} // namespace

struct BVRealNameAuthenViewModel::Private : BVBaseViewModel::Private {
    Services services;
    rx::BehaviorRelay<BVRealSubmitModel> form{BVRealSubmitModel()};
};

const rx::Observable<std::optional<BVUserModel>>& BVRealNameAuthenViewModel::user() const { return d_func()->services.user; }

BVRealNameAuthenViewModel::Services BVRealNameAuthenViewModel::Services::live() {
    return {BVRequestService::app(), BVCountryStore::shared().countryList().asObservable(), BVCountryStore::shared().ipInfo().asObservable(),
            BVSessionStore::shared().userModel().asObservable()};
}

BVRealNameAuthenViewModel::BVRealNameAuthenViewModel() : BVRealNameAuthenViewModel(Services::live()) {}

BVRealNameAuthenViewModel::BVRealNameAuthenViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    d_func()->services = std::move(services);
}

BVRealNameAuthenViewModel::~BVRealNameAuthenViewModel() = default;

BVRealNameAuthenViewModel::Private* BVRealNameAuthenViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVRealSubmitModel BVRealNameAuthenViewModel::currentForm() const { return d_func()->form.value(); }

BVRealNameAuthenViewModel::RealNameOutput BVRealNameAuthenViewModel::transform(const RealNameInput& input) {
    auto* d = d_func();
    const auto requests = d->services.requests;
    // The stored case: a newer trigger drops the answer of an older one.
    const auto stateModel = rx::merge(input.getData, reloadTrigger.asObservable())
                                .flatMapLatest([this, requests](const rx::Unit&) {
                                    const auto fetch = requestRecord<BVRealStatusModel>(*requests, BVEndpoint::getRealauthStatus()).asObservable();
                                    return error.track(loading.track(fetch)).catchError([](const rx::Error&) { return rx::empty<BVRealStatusModel>(); });
                                })
                                .share();

    const auto picked = [](bool nationality) {
        return [nationality](const BVCountryModel& country) { return RealNameEvent(CountryPicked{nationality, country}); };
    };
    const auto entered = [](RealNameField field) {
        return [field](const QString& text) { return RealNameEvent(FieldEntered{field, text}); };
    };
    const auto state = rx::merge(d->services.ipInfo.map([](const std::optional<BVIpInfoModel>& info) { return RealNameEvent(info); }),
                                 d->services.countryList.map([](const QList<BVCountryModel>& list) { return RealNameEvent(list); }),
                                 stateModel.map([](const BVRealStatusModel& record) { return RealNameEvent(record); }),
                                 input.countrySelectResult.map(picked(true)),
                                 input.currentSelectResult.map(picked(false)),
                                 input.familyNameInput.map(entered(RealNameField::familyName)),
                                 input.realNameInput.map(entered(RealNameField::realName)),
                                 input.sexInput.map(entered(RealNameField::sex)),
                                 input.dateInput.map(entered(RealNameField::date)))
                           .scan(RealNameState(), &realNameStep)
                           .startWith(RealNameState())
                           .shareReplay(1);

    // Each field shows each text a step put into it; the country rows start empty.
    const auto shown = [&state](BVToldValue<QString> RealNameState::*field, bool fromStart) {
        return state.map([field](const RealNameState& s) { return s.*field; })
            .distinctUntilChanged([](const BVToldValue<QString>& told) { return told.count; })
            .filter([fromStart](const BVToldValue<QString>& told) { return fromStart || told.count > 0; })
            .map([](const BVToldValue<QString>& told) { return told.value; });
    };
    // A country row opens the list at the country it holds.
    const auto codeOf = [](bool nationality) {
        return [nationality](const rx::Unit&, const RealNameState& s) {
            const auto& choice = nationality ? s.nationality : s.residence;
            return choice ? std::optional<QString>(choice->countryCode) : std::nullopt;
        };
    };

    // The form first, so that it stands before any field shows a step's text.
    disposeBag().insert(state.map([](const RealNameState& s) { return s.form; }).bind(d->form));
    return RealNameOutput{
        shown(&RealNameState::countryShown, true),
        input.countrySelectTrigger.withLatestFrom(state, codeOf(true)),
        shown(&RealNameState::currentShown, true),
        input.currentSelectTrigger.withLatestFrom(state, codeOf(false)),
        shown(&RealNameState::familyNameShown, false),
        shown(&RealNameState::realNameShown, false),
        shown(&RealNameState::sexShown, false),
        shown(&RealNameState::dateShown, false),
        state.map([](const RealNameState& s) { return s.complete(); }).distinctUntilChanged(),
        input.buttonTrigger.withLatestFrom(state, [](const rx::Unit&, const RealNameState& s) { return s.form; }),
        stateModel,
    };
}
