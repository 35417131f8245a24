// Identity verification: the user's case, the report that an approval was seen, and the
// submission, checked field by field before it is accepted for review.
#include "simulator/books/SimKycBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDate>
#include <QDateTime>

namespace {

// Goes through QVariant so that a state held as the number 3 and one held as the string "3" both
// read as "3"; a missing key reads as an empty string.
QString userText(const QJsonObject& user, const char* key) { return user.value(QLatin1String(key)).toVariant().toString(); }

// The case of a user without one submitted here: the seed's "kyc_case" when it has one, else
// derived from the seed record's state with fixed texts (the residence is the seed's
// "residence_code" when given, else the nationality).
QJsonObject derivedKycCase(const QJsonObject& user) {
    // Only a JSON object counts as a seeded case; any other value under the key falls through to
    // the derived one.
    if (user.value(QStringLiteral("kyc_case")).isObject()) {
        QJsonObject seeded = user.value(QStringLiteral("kyc_case")).toObject();
        // The record's state replaces whatever status the seeded case carries, so this answer
        // agrees with the state that app.user/realauth tests.
        seeded.insert(QStringLiteral("status"), userText(user, "isrealname"));
        return seeded;
    }
    const QString status = userText(user, "isrealname");
    // Presence decides here, not content: a residence code that is present but empty stays empty
    // and does not fall back to the nationality.
    const QString residenceCode = user.contains(QStringLiteral("residence_code")) ? userText(user, "residence_code") : userText(user, "country");
    // State "3" blanks the personal fields below. Every other state, including a missing one,
    // counts as submitted and fills them.
    const bool submitted = status != QLatin1String("3");
    const auto given = [&](const char* key) { return submitted ? userText(user, key) : QString(); };
    // The record's names differ from the answer's: its "country" holds the code and goes to
    // country_code, its "last_name" becomes realname and its "id_type" becomes card_type. Only
    // state "2" carries a memo.
    return QJsonObject{
        {QStringLiteral("country"), submitted ? QStringLiteral("United Kingdom") : QString()},
        {QStringLiteral("country_code"), given("country")},
        {QStringLiteral("current_address"), user.contains(QStringLiteral("residence")) ? given("residence") : given("current_address")},
        {QStringLiteral("current_address_code"), submitted ? residenceCode : QString()},
        {QStringLiteral("birthday"), submitted ? QStringLiteral("1990-04-12") : QString()},
        {QStringLiteral("card_type"), given("id_type")},
        {QStringLiteral("realname"), given("last_name")},
        {QStringLiteral("family_name"), given("family_name")},
        {QStringLiteral("idcard"), submitted ? QStringLiteral("5******21") : QString()},
        {QStringLiteral("valid_time"), submitted ? QStringLiteral("2031-04-30") : QString()},
        {QStringLiteral("gender"), given("gender")},
        {QStringLiteral("status"), status},
        {QStringLiteral("status_text"), QString()},
        {QStringLiteral("status_memo"), status == QLatin1String("2") ? QStringLiteral("The document photo is not readable") : QString()},
    };
}

// Keeps the first and the last two characters and the overall length: "AB12345" becomes "A****45".
// Up to three characters are starred completely, since the three kept ones would otherwise show
// the whole number.
QString maskedNumber(const QString& number) {
    if (number.size() <= 3) return QString(number.size(), QLatin1Char('*'));
    return number.left(1) + QString(number.size() - 3, QLatin1Char('*')) + number.right(2);
}

// What is wrong with a submission, or nothing.
std::optional<QString> kycSubmissionFault(const SimCall& call, const QDate& today) {
    // The first fault found is the one reported, so the order of the checks is the order in which
    // a user meets them. A value of spaces alone counts as missing.
    for (const char* key : {"family_name", "realname", "country", "country_code", "current_address", "current_address_code"})
        if (call.text(QLatin1String(key)).trimmed().isEmpty()) return QStringLiteral("Missing field: %1").arg(QLatin1String(key));
    const QString gender = call.text(QStringLiteral("gender"));
    if (gender != QLatin1String("0") && gender != QLatin1String("1")) return QStringLiteral("gender must be \"0\" or \"1\"");
    const QDate birthday = QDate::fromString(call.text(QStringLiteral("birthday")), QStringLiteral("yyyy-MM-dd"));
    // Impossible dates such as 2001-02-30 parse as invalid and stop here. For the age test below,
    // with today as 2030-06-15 the limit is 2012-06-15: someone born that day passes, someone born
    // on 2012-06-16 is refused.
    if (!birthday.isValid() || birthday > today) return QStringLiteral("birthday must be a past day as yyyy-MM-dd");
    // An account is opened by an adult only.
    if (birthday > today.addYears(-18)) return QStringLiteral("The account holder must be at least 18 years old");
    const QString validity = call.text(QStringLiteral("valid_time"));
    const QDate validUntil = QDate::fromString(validity, QStringLiteral("yyyy-MM-dd"));
    // The fixed day 3000-01-01 is accepted by its text, before the parsed date matters. A document
    // whose last valid day is today still passes.
    if (validity != QLatin1String("3000-01-01") && (!validUntil.isValid() || validUntil < today))
        return QStringLiteral("valid_time must be today or later as yyyy-MM-dd, or 3000-01-01");
    const QString type = call.text(QStringLiteral("authType"));
    const bool sameCountry = call.text(QStringLiteral("country_code")) == call.text(QStringLiteral("current_address_code"));
    // The document type settles two things at once: which field must hold the number and which
    // photos must be uploaded.
    QString numberKey;
    QStringList photos{QStringLiteral("frontphoto")};
    if (type == QLatin1String("id")) {
        numberKey = QStringLiteral("idcard");
        photos.append(QStringLiteral("backphoto"));
    } else if (type == QLatin1String("passport")) {
        numberKey = QStringLiteral("passport_no");
        // A passport needs its second photo only when the nationality and residence codes differ:
        // GB with FR asks for front, back and face, GB with GB for front and face.
        if (!sameCountry) photos.append(QStringLiteral("backphoto"));
    } else if (type == QLatin1String("car")) {
        numberKey = QStringLiteral("car_no");
    } else {
        // Leaving here for an unknown type guarantees that numberKey is set when it is read below.
        return QStringLiteral("authType must be id, passport or car");
    }
    if (call.text(numberKey).trimmed().isEmpty()) return QStringLiteral("Missing field: %1").arg(numberKey);
    photos.append(QStringLiteral("facephoto"));
    // Each photo field must name an upload belonging to this very user, so the id is dereferenced;
    // callers must have a signed-in user.
    for (const QString& key : photos)
        if (!call.state.isUploadOf(call.text(key), *call.userId)) return QStringLiteral("%1 is not an upload of this user").arg(key);
    return std::nullopt;
}

} // namespace

