/*
 * Checks the text helpers against literal results or against Qt's own formatting of the same
 * moment. The timestamp tests pick the interface language by writing its code to the user
 * defaults, a setting shared between them, so each one sets its language before it formats
 * anything. The decimal test works through locale scopes instead, and the remaining tests set
 * neither.
 */
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using bvtest::LocaleScope;

void useLanguage(const char* code) { BVUserDefaults::set(QString::fromLatin1(code), BVUserDefaultsKey::languageCode); }

} // namespace

TEST(TimestampText, DefaultFormsFollowTheInterfaceLanguage) {
    // The expected text comes from the same local time, so the test holds in any time zone: west
    // of UTC, second 0 is still 31 December 1969.
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    useLanguage("en");
    EXPECT_EQ(timestampDateTimeText("0"), en.toString(epoch, "dd MMM yyyy, HH:mm:ss"));
    EXPECT_EQ(timestampDateText("0"), en.toString(epoch, "dd MMM yyyy"));
    // A fraction of a second is accepted and does not change the date.
    EXPECT_EQ(timestampDateText("1.5"), en.toString(epoch, "dd MMM yyyy"));

    useLanguage("zh-Hant");
    EXPECT_EQ(timestampDateTimeText("0"), epoch.toString("dd/MM/yyyy HH:mm:ss"));

    useLanguage("en");
    // A pattern given by the caller replaces the language's default; the quoted 'at' is literal
    // text.
    EXPECT_EQ(timestampDateTimeText("86400", "yyyy-MM-dd 'at' HH:mm"),
              QDateTime::fromSecsSinceEpoch(86400).toLocalTime().toString("yyyy-MM-dd 'at' HH:mm"));
}

TEST(TimestampText, UnreadableSecondsGiveEmptyText) {
    useLanguage("en");
    // The whole string has to be a number: "12a" is refused, not read as 12.
    for (const char* bad : {"", " 0", "abc", "12a"}) EXPECT_EQ(timestampDateTimeText(bad), "") << bad;
}

TEST(TimestampText, ArabicUsesTheSaudiDigitsAndTheGregorianCalendar) {
    useLanguage("ar");
    // 15 March 2026 noon UTC: the Gregorian year, in Arabic-Indic digits, not the Hijri 1447.
    const QString text = timestampDateText("1773576000");
    EXPECT_FALSE(text.isEmpty());
    // In Western digits the day, 15, would bring in a '1'.
    EXPECT_FALSE(text.contains(QLatin1Char('1')));  // Arabic-Indic digits
    EXPECT_TRUE(text.startsWith(QStringLiteral("٢٠٢٦"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("١٤٤"))) << text.toStdString();
    EXPECT_EQ(formatDatePattern(QDateTime(QDate(2026, 3, 15), QTime(12, 0)), "yyyy/MM/dd", QLocale(QStringLiteral("ar_SA"))),
              QStringLiteral("٢٠٢٦/٠٣/١٥"));
}

TEST(Masking, PhoneNumbers) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The prefix up to the hyphen goes, then the first three and last four digits stay with one
    // star for each digit between: 11 digits give four stars, 8 give one, and 7 or 5 stay whole.
    const Case cases[] = {
        {"1234567", "1234567"},          {"13812345678", "138****5678"}, {"86-13812345678", "138****5678"},
        {"+1-5551234567", "555***4567"}, {"852-1234567", "1234567"},     {"852-12345", "12345"},
        {"12345678", "123*5678"},
    };
    for (const auto& c : cases) EXPECT_EQ(maskedPhoneNumber(c.in), c.out) << c.in;
}

TEST(Masking, EmailAddresses) {
    // Up to three characters stay before a fixed three stars, so the stars do not tell the name's
    // length.
    EXPECT_EQ(maskedEmail("alice@example.com"), "ali***@example.com");
    EXPECT_EQ(maskedEmail("ab@x.io"), "ab***@x.io");
    // Without exactly one @ the text comes back unchanged.
    EXPECT_EQ(maskedEmail("no-at-sign"), "no-at-sign");
    EXPECT_EQ(maskedEmail("a@b@c"), "a@b@c");
}

TEST(DecimalTexts, LocalizedAndPointForms) {
    LocaleScope scope("en_US");
    EXPECT_EQ(localizedDecimalText("1.500"), "1.5");
    EXPECT_EQ(localizedDecimalText("2.000"), "2");
    EXPECT_EQ(localizedDecimalText("1234.5"), "1,234.5");
    EXPECT_EQ(localizedDecimalText("0.000"), "0");
    EXPECT_EQ(localizedDecimalText("abc"), "abc");
    // The second argument is the most decimals and the third the fewest: "3" with 4 and 1 becomes
    // "3.0". No grouping is added.
    EXPECT_EQ(pointDecimalText("1234.5678", 2, 2), "1234.57");
    EXPECT_EQ(pointDecimalText("3", 4, 1), "3.0");
    EXPECT_EQ(pointDecimalText("x", 2, 0), "x");
    // Trailing zeros count as written; a number without a separator has no count at all here, but
    // 0 in fractionDigitCount.
    EXPECT_EQ(decimalPlaces("1.250"), 3);
    EXPECT_EQ(decimalPlaces("12"), std::nullopt);
    EXPECT_EQ(fractionDigitCount("12"), 0);

    LocaleScope german("de_DE");
    EXPECT_EQ(pointDecimalText("1234.5", 2, 2), "1234.50");
    EXPECT_EQ(decimalPlaces("1,25"), 2);
}

TEST(UrlHelpers, QueryItems) {
    const auto params = queryParameters(QUrl("https://x.test/p?a=1&b&a=3&c=%20d"));
    EXPECT_EQ(params.value("a"), "3");
    EXPECT_EQ(params.value("b"), "");
    // value() also gives an empty text for a key that is absent, so only contains() proves that b
    // was read.
    EXPECT_TRUE(params.contains("b"));
    EXPECT_EQ(params.value("c"), " d");
    EXPECT_TRUE(queryParameters(QUrl("https://x.test/p")).isEmpty());

    // The round trip needs escaping: a bare & would split the query instead of being the value of
    // c.
    const QString url = appendingQueryItems("https://x.test/p?a=1", {{"b", "x y"}, {"c", "&"}});
    const auto back = queryParameters(QUrl(url));
    EXPECT_EQ(back.value("a"), "1");
    EXPECT_EQ(back.value("b"), "x y");
    EXPECT_EQ(back.value("c"), "&");
    EXPECT_EQ(appendingQueryItems("http://[bad", {{"a", "1"}}), "http://[bad");
}

TEST(TextHeight, GrowsWithWrappedLines) {
    const QFont font(QStringLiteral("Sans"), 14);
    const double one = wrappedTextHeight("word", font, 300);
    const double many = wrappedTextHeight(QString("word ").repeated(40), font, 100);
    EXPECT_GT(one, 0);
    EXPECT_EQ(one, std::ceil(one));
    // Forty words in a width of 100 must wrap, so the height has to exceed three single lines.
    EXPECT_GT(many, one * 3);
    EXPECT_EQ(textHeight("word", font, 300), one);
}
