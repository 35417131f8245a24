// The support pages headless: the terms page and the article as documents, the help centre's open
// card, the feedback history's pages and footer, the feedback submission with its uploads, the
// customer-service list and the about page's row taps.
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"

#include "account/support/pages/BVAboutUsViewModel.h"
#include "account/support/help/BVCustomerServiceViewModel.h"
#include "account/support/help/BVFAQDetailViewModel.h"
#include "account/support/help/BVFAQViewModel.h"
#include "account/support/feedback/BVFeedbackHistoryViewModel.h"
#include "account/support/feedback/BVFeedbackViewModel.h"
#include "account/support/pages/BVTermsPreviewViewModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/app/OutsideApps.h"
#include "kit/app/Application.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using bvtest::FakeRequests;

sys::JSON object(const QJsonObject& json) { return sys::JSON(json); }

// Sets the index first and posts the notice second, so that a listener rebuilding its page on the
// notice already finds the new theme. Tests that only put the theme back call setIndex alone.
void switchTheme(int index) {
    kit::Theme::setIndex(index);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::ThemeUpdateNotification);
}

// The content is fetched once and kept; a theme notice renders the document again from it. Index 0
// gives white text and index 1 gives #333333, which is how the two renderings are told apart.
TEST(TermsPreviewViewModel, LoadsThePageOnceAndRebuildsItForANewThemeWithoutARequest) {
    auto requests = std::make_shared<FakeRequests>();
    requests->answers.insert_or_assign(BVCase::termsPreview, object({{"title", "Security terms"}, {"content", "<b>Keep</b> it safe"}}));
    BVTermsPreviewViewModel vm({requests, &sys::NotificationCenter::defaultCenter()});
    QStringList pages, titles;
    rx::DisposeBag bag;
    const auto out = vm.transform({QStringLiteral("0")});
    bag.insert(out.htmlString.subscribe([&](const QString& html) { pages << html; }));
    bag.insert(out.title.subscribe([&](const QString& title) { titles << title; }));
    EXPECT_EQ(requests->lastBody(BVCase::termsPreview).value("id").toString(), "0");
    // Exactly one page, although the subscription comes after transform(): the subscriber gets the
    // loaded document and no blank one before it.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.last().contains("color: #FFFFFF") && pages.last().contains("<b>Keep</b> it safe")) << pages.last().toStdString();
    EXPECT_EQ(titles.last(), "Security terms");
    switchTheme(1);
    EXPECT_TRUE(pages.last().contains("color: #333333"));
    EXPECT_EQ(requests->count(BVCase::termsPreview), 1);
    // The theme index is shared by the whole process, so it goes back to 0 for the tests that
    // follow.
    kit::Theme::setIndex(0);
}