// All three routes are registered with the sign-in flag true. Their handlers dereference
// call.userId without testing it, so a route changed to false would need its own check first.
void addKycRoutes(SimRouter& router) {
    // The user's case: the stored one when there is one, else one derived from the seed record.
    router.add(QStringLiteral("app.user/get_auth_status"), {"POST", true, {}, [](SimCall& call) {
                   // A stored submission wins over everything in the seed record, a seeded
                   // "kyc_case" included.
                   const auto stored = call.state.kycBook().find(*call.userId);
                   if (!stored) return SimReply::ok(derivedKycCase(call.state.userRecord(*call.userId)));
                   // The book keeps status and memo apart from the submitted fields, so they are
                   // laid over a copy for each answer.
                   QJsonObject answer = stored->fields;
                   answer.insert(QStringLiteral("status"), stored->status);
                   answer.insert(QStringLiteral("status_text"), QString());
                   answer.insert(QStringLiteral("status_memo"), stored->memo);
                   return SimReply::ok(answer);
               }});
    // The app reports that the user has seen the approval.
    router.add(QStringLiteral("app.user/see_auth"), {"POST", true, {}, [](SimCall& call) {
                   call.state.setUserValue(*call.userId, QStringLiteral("auth_seen"), QStringLiteral("1"));
                   return SimReply::ok(QJsonValue::Null);
               }});
    router.add(QStringLiteral("app.user/realauth"), {"POST", true, {}, [](SimCall& call) {
                   // The user record's state decides, not the book. The test precedes validation,
                   // so a user in state "0" or "1" gets 409 even for a faulty form; other states,
                   // such as "2", may submit.
                   const QString state = userText(call.state.userRecord(*call.userId), "isrealname");
                   if (state == QLatin1String("0") || state == QLatin1String("1"))
                       return SimReply::fail(409, QStringLiteral("A verification is already under review or approved"));
                   // Age and validity are judged by the login book's clock and its UTC day, the
                   // same clock that stamps the accepted case.
                   const QDateTime now = QDateTime::fromSecsSinceEpoch(call.state.loginBook().now(), Qt::UTC);
                   // Nothing has been written yet, so a refused submission leaves the book and the
                   // user record as they were.
                   if (const auto fault = kycSubmissionFault(call, now.date())) return SimReply::fail(400, *fault);
                   const QString type = call.text(QStringLiteral("authType"));
                   // The validation has already ruled out other types, so the last branch can only
                   // mean "car".
                   const QString numberKey = type == QLatin1String("id") ? QStringLiteral("idcard")
                                             : type == QLatin1String("passport") ? QStringLiteral("passport_no")
                                                                                 : QStringLiteral("car_no");
                   // Whichever document number was sent is stored under "idcard", and only in its
                   // masked form. The photo references are checked but not kept among these
                   // fields.
                   const QJsonObject fields{
                       {QStringLiteral("country"), call.text(QStringLiteral("country"))},
                       {QStringLiteral("country_code"), call.text(QStringLiteral("country_code"))},
                       {QStringLiteral("current_address"), call.text(QStringLiteral("current_address"))},
                       {QStringLiteral("current_address_code"), call.text(QStringLiteral("current_address_code"))},
                       {QStringLiteral("birthday"), call.text(QStringLiteral("birthday"))},
                       {QStringLiteral("card_type"), type},
                       {QStringLiteral("realname"), call.text(QStringLiteral("realname"))},
                       {QStringLiteral("family_name"), call.text(QStringLiteral("family_name"))},
                       {QStringLiteral("idcard"), maskedNumber(call.text(numberKey))},
                       {QStringLiteral("valid_time"), call.text(QStringLiteral("valid_time"))},
                       {QStringLiteral("gender"), call.text(QStringLiteral("gender"))},
                   };
                   call.state.kycBook().accept(*call.userId, fields, call.state.loginBook().now());
                   // Moves the record to state "0", which makes a second submission meet the 409
                   // above until the state changes.
                   call.state.setUserValue(*call.userId, QStringLiteral("isrealname"), QStringLiteral("0"));
                   return SimReply::ok(QJsonValue::Null);
               }});
}
