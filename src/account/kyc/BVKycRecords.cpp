#include "account/kyc/BVKycRecords.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "network/BVAPI.h"
#include "sys/Localization.h"

BVRealAuthSubmitModel::BVRealAuthSubmitModel(const QString& type, const QString& number, const QString& validity, const QString& first,
                                             const std::optional<QString>& second)
    : authType(type), idNumber(number), idValidityPeriod(validity), frontphoto(first), backphoto(second), passportFront(first),
      passportBack(second), car(first) {}

namespace BVKycDocumentTypes {

namespace {
// The codes in table order with their names' source texts.
QList<QPair<QString, QString>> documentTypeTable() {
    return {{identityCard, QStringLiteral("身份证")}, {passport, QStringLiteral("护照")}, {drivingLicence, QStringLiteral("驾驶证")}};
}
} // namespace

QString nameSource(const QString& code) {
    for (const auto& [entryCode, source] : documentTypeTable())
        if (entryCode == code) return source;
    return {};
}

std::optional<QString> codeOfName(const QString& localisedName) {
    for (const auto& [entryCode, source] : documentTypeTable())
        if (sys::localized(source) == localisedName) return entryCode;
    return std::nullopt;
}

QStringList localisedNames() {
    QStringList names;
    for (const auto& entry : documentTypeTable()) names.append(sys::localized(entry.second));
    return names;
}

int photoCount(const QString& code, bool sameCountry) {
    if (code == identityCard) return 2;
    if (code == passport) return sameCountry ? 1 : 2;
    return 1;
}

} // namespace BVKycDocumentTypes

namespace BVKycSex {

QString text(const QString& code) { return sys::localized(code == QLatin1String("0") ? QStringLiteral("女") : QStringLiteral("男")); }

QString code(const QString& localisedText) {
    return localisedText == sys::localized(QStringLiteral("女")) ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace BVKycSex

BVAPI realauthRequest(const BVRealSubmitModel& form, const BVRealAuthSubmitModel& document, double confidence, const QString& facePhoto) {
    return BVEndpoint::realauth(form.familyName, form.realName, form.sex, form.date, form.country, form.countryCode, form.current,
                           form.currentAddressCode, document.authType, document.idNumber, document.idValidityPeriod, document.frontphoto,
                           document.backphoto, document.passportFront, document.passportBack, document.car, confidence, facePhoto);
}