// Checks the document piece by piece. The content goes in as markup, unescaped, which is why its
// own paragraph tags stand inside the title paragraph.
TEST(TermsPreviewViewModel, TheDocumentHasItsMarginsFontsAndTheContentAsMarkup) {
    kit::Theme::setIndex(0);
    BVTermsPreviewModel model(object({{"content", "<p>Terms</p>"}}));
    const QString html = BVTermsPreviewViewModel::termsHTML(model);
    for (const char* part : {"<html lang=\"en\">", "<meta charset=\"UTF-8\">",
                             "content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no\"", "<title>Message Preview</title>",
                             "margin-left: 16.0px; margin-right: 16.0px;", "font-family: \"PingFang SC\", \"PingFang SC-Regular\", sans-serif;",
                             "background-color: transparent;", "<p class=\"title\"><p>Terms</p></p>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(part))) << part;
    // Missing content leaves the paragraph empty, and the document is still built.
    EXPECT_TRUE(BVTermsPreviewViewModel::termsHTML(BVTermsPreviewModel(object({}))).contains("<p class=\"title\"></p>"));
}

TEST(TermsPreviewViewModel, AReloadDropsTheRunningRequestAndAFailureKeepsThePage) {
    auto requests = std::make_shared<FakeRequests>();
    // Held requests stay unanswered until release(), which leaves the first one running while the
    // reload below starts the second.
    requests->hold(BVCase::termsPreview);
    BVTermsPreviewViewModel vm({requests, &sys::NotificationCenter::defaultCenter()});
    QStringList titles;
    int errors = 0;
    rx::DisposeBag bag;
    const auto out = vm.transform({QStringLiteral("38")});
    bag.insert(out.title.subscribe([&](const QString& title) { titles << title; }));
    bag.insert(vm.error.asObservable().subscribe([&](const rx::Error&) { ++errors; }));
    vm.reloadTrigger.onNext(rx::Unit{});
    requests->release(BVCase::termsPreview, object({{"title", "Only once"}}));
    // Two requests went out but a single title arrived after the empty starting one, so the reload
    // had let go of the first request.
    EXPECT_EQ(requests->count(BVCase::termsPreview), 2);
    EXPECT_EQ(titles, (QStringList{"", "Only once"}));
    requests->fail(BVCase::termsPreview);
    // The failed reload reports one error and sends no title, so the last good one stays. That it
    // is sent at all shows the stream survives earlier loads.
    vm.reloadTrigger.onNext(rx::Unit{});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(titles.last(), "Only once");
}

TEST(FAQDetailViewModel, ThePageFollowsTheLanguagesDirectionAndTheTheme) {
    kit::Theme::setIndex(0);
    const BVFAQDetailModel article(object({{"title", "Leverage"}, {"content", "<div class=\"two\">x</div>"}}));
    // One language with the direction it must give: start is the side where text begins, other is
    // the opposite side.
    struct Case {
        const char* language;
        const char* dir;
        const char* start;
        const char* other;
    };
    // For "ar" the page is rtl, text aligns right, .two gets padding-right and .titleImg gets
    // margin-left. The two left-to-right languages mirror that.
    for (const Case& c : {Case{"ar", "rtl", "right", "left"}, Case{"zh-Hans", "ltr", "left", "right"}, Case{"en", "ltr", "left", "right"}}) {
        const QString html = BVFAQDetailViewModel::makeArticleHTML(article, QString::fromUtf8(c.language));
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\" dir=\"%2\">").arg(c.language, c.dir))) << c.language;
        EXPECT_TRUE(html.contains(QStringLiteral("direction: %1; text-align: %2;").arg(c.dir, c.start))) << c.language;
        EXPECT_TRUE(html.contains(QStringLiteral(".two { display: flex; align-items: center; margin: 10px 0; padding-%1: 20px; }").arg(c.start)));
        EXPECT_TRUE(html.contains(QStringLiteral(".titleImg { width: 16px; height: 16px; margin-%1: 10px;").arg(c.other)));
        // The title sits directly before the article, whose markup is taken over as it is.
        EXPECT_TRUE(html.contains("<div class=\"title\">Leverage</div>\n<div class=\"two\">x</div>"));
        EXPECT_TRUE(html.contains("viewport-fit=cover") && html.contains("color: #FFFFFF"));
    }
}

TEST(FAQDetailViewModel, ReloadsAskForTheScreensIdAndAThemeChangeAsksForNothing) {
    auto requests = std::make_shared<FakeRequests>();
    requests->answers.insert_or_assign(BVCase::questionDetail, object({{"title", "Q"}, {"content", "A"}}));
    // Only the requests are replaced; the other services stay the live ones, and the theme notice
    // posted further down still reaches the view model through them.
    auto services = BVFAQDetailViewModel::Services::live();
    services.requests = requests;
    BVFAQDetailViewModel vm(services);
    rx::PublishSubject<QString> getData;
    QStringList pages;
    rx::DisposeBag bag;
    // The id can come from two places: the value sent through getData, and the screen's own id
    // given as the second input. The different values, empty and 9011, show which one a request
    // used.
    const auto out = vm.transform({getData.asObservable(), rx::just(QStringLiteral("9011"))});
    bag.insert(out.htmlString.subscribe([&](const QString& html) { pages << html; }));
    getData.onNext(QString());
    EXPECT_EQ(requests->lastBody(BVCase::questionDetail).value("id").toString(), "");
    // A reload takes the screen's id and not the value last sent through getData, so the body
    // changes from "" to "9011".
    vm.reloadTrigger.onNext(rx::Unit{});
    EXPECT_EQ(requests->lastBody(BVCase::questionDetail).value("id").toString(), "9011");
    switchTheme(1);
    // One request from getData and one from the reload. The theme change adds none and still
    // yields a new page.
    EXPECT_EQ(requests->count(BVCase::questionDetail), 2);
    EXPECT_TRUE(pages.last().contains("color: #333333"));
    // The output starts with an empty document before the first load, so a screen bound to it has
    // a value at once.
    EXPECT_EQ(pages.first(), "");
    kit::Theme::setIndex(0);
}

