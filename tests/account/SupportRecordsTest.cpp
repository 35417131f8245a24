// The support records as the server sends them: terms pages, help-centre categories and articles,
// feedback entries and service channels, every key lenient.
#include "account/support/help/BVFAQModel.h"
#include "account/support/feedback/BVFeedbackHistoryModel.h"
#include "account/support/help/BVServiceModel.h"
#include "foundation/BVFAQDetailModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "foundation/models/account/BVTermsPreviewModel.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(SupportRecords, TermsPagesAndArticlesReadEveryKeyAsTextAndMissingOnesAsEmpty) {
    const BVTermsPreviewModel empty(sys::JSON(QJsonObject{}));
    EXPECT_TRUE(empty.title.isEmpty() && empty.description.isEmpty() && empty.updatetime.isEmpty() && empty.content.isEmpty());
    // The time goes in as a JSON number and must come out as its plain digits, with no exponent or
    // decimal point. The content key is left out altogether, which has to give empty text just as
    // an empty object does.
    const BVTermsPreviewModel page(sys::JSON(QJsonObject{{"title", "Terms"}, {"updatetime", 1760000000}, {"description", "d"}}));
    EXPECT_EQ(page.updatetime, "1760000000");
    EXPECT_EQ(page.content, "");
    // Four kinds of value meet text fields here. The string is kept, null and an array both give
    // empty text, and the boolean true becomes the word "true" instead of being dropped.
    const BVFAQDetailModel article(sys::JSON(QJsonObject{{"title", "Q"}, {"content", QJsonValue::Null}, {"createtime", true}, {"description", QJsonArray{}}}));
    EXPECT_EQ(article.title, "Q");
    EXPECT_EQ(article.content, "");
    EXPECT_EQ(article.createtime, "true");
    EXPECT_EQ(article.description, "");
}

TEST(SupportRecords, CategoriesKeepTheirQuestionsInOrderAndDecodeClosed) {
    // The first article carries a numeric id, read as the text "12". The second has no id at all,
    // yet it stays in the list with an empty id, so a missing key never costs an entry or shifts
    // the ones after it.
    const BVFAQModel category(sys::JSON(QJsonObject{
        {"name", "Start"}, {"article", QJsonArray{QJsonObject{{"id", 12}, {"title", "a"}}, QJsonObject{{"title", "b"}}}}}));
    EXPECT_FALSE(category.isSelect);
    ASSERT_EQ(category.article.size(), 2);
    EXPECT_EQ(category.article.at(0).id, "12");
    EXPECT_EQ(category.article.at(1).id, "");
    EXPECT_EQ(category.article.at(1).title, "b");
    // None of these three values is an array: null, a string and a bare object. Each must give an
    // empty list; the bare object in particular is not taken as a list of one article.
    for (const QJsonValue& article : {QJsonValue(), QJsonValue("x"), QJsonValue(QJsonObject{{"id", 1}})})
        EXPECT_TRUE(BVFAQModel(sys::JSON(QJsonObject{{"name", "n"}, {"article", article}})).article.isEmpty());
}

TEST(SupportRecords, FeedbackPicturesSplitAtCommasWithEmptyPiecesDropped) {
    // The first text splits into four pieces, two of them empty: one between the doubled commas
    // and one after the last comma. The single comma splits into two empty pieces, so nothing is
    // left. Null behaves like a text without pictures.
    const std::pair<QJsonValue, QStringList> cases[] = {
        {"https://a/1.png,,https://a/2.png,", {"https://a/1.png", "https://a/2.png"}},
        {"", {}},
        {QJsonValue(), {}},
        {",", {}},
    };
    for (const auto& [images, expected] : cases)
        EXPECT_EQ(BVFeedbackHistoryModel(sys::JSON(QJsonObject{{"images", images}})).images, expected) << images.toString().toStdString();
    // The reply's author is read from the key huifu_username, and the read mark arrives as a
    // number but is held as the text "1". The payload has no key for isOn, so a decoded entry
    // starts closed.
    const BVFeedbackHistoryModel entry(sys::JSON(QJsonObject{{"is_read", 1}, {"huifu_username", "Ann"}, {"huifu", "Done"}}));
    EXPECT_EQ(entry.isRead, "1");
    EXPECT_EQ(entry.replyUsername, "Ann");
    EXPECT_FALSE(entry.isOn);
}

