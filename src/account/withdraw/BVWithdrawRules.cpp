/*
 * Does the withdrawal arithmetic on exact decimals and works out the hold with its warning text.
 * Typed text goes through amountNumber: text that does not read counts as 0 in a product but fails
 * the minimum. evaluateHold takes the later of two change times, adds the hold's length and has
 * holdTimeText write both ends for the warning. The present time is passed in, while the language,
 * locale and time zone are read at the moment of the call.
 */
#include "account/withdraw/BVWithdrawRules.h"

#include "account/withdraw/BVWithdrawalModels.h"
#include "foundation/BVLanguageManager.h"
#include "sys/Localization.h"

#include <QDateTime>
#include <QLocale>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <memory>

namespace BVWithdrawRules {

namespace {

// Parsed once, on the first call, and kept. The dereference relies on the text of a whole number
// always parsing.
const DecimalNumber& withdrawMinimum() {
    static const DecimalNumber minimum = *DecimalNumber::parse(QString::number(minimumWithdrawal));
    return minimum;
}

DecimalNumber withdrawNumberOrZero(const QString& text) { return amountNumber(text).value_or(DecimalNumber()); }

// Missing places are filled with zeros, so 7.2 at 6 places gives "7.200000"; with 0 places the
// point is left out too.
QString withdrawPlaces(const DecimalNumber& value, int places) {
    const DecimalNumber rounded = value.roundedHalfEven(places);
    QString fraction = QString::fromLatin1(rounded.fractionDigits()).left(places);
    while (fraction.size() < places) fraction.append(QLatin1Char('0'));
    QString text = QString::fromLatin1(rounded.integerDigits());
    if (places > 0) text += QLatin1Char('.') + fraction;
    // The sign goes on last and not on a zero: -0.0000001 at 6 places rounds to 0 and gets no
    // minus.
    if (rounded.isNegative() && !rounded.isZero()) text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace

// Empty text and amounts from the minimum up give true: "" and "10" pass, "9.99" does not.
bool below(const QString& amount) {
    if (amount.isEmpty()) return true;
    return reachesMinimum(amount);
}

bool reachesMinimum(const QString& amount) {
    const auto number = amountNumber(amount);
    return number && *number >= withdrawMinimum();
}

QString receiveMoney(const QString& amount, const QString& rate) {
    const DecimalNumber product = (withdrawNumberOrZero(amount) * withdrawNumberOrZero(rate)).roundedHalfEven(16).trimmedFraction(0);
    QString text = product.description();
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String(".")) text.replace(QLatin1Char('.'), separator);
    return text;
}

QString convertedPrice(const QString& amount, const QString& rate) {
    return withdrawPlaces(withdrawNumberOrZero(amount) * withdrawNumberOrZero(rate), 6);
}

bool isAvailable(const QString& amount, const QString& available) {
    const DecimalNumber wanted = withdrawNumberOrZero(amount);
    const auto have = amountNumber(available);
    if (!have) return !(wanted > DecimalNumber());
    return !(wanted > *have);
}

Hold evaluateHold(std::optional<qint64> walletChange, const QString& passwordUpdatetime, qint64 nowSeconds) {
    Hold hold;
    const auto passwordChange = withdrawalWholeNumberIfAny(passwordUpdatetime);
    if (!walletChange || !passwordChange) return hold;
    const qint64 password = *passwordChange;
    const qint64 start = std::max(*walletChange, password);
    const qint64 end = start + holdSeconds;
    // The comparison is strict: a change at 1000000 ends its hold at 1086400, withdrawals are
    // still closed in that second and open at 1086401.
    hold.allowWithdraw = end < nowSeconds;
    if (hold.allowWithdraw) return hold;
    hold.endsAt = end;
    // When both changes carry the same time, the password text is chosen.
    const QString key = password < *walletChange ? QStringLiteral("出金限制提示语") : QStringLiteral("出金限制密码提示语");
    hold.warning = sys::localized(key).arg(holdTimeText(start), holdTimeText(end));
    return hold;
}

QString holdTimeText(qint64 seconds) {
    const QByteArray language = BVLanguageManager::shared().currentLanguage().replace(QLatin1Char('-'), QLatin1Char('_')).toLatin1();
    const icu::Locale locale(language.constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The skeleton only names the fields; the generator puts them in the language's own order. A
    // failure here stays in status, and ICU calls given a failed status do nothing, so the one
    // check below covers both steps.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("yMMMdHHmm"), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The device's zone as Qt knows it: the offset at that moment, applied to a GMT formatter.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    format.adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
    icu::UnicodeString out;
    // UDate counts milliseconds. Shifting by the zone's offset lets the GMT formatter print local
    // time: at UTC+8, second 0 becomes 28800 and reads 08:00.
    format.format(UDate(double(seconds + local.offsetFromUtc()) * 1000.0), out);
    // The length is passed because the ICU buffer need not end in a zero; QString copies the
    // characters before out goes away.
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

} // namespace BVWithdrawRules