// Builds the server's category list from names and question counts. Ids start at 1 again in each
// category and are sent as numbers: {"A", 2} gives questions 1 and 2, which the model must read as
// the strings "1" and "2".
QJsonArray categories(std::initializer_list<std::pair<const char*, int>> namesAndQuestions) {
    QJsonArray out;
    for (const auto& [name, questions] : namesAndQuestions) {
        QJsonArray article;
        for (int i = 0; i < questions; ++i) article.append(QJsonObject{{"id", i + 1}, {"title", "q"}});
        out.append(QJsonObject{{"name", name}, {"article", article}});
    }
    return out;
}

// Drives the help centre without a screen. The bag comes last among the members, so it is
// destroyed first and ends the subscriptions before the list they write to goes away.
struct FAQViewModelTest : ::testing::Test {
    std::shared_ptr<FakeRequests> requests = std::make_shared<FakeRequests>();
    BVFAQViewModel vm{BVFAQViewModel::Services{requests}};
    rx::PublishSubject<BVFAQModel> taps;
    QList<QList<BVFAQModel>> lists;
    rx::DisposeBag bag;

    // Kept apart from construction because binding already loads the list: a test has to set its
    // answer before calling this.
    void bind() {
        const auto out = vm.transform({taps.asObservable()});
        bag.insert(out.list.subscribe([this](const QList<BVFAQModel>& list) { lists << list; }));
    }
    // Writes the latest list as one digit per category, 1 for open: "010" means that only the
    // second of three is open. At least one list must have arrived.
    QString open() const {
        QString out;
        for (const BVFAQModel& category : lists.last()) out += category.isSelect ? "1" : "0";
        return out;
    }
    // Sends the category taken from the latest list, not its index, as a tap on its card would.
    // The view model therefore has to find the card again from the category's own data.
    void tap(int index) { taps.onNext(lists.last().at(index)); }
};

// A tap flips its card and closes the rest, so from "100" a tap on the second gives "010" and a
// repeat gives "000". Loading afresh opens the first card again.
TEST_F(FAQViewModelTest, TheFirstCategoryOpensAndATapOpensOneAndClosesTheOthers) {
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(categories({{"A", 2}, {"B", 1}, {"C", 0}})));
    bind();
    EXPECT_EQ(open(), "100");
    EXPECT_EQ(lists.last().at(0).article.at(1).id, "2");
    tap(1);
    EXPECT_EQ(open(), "010");
    tap(1);
    EXPECT_EQ(open(), "000");
    // Opens the third category, which has no questions, so that the pull below has an open card to
    // reset.
    tap(2);
    vm.baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    EXPECT_EQ(open(), "100");
    // One request from binding and one from the pull; the taps ask the server for nothing.
    EXPECT_EQ(requests->count(BVCase::question), 2);
}

// A tapped category is matched by name, so two of the same name cannot be told apart: tapping the
// third opens the second as well, giving "011".
TEST_F(FAQViewModelTest, CategoriesOfOneNameFlipTogetherAndAFailedPullKeepsTheList) {
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(categories({{"A", 1}, {"Same", 1}, {"Same", 1}})));
    bind();
    int ends = 0;
    bag.insert(vm.baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe([&](const rx::Unit&) { ++ends; }));
    tap(2);
    EXPECT_EQ(open(), "011");
    requests->fail(BVCase::question);
    // The failed pull neither clears the list nor changes which cards are open.
    vm.baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    EXPECT_EQ(open(), "011");
    EXPECT_EQ(ends, 0);  // the screen ends the pull on the error
}