TEST(SupportRecords, ServiceChannelsReadEveryField) {
    // The numbers for id and weigh come back as text. The two keys left out, appurl and thumb,
    // read as empty.
    const BVServiceModel channel(sys::JSON(QJsonObject{{"id", 3}, {"name", "LINE"}, {"url", "line://x"}, {"weigh", 10}}));
    EXPECT_EQ(channel.id, "3");
    EXPECT_EQ(channel.weigh, "10");
    EXPECT_EQ(channel.appurl, "");
    EXPECT_EQ(channel.thumb, "");
}

TEST(SupportRecords, LegalDocumentsAreFoundByTheirExactKindTheFirstOneWinning) {
    // The four entries cover an unknown kind, a known kind in the wrong case, and the same kind
    // twice with different names, so the lookup has to choose between the last two.
    const BVStatementModel statement(sys::JSON(QJsonObject{{"statements", QJsonArray{
        QJsonObject{{"type", "COOKIES"}, {"name", "Cookies"}},
        QJsonObject{{"type", "privacy_policy"}, {"name", "lower case"}},
        QJsonObject{{"type", "RISK_STATEMENT"}, {"name", "Risk 1"}, {"url", "https://a/1"}},
        QJsonObject{{"type", "RISK_STATEMENT"}, {"name", "Risk 2"}}}}}));
    // The payload has neither an update mark nor an announcement: the first reads as false and the
    // second as an object with empty fields.
    EXPECT_FALSE(statement.hasUpdate);
    EXPECT_TRUE(statement.announcement.id.isEmpty() && statement.announcement.changedTypes.isEmpty());
    EXPECT_EQ(statement.statements.size(), 4) << "an unknown kind stays";
    // An assertion, not an expectation, because the next line dereferences the result and must not
    // run when nothing was found.
    ASSERT_TRUE(statement.item(BVStatementType::riskStatement));
    EXPECT_EQ(statement.item(BVStatementType::riskStatement)->name, "Risk 1");
    EXPECT_FALSE(statement.item(BVStatementType::privacyPolicy)) << "kinds match case-sensitively";
    EXPECT_FALSE(BVStatementModel(sys::JSON(QJsonObject{})).item(BVStatementType::customerAgreement));
    EXPECT_EQ(rawValue(BVStatementType::productStatement), "PRODUCT_STATEMENT");
}

TEST(SupportRecords, LegalDocumentKindsComeBackFromTheirExactRawValuesOnly) {
    // The first four rows are the exact raw values. The others differ by case, by one trailing
    // space, by being unknown or by being empty, and each must give no kind, so the text is
    // neither trimmed nor folded before matching.
    const std::pair<const char*, std::optional<BVStatementType>> cases[] = {
        {"CUSTOMER_AGREEMENT", BVStatementType::customerAgreement}, {"PRIVACY_POLICY", BVStatementType::privacyPolicy},
        {"PRODUCT_STATEMENT", BVStatementType::productStatement},   {"RISK_STATEMENT", BVStatementType::riskStatement},
        {"privacy_policy", std::nullopt},                           {"RISK_STATEMENT ", std::nullopt},
        {"COOKIES", std::nullopt},                                  {"", std::nullopt},
    };
    for (const auto& [raw, kind] : cases) {
        EXPECT_EQ(statementType(QString::fromLatin1(raw)), kind) << raw;
        // Only a row with a kind can make the way back to text; dereferencing an empty optional
        // would be undefined behaviour.
        if (kind) {
            EXPECT_EQ(rawValue(*kind), raw);
        }
    }
}

TEST(SupportRecords, PageAddressesWithoutAnItemGiveEmptyTexts) {
    // Only one page is in the payload. Reading the others must still be possible without a null
    // check, each giving empty texts.
    const BVWebViewUrlConfig config(sys::JSON(QJsonObject{{"about_us", QJsonObject{{"title", "About"}, {"url", "https://a"}}}}));
    EXPECT_EQ(config.aboutUs.url, "https://a");
    EXPECT_TRUE(config.aiPattern.title.isEmpty() && config.aiPattern.url.isEmpty());
    EXPECT_TRUE(config.supportEmail.url.isEmpty());
}

} // namespace
