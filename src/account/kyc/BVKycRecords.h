#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <optional>

class BVAPI;

// The real-name form's data, handed from the form to the document and liveness steps. `sex` is
// "0" female, "1" male; `idNumberValue` and `validTime` carry a previous submission's document
// number and validity to the document step.
struct BVRealSubmitModel {
    QString country;
    QString countryCode;
    QString current;
    QString currentAddressCode;
    QString familyName;
    QString realName;
    QString sex;
    QString date;
    QString idNumberValue;
    QString validTime;

    friend bool operator==(const BVRealSubmitModel&, const BVRealSubmitModel&) = default;
};

// The document part of a verification: its type ("id", "passport", "car"), number, validity
// ("yyyy-MM-dd", "3000-01-01" for permanent) and photo addresses. The first photo fills
// `frontphoto`, `passportFront` and `car`, the second `backphoto` and `passportBack`; the request
// picks the fields of its type.
struct BVRealAuthSubmitModel {
    QString authType;
    QString idNumber;
    QString idValidityPeriod;
    std::optional<QString> frontphoto;
    std::optional<QString> backphoto;
    std::optional<QString> passportFront;
    std::optional<QString> passportBack;
    std::optional<QString> car;

    BVRealAuthSubmitModel() = default;
    BVRealAuthSubmitModel(const QString& type, const QString& number, const QString& validity, const QString& first,
                          const std::optional<QString>& second);
    friend bool operator==(const BVRealAuthSubmitModel&, const BVRealAuthSubmitModel&) = default;
};

// The document types of the upload step.
namespace BVKycDocumentTypes {
inline constexpr QLatin1StringView identityCard{"id"};
inline constexpr QLatin1StringView passport{"passport"};
inline constexpr QLatin1StringView drivingLicence{"car"};
// The source text of a type's name ("身份证", "护照", "驾驶证"); empty for another code.
QString nameSource(const QString& code);
// The code of a localised name, or nothing.
std::optional<QString> codeOfName(const QString& localisedName);
// The localised names in table order.
QStringList localisedNames();
// How many photos a type needs: a passport needs the visa too when nationality and residence
// differ.
int photoCount(const QString& code, bool sameCountry);
} // namespace BVKycDocumentTypes

// The sex codes of the forms and their texts: "0" is "女", any other code "男".
namespace BVKycSex {
QString text(const QString& code);
QString code(const QString& localisedText);
} // namespace BVKycSex

// The verification request of one case: the form, the document and the face photo.
BVAPI realauthRequest(const BVRealSubmitModel& form, const BVRealAuthSubmitModel& document, double confidence,
                      const QString& facePhoto);