// Builds one page of the feedback list. The total is a JSON value so that tests can send it as a
// string, and firstId lets a second page carry on the numbering. The images text "a,,b," has empty
// pieces that the model must drop, leaving a and b.
QJsonObject feedbackPage(int count, const QJsonValue& total, int firstId = 1) {
    QJsonArray data;
    for (int i = 0; i < count; ++i) data.append(QJsonObject{{"id", QString::number(firstId + i)}, {"content", "c"}, {"images", "a,,b,"}});
    return QJsonObject{{"total", total}, {"data", data}};
}

// Holds the history's view model with its three inputs and keeps the latest list and the run of
// footer states. The bag is last, so the subscriptions end before the members they write to.
struct FeedbackHistoryViewModelTest : ::testing::Test {
    std::shared_ptr<FakeRequests> requests = std::make_shared<FakeRequests>();
    BVFeedbackHistoryViewModel vm{BVFeedbackHistoryViewModel::Services{requests}};
    rx::PublishSubject<rx::Unit> reload, getData;
    rx::PublishSubject<int> flip;
    QList<BVFeedbackHistoryModel> list;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    // Footer states are subscribed to before transform(), so that the state sent while binding is
    // recorded too. Binding sends no request; the first one goes out on getData.
    void bind() {
        bag.insert(vm.refreshOutputs.endFooterRefreshRespond.asObservable().subscribe([this](BVFooterState state) { footers << state; }));
        const auto out = vm.transform({reload.asObservable(), getData.asObservable(), flip.asObservable()});
        bag.insert(out.list.subscribe([this](const QList<BVFeedbackHistoryModel>& entries) { list = entries; }));
    }
    // Replaces the standing answer for the list. It serves each following request until it is
    // replaced, so a test sets the next page just before asking for it.
    void answer(const QJsonObject& page) { requests->answers.insert_or_assign(BVCase::feedbackList, sys::JSON(page)); }
    void loadMore() { vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit{}); }
    int lastPage() const { return requests->lastBody(BVCase::feedbackList).value("page").toInt(); }
};

// With a total of 16, the first page of 15 leaves one entry to fetch, so the footer stays usable.
// The second page brings the count to 16 of 16 and the footer says there is no more.
TEST_F(FeedbackHistoryViewModelTest, PagesOf15FollowTheTotalAndAppend) {
    bind();
    EXPECT_EQ(footers, QList<BVFooterState>{BVFooterState::Hidden});
    answer(feedbackPage(15, "16"));
    getData.onNext(rx::Unit{});
    EXPECT_EQ(list.size(), 15);
    // Two addresses from "a,,b,": the empty pieces do not become pictures.
    EXPECT_EQ(list.first().images, (QStringList{"a", "b"}));
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    answer(feedbackPage(1, "16", 16));
    loadMore();
    EXPECT_EQ(lastPage(), 2);
    EXPECT_EQ(list.size(), 16);
    EXPECT_EQ(list.last().id, "16");
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    // With all 16 entries loaded, pulling again sends nothing, so the count stays at 2. The footer
    // must still be given its end state, or its spinner would have nothing to stop it.
    loadMore();
    EXPECT_EQ(requests->count(BVCase::feedbackList), 2);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
}

// The rule compares the entries loaded with the total. No entries hide the footer, fewer than the
// total keep it usable, and the rest end it. A total that is no strict integer counts as 0: "+20"
// reads as 20 and leaves more to load, while "2.5", "" and " 20" become 0 and end the list at 3
// entries.
TEST_F(FeedbackHistoryViewModelTest, TheFooterRuleAfterAFirstPage) {
    struct Case {
        int count;
        const char* total;
        BVFooterState footer;
    };
    for (const Case& c : {Case{0, "0", BVFooterState::Hidden}, Case{15, "15", BVFooterState::NoMoredData}, Case{15, "16", BVFooterState::Default},
                          Case{3, "+20", BVFooterState::Default}, Case{3, "2.5", BVFooterState::NoMoredData}, Case{3, "", BVFooterState::NoMoredData},
                          Case{3, " 20", BVFooterState::NoMoredData}})
        EXPECT_EQ(footerAfterFirstPage(c.count, strictInt(QString::fromUtf8(c.total)).value_or(0)), c.footer)
            << c.count << " of " << c.total;
    EXPECT_EQ(strictInt("-3").value_or(0), -3);
    // Too large for a 32-bit int, so it is refused as a whole and falls back to 0 instead of
    // wrapping round.
    EXPECT_EQ(strictInt("99999999999").value_or(0), 0);
}

