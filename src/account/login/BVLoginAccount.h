#pragma once

#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/models/account/BVLoginInfoModel.h"
#include "rx/Fwd.h"

#include <QList>
#include <QString>
#include <optional>

// The account step shared by the login and registration screens: what the typed account is, and
// which country is chosen for its dialling code.

// The verdict on a typed account. Three or more ASCII digits are a phone number, checked with the
// phone-number library as "<dialling code> <digits>" for `region`; everything else must be an
// e-mail address. `toast` is the source text to show when it fails; an empty account gives none.
struct BVAccountVerdict {
    std::optional<BVLoginType> type;
    QString toast;
    // A phone candidate's parse: the number as parsed, or why it is none.
    QString phoneNumber;
    QString phoneError;
};
BVAccountVerdict checkLoginAccount(const QString& dialingCode, const QString& account, const QString& region);

// The first country whose code equals the IP information's country, else the first of the list;
// none for an empty list.
std::optional<BVCountryModel> pickDefaultCountry(const BVIpInfoModel& ipInfo, const QList<BVCountryModel>& countries);

// The chosen country: the default of the store's IP information and country list each time
// either changes, and the picker's choice in between.
class BVCountryStore;
rx::Observable<BVCountryModel> selectedLoginCountry(const BVCountryStore& countries, const rx::Observable<BVCountryModel>& picked);

// A phone account as the server names it: the dialling code without "+", "-", the number.
QString phoneAccountText(const QString& dialingCode, const QString& number);