// The page number moves on only after a success. Page 2 fails, is asked for again as page 2, and
// its 15 entries bring the list to 30; counting on at the failure would have skipped entries 16 to
// 30.
TEST_F(FeedbackHistoryViewModelTest, AFailedLoadMoreAsksForTheSamePageAgainAndAFlipTouchesOneEntry) {
    bind();
    answer(feedbackPage(15, "40"));
    getData.onNext(rx::Unit{});
    requests->fail(BVCase::feedbackList);
    loadMore();
    EXPECT_EQ(lastPage(), 2);
    EXPECT_EQ(list.size(), 15);
    // A failure set with fail() stays until it is cleared, so without this the second attempt
    // would fail as well.
    requests->failures.clear();
    answer(feedbackPage(15, "40", 16));
    loadMore();
    EXPECT_EQ(lastPage(), 2);
    EXPECT_EQ(list.size(), 30);
    // The flip goes by position in the list. The neighbours at 2 and 4 are checked to show that
    // nothing else opened.
    flip.onNext(3);
    EXPECT_TRUE(list.at(3).isOn);
    EXPECT_FALSE(list.at(2).isOn || list.at(4).isOn);
    flip.onNext(3);
    EXPECT_FALSE(list.at(3).isOn);
    // The entry is left open on purpose, so that the pull below has an open state to lose.
    flip.onNext(3);
    answer(feedbackPage(2, "2"));
    // A pull starts again at page 1 and replaces all 30 entries with the two new ones, which
    // arrive closed.
    vm.refreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    EXPECT_EQ(lastPage(), 1);
    EXPECT_EQ(list.size(), 2);
    EXPECT_FALSE(list.at(0).isOn);
    EXPECT_EQ(footers.last(), BVFooterState::Default);  // the total of the first load holds
}

// A small grey picture whose shade, from 0 to 255, serves as its name: the fake upload reads the
// shade back from a pixel to know which picture it was given.
QImage picture(int shade) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(shade, shade, shade));
    return image;
}

// The upload is a function of the fixture that records each picture and answers by its shade. The
// members it uses are declared before the view model, so they exist when it is built and outlive
// it.
struct FeedbackViewModelTest : ::testing::Test {
    std::shared_ptr<FakeRequests> requests = std::make_shared<FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // Each upload's answer by the picture's shade; a missing shade fails.
    std::map<int, QJsonObject> uploads;
    QList<int> uploaded;
    // While this is set, an upload gets no answer until the test sends one, which keeps a
    // submission running for as long as the test needs.
    std::shared_ptr<rx::PublishSubject<sys::JSON>> heldUpload;
    BVFeedbackViewModel vm{BVSupportServices{requests,
                                             [this](const QImage& image) -> rx::Single<sys::JSON> {
                                                 const int shade = qRed(image.pixel(0, 0));
                                                 uploaded << shade;
                                                 // take(1) ends the stream after the first value,
                                                 // which turns a subject that never completes by
                                                 // itself into a single answer.
                                                 if (heldUpload) return heldUpload->asObservable().take(1).asSingle();
                                                 if (!uploads.contains(shade)) return rx::Single<sys::JSON>::error(FakeRequests::refusal());
                                                 return rx::Single<sys::JSON>::just(sys::JSON(uploads.at(shade)));
                                             },
                                             toast}};
    // The relays replay their current value, so the view model knows the empty text and the empty
    // picture list as soon as it is bound.
    rx::BehaviorRelay<QString> content{QString()};
    rx::BehaviorRelay<QList<QImage>> images{{}};
    rx::PublishSubject<rx::Unit> submit;
    QList<bool> enabled;
    int succeeded = 0;
    rx::DisposeBag bag;

    // Submissions are answered with code 0 unless a test says otherwise. The outputs are bound
    // here, so a test starts with one recorded button state, false for the empty text.
    void SetUp() override {
        requests->answers.insert_or_assign(BVCase::submitFeedback, sys::JSON(QJsonObject{{"code", 0}}));
        const auto out = vm.transform({content.asObservable(), images.asObservable(), submit.asObservable()});
        bag.insert(out.buttonEnable.subscribe([this](bool on) { enabled << on; }));
        bag.insert(out.submitSucceed.subscribe([this](const rx::Unit&) { ++succeeded; }));
    }
    QJsonObject sent() const { return requests->lastBody(BVCase::submitFeedback); }
};

// The text is not trimmed, neither for the button nor for sending. A single space enables the
// button and an empty text disables it, so the three changes add true, false, true to the first
// false.
TEST_F(FeedbackViewModelTest, AnyCharacterEnablesSubmittingAndTheTextGoesAsTyped) {
    EXPECT_EQ(enabled, QList<bool>{false});
    content.accept(" ");
    content.accept("");
    content.accept(" slow ");
    EXPECT_EQ(enabled, (QList<bool>{false, true, false, true}));
    submit.onNext(rx::Unit{});
    EXPECT_EQ(sent().value("content").toString(), " slow ");
    // Without pictures the field is still sent, as an empty string, and no upload is started.
    EXPECT_EQ(sent().value("images").toString(), "");
    EXPECT_TRUE(uploaded.isEmpty());
    EXPECT_EQ(succeeded, 1);
}

TEST_F(FeedbackViewModelTest, PicturesGoUpInGridOrderAndTheirAddressesJoinWithCommas) {
    uploads = {{10, QJsonObject{{"url", "u10"}}}, {20, QJsonObject{{"url", "u20"}}}, {30, QJsonObject{{"url", "u30"}}}};
    content.accept("text");
    // The order 30, 10, 20 is neither rising nor falling, so neither a sorted nor a reversed list
    // could pass for the order of the grid.
    images.accept({picture(30), picture(10), picture(20)});
    submit.onNext(rx::Unit{});
    EXPECT_EQ(uploaded, (QList<int>{30, 10, 20}));
    EXPECT_EQ(sent().value("images").toString(), "u30,u10,u20");
    EXPECT_EQ(succeeded, 1);
}

// An upload can go wrong in two ways: it fails, or it succeeds with an answer that has no address.
// Both must stop the submission, since it would otherwise go out with a picture missing.
TEST_F(FeedbackViewModelTest, AFailedOrAddresslessUploadSendsNothingAndSaysSo) {
    content.accept("text");
    for (const QJsonObject& second : {QJsonObject{}, QJsonObject{{"size", "1"}}}) {
        uploads = {{10, QJsonObject{{"url", "u10"}}}, {30, QJsonObject{{"url", "u30"}}}};
        // In the first round the second picture gets no entry, which makes its upload fail. In the
        // second round it gets an answer without a url.
        if (!second.isEmpty()) uploads[20] = second;
        images.accept({picture(10), picture(20), picture(30)});
        submit.onNext(rx::Unit{});
    }
    EXPECT_EQ(requests->count(BVCase::submitFeedback), 0);
    // The third picture is never tried: uploads run one after another, and the first one to go
    // wrong ends the round. Two rounds make 10, 20, 10, 20.
    EXPECT_EQ(uploaded, (QList<int>{10, 20, 10, 20}));
    EXPECT_EQ(toast->texts().size(), 2);
    EXPECT_EQ(succeeded, 0);
    // The stream lives on: the next try goes through.
    uploads[20] = QJsonObject{{"url", "u20"}};
    // The pictures and the text were kept, so the same tap now sends all three addresses. The
    // upload starts over with the first picture.
    submit.onNext(rx::Unit{});
    EXPECT_EQ(sent().value("images").toString(), "u10,u20,u30");
}

// One submission at a time: a tap that comes while an upload waits is dropped, not queued. Once
// the submission is through, the next tap counts again.
TEST_F(FeedbackViewModelTest, TapsWhileASubmissionRunsAreIgnoredAndAFailedSendFiresNothing) {
    heldUpload = std::make_shared<rx::PublishSubject<sys::JSON>>();
    content.accept("text");
    images.accept({picture(10)});
    submit.onNext(rx::Unit{});
    submit.onNext(rx::Unit{});
    EXPECT_EQ(uploaded.size(), 1);
    // The answer lets the waiting submission go on. One feedback is sent, which shows that the
    // second tap did not wait behind the first.
    heldUpload->onNext(sys::JSON(QJsonObject{{"url", "u"}}));
    EXPECT_EQ(requests->count(BVCase::submitFeedback), 1);
    heldUpload.reset();
    requests->fail(BVCase::submitFeedback);
    // Without pictures the next tap goes straight to sending, so it is the send itself that fails
    // here.
    images.accept({});
    submit.onNext(rx::Unit{});
    EXPECT_EQ(requests->count(BVCase::submitFeedback), 2);
    // Still the success of the first submission: the failed send does not tell the screen that it
    // went through.
    EXPECT_EQ(succeeded, 1);
}

// transform() loads by itself, so the list is there before any trigger fires. The second entry has
// only a numeric id: it is read as the string "2", and the missing fields as empty strings.
TEST(CustomerServiceViewModel, LoadsAtOnceReloadsAndAPullEndsEvenKeepingTheListOnFailure) {
    auto requests = std::make_shared<FakeRequests>();
    requests->answers.insert_or_assign(BVCase::servicesList,
                                       sys::JSON(QJsonArray{QJsonObject{{"name", "Chat"}, {"url", "https://c"}}, QJsonObject{{"id", 2}}}));
    BVCustomerServiceViewModel vm(BVCustomerServiceViewModel::Services{requests});
    QList<QList<BVServiceModel>> lists;
    int ends = 0;
    rx::DisposeBag bag;
    const auto out = vm.transform({});
    bag.insert(out.list.subscribe([&](const QList<BVServiceModel>& list) { lists << list; }));
    bag.insert(vm.baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe([&](const rx::Unit&) { ++ends; }));
    ASSERT_EQ(lists.last().size(), 2);
    EXPECT_EQ(lists.last().at(0).name, "Chat");
    EXPECT_EQ(lists.last().at(1).id, "2");
    EXPECT_EQ(lists.last().at(1).appurl, "");
    // A pull asks again and reports its end once, which lets the screen stop its spinner.
    vm.baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    EXPECT_EQ(ends, 1);
    requests->fail(BVCase::servicesList);
    vm.reloadTrigger.onNext(rx::Unit{});
    // The failed reload leaves both entries in place. The three requests are the first load, the
    // pull and this reload.
    EXPECT_EQ(lists.last().size(), 2);
    EXPECT_EQ(requests->count(BVCase::servicesList), 3);
}

// The app's services with the page's store in place of the app's.
BVAboutUsViewModel::Services onStore(BVAppInfoStore* store) {
    // Swapping only the store keeps the rest of the page as in the app while each test fills its
    // own data. The caller keeps ownership, and the store must outlive the view model.
    auto services = BVAboutUsViewModel::Services::live();
    services.store = store;
    return services;
}

// The store is declared before the view model that points to it. Each output is collected in its
// own list, so a test can tell a tap that did nothing from one that opened the wrong thing.
struct AboutUsViewModelTest : ::testing::Test {
    BVAppInfoStore store;
    BVAboutUsViewModel vm{onStore(&store)};
    rx::PublishSubject<rx::Unit> version, about, contact;
    rx::PublishSubject<BVStatementType> statement;
    int notices = 0;
    QList<BVStatementItemModel> documents;
    QList<WebViewUrlItem> pages;
    QStringList addresses;
    rx::DisposeBag bag;

    void SetUp() override {
        kit::Application::shared().recordedExternalURLs();
        const auto out = vm.transform({version.asObservable(), about.asObservable(), contact.asObservable(), statement.asObservable()});
        bag.insert(out.showVersionMsg.subscribe([this](const rx::Unit&) { ++notices; }));
        bag.insert(out.openStatement.subscribe([this](const BVStatementItemModel& item) { documents << item; }));
        bag.insert(out.openAboutUs.subscribe([this](const WebViewUrlItem& item) { pages << item; }));
        bag.insert(out.pushContactUs.subscribe([this](const QString& address) { addresses << address; }));
    }
};

// A tap is answered from what the store holds at that moment. One made too early is dropped and
// not kept for later, or the counts below would include it.
TEST_F(AboutUsViewModelTest, TapsBeforeTheDataArriveDoNothingAndEveryTapAfterwardsCounts) {
    version.onNext({});
    about.onNext({});
    contact.onNext({});
    statement.onNext(BVStatementType::riskStatement);
    EXPECT_TRUE(notices == 0 && documents.isEmpty() && pages.isEmpty() && addresses.isEmpty());

    // An empty newversion means that the app is up to date, so the version row shows its notice
    // and leaves the download address alone.
    store.versionInfo().accept(BVVersionInfoModel(sys::JSON(QJsonObject{{"newversion", ""}, {"ios_download_url", "https://dl.example/app"}})));
    // The page's title comes without an address, and the support entry has only one. Each row
    // takes what is there: the page opens with an empty url, and the contact row passes on the url
    // as a mail address.
    BVWebViewUrlConfig config(sys::JSON(QJsonObject{{"about_us", QJsonObject{{"title", "About"}}}, {"support_email", QJsonObject{{"url", "help@b.example"}}}}));
    store.webUrlConfigs().accept(config);
    store.statement().accept(BVStatementModel(sys::JSON(QJsonObject{
        {"statements", QJsonArray{QJsonObject{{"type", "PRIVACY_POLICY"}, {"name", "Privacy"}, {"url", "https://p"}}}}})));
    version.onNext({});
    // A second tap with nothing changed must show the notice again, hence the two notices below.
    version.onNext({});
    about.onNext({});
    contact.onNext({});
    statement.onNext(BVStatementType::privacyPolicy);
    // The list holds no document of this type, so the tap opens nothing and the count of documents
    // stays at 1.
    statement.onNext(BVStatementType::riskStatement);
    EXPECT_EQ(notices, 2);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.at(0).title, "About");
    EXPECT_EQ(pages.at(0).url, "");
    EXPECT_EQ(addresses, QStringList{"help@b.example"});
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents.at(0).name, "Privacy");
}

TEST_F(AboutUsViewModelTest, ANewVersionOpensItsDownloadPageAndShowsNoNotice) {
    // The application object is shared by the tests and its list of opened addresses can already
    // hold some, so only the growth is compared.
    const qsizetype before = kit::Application::shared().recordedExternalURLs().size();
    store.versionInfo().accept(BVVersionInfoModel(sys::JSON(QJsonObject{{"newversion", "2.0.0"}, {"ios_download_url", "https://dl.example/app"}})));
    version.onNext({});
    EXPECT_EQ(notices, 0);
    const QList<QUrl> opened = kit::Application::shared().recordedExternalURLs();
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.last(), QUrl("https://dl.example/app"));
}

TEST_F(AboutUsViewModelTest, ANewVersionLeavesTheAppOnlyForAnHttpsDownloadPage) {
    const struct {
        const char* download;
        bool opens;
    } cases[] = {
        {"https://dl.example/app", true},
        {"http://dl.example/app", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"bv://account/about/us", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.download);
        const qsizetype before = kit::Application::shared().recordedExternalURLs().size();
        // The version stays the same from case to case, so the address alone decides whether
        // anything opens.
        store.versionInfo().accept(BVVersionInfoModel(sys::JSON(QJsonObject{{"newversion", "2.0.0"}, {"ios_download_url", c.download}})));
        version.onNext({});
        // Takes only what this case added: with 4 addresses recorded before it, the list starts at
        // the fifth.
        const QList<QUrl> opened = kit::Application::shared().recordedExternalURLs().mid(before);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
        // An EXPECT that failed above does not end the round, so first() is guarded against an
        // empty list.
        if (c.opens && !opened.isEmpty()) {
            EXPECT_EQ(opened.first(), QUrl(QString::fromUtf8(c.download)));
        }
    }
    EXPECT_EQ(notices, 0) << "a new version never says the app is up to date";
}

} // namespace
