// The message centre's view models without a window: paging and its footer, read all, deletes by
// recId, the detail's document and unread count, and the notification settings' switches.
#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/VirtualTime.h"

#include "foundation/formatting/Rounding.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/messages/BVMessageDetailViewModel.h"
#include "home/messages/BVMessageViewModel.h"
#include "home/messages/BVNoticeDetailViewModel.h"
#include "home/messages/BVNoticeViewModel.h"
#include "foundation/device/DeviceUUID.h"
#include "kit/theme/Theme.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"
#include "home/messages/BVNotificationSettingViewModel.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Builds one row in the shape the server sends: the id as text, the read flag and the time as
// numbers. The time is offset by n, so record 5 carries 1700000005 and rows differ in more than
// their id. The notice has a title but no content key.
QJsonObject messageRecord(int n, bool seen) {
    return QJsonObject{{"rec_id", QString::number(n)}, {"is_see", seen ? 1 : 0}, {"createtime", 1700000000 + n},
                       {"messagenotice", QJsonObject{{"message_title", QString("Title %1").arg(n)}, {"logo_type", "2"}}}};
}

// Rows alternate, starting unread: messagePage(1, 4, "4") yields 1 unread, 2 read, 3 unread, 4
// read, and the expected ids further down depend on that pattern. The total is text and
// independent of count, so a page can claim more rows than it holds.
sys::JSON messagePage(int first, int count, const QString& total) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) rows.append(messageRecord(first + i, i % 2 == 1));
    return sys::JSON(QJsonObject{{"total", total}, {"data", rows}});
}

// Owns the fakes and the session that a view model works on. services() hands out a raw pointer to
// session, so a view model must be gone before the fixture is; those in test bodies are locals,
// and MessageCentre resets its own in TearDown.
struct MessageFixture : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    BVSessionStore session;
    // Repeated calls pass the same fakes and the same session, so a test can build two view models
    // that write to one user and one request log.
    BVMessageServices services() { return {requests, &session, toast, time.scheduler, &sys::NotificationCenter::defaultCenter()}; }

    // The e-mail matters to the notification settings test, where it switches the e-mail channel
    // on; no phone is set here, and that test expects the phone channel off.
    void signIn(const QString& unread = "3") {
        BVUserModel user;
        user.msgNums = unread;
        user.email = "a@b.example";
        session.userModel().accept(user);
    }
    QString unread() const { return session.userModel().value() ? session.userModel().value()->msgNums : QString("<none>"); }
};

// Wires the message list's view model to subjects that stand for the user's actions and records
// each list and footer state it publishes. Tests push an action, flush virtual time, then look at
// the last recorded value or at how many were recorded.
struct MessageCentre : MessageFixture {
    std::unique_ptr<BVMessageViewModel> vm;
    rx::PublishSubject<rx::Unit> reload, getData, deleteAll, readAll;
    rx::PublishSubject<QString> deleteItem, selectItem;
    QList<QList<BVSystemInfoModel>> lists;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    // The user is signed in before the view model exists, and the footer is recorded from before
    // transform, so the states seen start with the initial one. Each test therefore begins with a
    // transformed but unloaded list.
    void SetUp() override {
        signIn();
        vm = std::make_unique<BVMessageViewModel>(services());
        vm->refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        vm->transform({reload.asObservable(), getData.asObservable(), deleteAll.asObservable(), readAll.asObservable(),
                       deleteItem.asObservable(), selectItem.asObservable()})
            .list.subscribe([this](const QList<BVSystemInfoModel>& list) { lists.append(list); })
            .disposed(bag);
        // Differs on purpose from the signed-in user's "3": after a load, "7" shows that the count
        // was fetched and stored, while "3" shows that it was left alone.
        requests->answers.insert_or_assign(BVCase::messageCount, sys::JSON(QJsonObject{{"nums", "7"}}));
        time.flush();
    }
    // Subscriptions end first, because their callbacks capture this fixture and append to its
    // lists; the view model goes afterwards, while the session and the fakes it was given still
    // exist.
    void TearDown() override {
        bag = rx::DisposeBag();
        vm.reset();
    }
    // The answer stays in place for later requests too, so a test that loads several pages has to
    // replace it before each one.
    void answerPage(const sys::JSON& page) { requests->answers.insert_or_assign(BVCase::messageCenter, page); }
    void load() {
        getData.onNext(rx::Unit());
        time.flush();
    }
    void more() {
        vm->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
        time.flush();
    }
    // An asterisk marks an unread row, so one comparison covers order, membership and read state:
    // "1*" is message 1 unread. It needs at least one published list, since it reads lists.last().
    QStringList recIds() const {
        QStringList ids;
        for (const BVSystemInfoModel& m : lists.last()) ids << m.recId + (m.isRead() ? "" : "*");
        return ids;
    }
};

} // namespace

// Numbers in the JSON become text in the model, so 9 is read back as "9". A record without a
// notice gives an empty title.
TEST(MessageRecords, DecodeNumbersAsTextAndMissingContentAsEmpty) {
    const BVSystemInfoModel numeric(sys::JSON(QJsonObject{{"is_see", 1}, {"createtime", 1700000000}, {"rec_id", 9}}));
    EXPECT_TRUE(numeric.isRead());
    EXPECT_EQ(numeric.createTime, "1700000000");
    EXPECT_EQ(numeric.recId, "9");
    EXPECT_TRUE(numeric.messageNotice.messageTitle.isEmpty());
    // The read flag is matched strictly: zero, empty, null and even "1 " with a trailing space
    // count as unread.
    for (const QJsonValue& flag : {QJsonValue(0), QJsonValue("0"), QJsonValue(""), QJsonValue("1 "), QJsonValue()})
        EXPECT_FALSE(BVSystemInfoModel(sys::JSON(QJsonObject{{"is_see", flag}})).isRead());
    EXPECT_EQ(BVMessageCountModel(sys::JSON(QJsonObject{})).nums, "");
}

// Walks a total of 40 in pages of 15, 15 and 10. After 15 and 30 rows the footer still offers
// more; at 40 it reports the end.
TEST_F(MessageCentre, FirstLoadWritesTheUnreadCountAndPagesUntilTheTotal) {
    EXPECT_EQ(footers, QList<BVFooterState>{BVFooterState::Hidden});
    answerPage(messagePage(1, 15, "40"));
    load();
    EXPECT_EQ(requests->lastBody(BVCase::messageCenter), (QJsonObject{{"type", "user"}, {"page", 1}}));
    EXPECT_EQ(lists.last().size(), 15);
    EXPECT_EQ(unread(), "7");
    EXPECT_EQ(footers.last(), BVFooterState::Default);

    // A failed page leaves the counter: the next load more asks the same page again.
    requests->fail(BVCase::messageCenter);
    // This request for page 2 fails. The next one must ask for page 2 again; had the counter
    // advanced on sending, rows 16 to 30 would be skipped.
    more();
    EXPECT_EQ(requests->lastBody(BVCase::messageCenter)["page"].toInt(), 2);
    requests->failures.clear();
    answerPage(messagePage(16, 15, "40"));
    more();
    EXPECT_EQ(requests->lastBody(BVCase::messageCenter)["page"].toInt(), 2);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    answerPage(messagePage(31, 10, "40"));
    more();
    EXPECT_EQ(requests->lastBody(BVCase::messageCenter)["page"].toInt(), 3);
    EXPECT_EQ(lists.last().size(), 40);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    // Everything shown: no request, the list again.
    const int sent = requests->count(BVCase::messageCenter);
    // 40 of 40 rows are shown, so the view model can tell from its own state that there is nothing
    // left to ask for.
    more();
    EXPECT_EQ(requests->count(BVCase::messageCenter), sent);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);

    // A pull-down starts again at page 1 and takes the server's total.
    answerPage(messagePage(1, 12, "12"));
    vm->refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    time.flush();
    // 12 and not 52: the refreshed page replaces the rows gathered so far, and the new total of 12
    // replaces 40, which is why the footer ends at once.
    EXPECT_EQ(lists.last().size(), 12);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
}

// The footer is hidden for an empty list, offers more while the count is below the total, and
// otherwise reports the end. 15 of 40 offers more, 15 of 15 does not.
TEST_F(MessageCentre, FooterRulesAndTotals) {
    struct Case { qsizetype count, total; BVFooterState footer; };
    // The last case has rows but a total of 0, which is also what an unreadable total falls back
    // to: 20 is not below 0, so paging stops instead of asking on without end.
    for (const Case& c : {Case{0, 0, BVFooterState::Hidden}, Case{12, 12, BVFooterState::NoMoredData}, Case{15, 40, BVFooterState::Default},
                          Case{15, 15, BVFooterState::NoMoredData}, Case{20, 0, BVFooterState::NoMoredData}})
        EXPECT_EQ(footerAfterFirstPage(c.count, c.total), c.footer) << c.count << "/" << c.total;
    // Text that is not wholly a number, including digits split by a space, ends up as 0 here; a
    // leading plus sign is accepted.
    for (const char* text : {"", "abc", "4 0"}) EXPECT_EQ(strictInteger(text).value_or(0), 0) << text;
    EXPECT_EQ(strictInteger("+40").value_or(0), 40);
}

// A failed count (a signed-out user's 401 fails it quietly) ends neither the page's request nor
// keeps its page away: the page shows and the user's count stays. Without a user nothing applies.
TEST_F(MessageCentre, AFailedCountLeavesTheCountAndWithoutAUserNothingIsApplied) {
    answerPage(messagePage(1, 3, "3"));
    requests->fail(BVCase::messageCount);
    load();
    EXPECT_EQ(lists.last().size(), 3);
    EXPECT_EQ(unread(), "3");
    requests->failures.clear();
    // Removing the user after a successful load leaves the view model running, so the second load
    // exercises the path where an answer arrives with nobody signed in.
    session.userModel().accept(std::nullopt);
    const qsizetype published = lists.size();
    answerPage(messagePage(1, 5, "5"));
    load();
    // One request for each of the two loads: the missing user does not stop the request, it stops
    // the answer from being applied.
    EXPECT_EQ(requests->count(BVCase::messageCenter), 2);
    EXPECT_EQ(lists.size(), published) << "without a user no page is applied";
}

TEST_F(MessageCentre, ReadAllAsksOnlyWithUnreadMessagesAndMarksEveryRow) {
    answerPage(messagePage(1, 4, "4"));
    load();
    // The lambda copies the current user and changes just the count, so the other fields survive.
    // With "0" the tap yields a toast and no request.
    session.userModel().accept([&] { auto u = *session.userModel().value(); u.msgNums = "0"; return u; }());
    readAll.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->count(BVCase::messageReadAll), 0);
    EXPECT_EQ(toast->texts(), QStringList{sys::localized("暂无未读消息")});
    // An empty count is not taken as zero: the request goes out, unlike with "0" above.
    session.userModel().accept([&] { auto u = *session.userModel().value(); u.msgNums = ""; return u; }());
    // The answer has to be held before the taps; otherwise the first request could finish before
    // the second tap and there would be nothing to drop.
    requests->hold(BVCase::messageReadAll);
    readAll.onNext(rx::Unit());
    readAll.onNext(rx::Unit());  // dropped while the first runs
    time.flush();
    EXPECT_EQ(requests->count(BVCase::messageReadAll), 1);
    // The answer is a JSON null, so success here cannot depend on anything in the body.
    requests->release(BVCase::messageReadAll, sys::JSON(QJsonValue()));
    time.flush();
    EXPECT_EQ(unread(), "0");
    // No asterisks remain, although rows 1 and 3 came in unread.
    EXPECT_EQ(recIds(), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(MessageCentre, DeletesNameTheirMessageAndAFailurePutsItBack) {
    answerPage(messagePage(1, 4, "4"));
    load();
    // Two deletes in flight: each removes its own message.
    requests->hold(BVCase::deleteMessage);
    // Unlike delete-all and read-all, single deletes are not dropped while another runs: both
    // requests go out, and each has to remember its own id until its answer arrives.
    deleteItem.onNext("2");
    deleteItem.onNext("4");
    time.flush();
    EXPECT_EQ(requests->lines().filter("deletedMessage").size(), 2);
    // One release answers both held requests. Rows 2 and 4 disappear and 1 and 3 keep their unread
    // marks, which would go wrong if deletes went by a row position that shifts after the first
    // removal.
    requests->release(BVCase::deleteMessage, sys::JSON(QJsonValue()));
    time.flush();
    EXPECT_EQ(recIds(), (QStringList{"1*", "3*"}));
    // Moves virtual time on by 100 ms before the toasts are compared. There is one success toast
    // for each of the two deletes.
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), (QStringList{sys::localized("删除成功"), sys::localized("删除成功")}));

    // A failure republishes the list that still holds the message.
    const qsizetype published = lists.size();
    requests->fail(BVCase::deleteMessage);
    deleteItem.onNext("3");
    time.flush();
    // The contents are unchanged, so the extra emission is the thing to check: it lets a view that
    // has already taken the row out show it again.
    EXPECT_EQ(lists.size(), published + 1);
    EXPECT_EQ(recIds(), (QStringList{"1*", "3*"}));

    // Opening marks read by recId; an unknown one changes nothing.
    selectItem.onNext("3");
    selectItem.onNext("99");
    time.flush();
    EXPECT_EQ(recIds(), (QStringList{"1*", "3"}));

    // Without this the delete endpoint would go on failing and the delete-all below could not
    // empty the list.
    requests->failures.clear();
    deleteAll.onNext(rx::Unit());
    time.flush();
    // Delete-all shares the endpoint of the single delete; an empty rec_id stands for the whole
    // list. Emptying the list also hides the footer again.
    EXPECT_EQ(requests->lastBody(BVCase::deleteMessage), (QJsonObject{{"rec_id", ""}}));
    EXPECT_TRUE(lists.last().isEmpty());
    EXPECT_EQ(footers.last(), BVFooterState::Hidden);
}

// Writes while one is on its way: a second delete-all, or a second read-all of the announcements,
// is dropped; the first request is the one sent and answered.
TEST_F(MessageCentre, ASecondDeleteAllWhileOneRunsIsDropped) {
    answerPage(messagePage(1, 4, "4"));
    load();
    // Holding the answer keeps the first delete-all under way while the second arrives, so the
    // single logged request shows that the second was dropped and not queued: releasing the first
    // does not bring it out.
    requests->hold(BVCase::deleteMessage);
    deleteAll.onNext(rx::Unit());
    deleteAll.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->lines().filter("deletedMessage").size(), 1);
    requests->release(BVCase::deleteMessage, sys::JSON(QJsonValue()));
    time.flush();
    EXPECT_TRUE(lists.last().isEmpty());
}

TEST_F(MessageFixture, ASecondAnnouncementReadAllWhileOneRunsIsDropped) {
    BVNoticeViewModel vm(services());
    rx::PublishSubject<rx::Unit> reload, getData, readAll;
    rx::PublishSubject<BVNoticeModel> select;
    QList<bool> enabled;
    rx::DisposeBag bag;
    vm.transform({reload.asObservable(), getData.asObservable(), select.asObservable(), readAll.asObservable()})
        .readSuccess.subscribe([&enabled](bool on) { enabled.append(on); })
        .disposed(bag);
    requests->hold(BVCase::announcementRead);
    readAll.onNext(rx::Unit());
    readAll.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->lines().filter("set_annou_read").size(), 1);
    requests->release(BVCase::announcementRead, sys::JSON(QJsonValue()));
    time.flush();
    // The flag starts true and turns false once the request is answered; the dropped tap adds no
    // further value.
    EXPECT_EQ(enabled, (QList<bool>{true, false}));
}

// Read all counts once: after its answer the list is read, the button stays off and a further
// tap asks nothing.
TEST_F(MessageFixture, AnAnsweredAnnouncementReadAllIsNotAskedAgain) {
    // The second record has no is_read key at all, so marking the list read has to set the field
    // there as well as overwrite the "0" of the first.
    requests->answers.insert_or_assign(BVCase::announcementList,
                                       sys::JSON(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "1"}, {"is_read", "0"}}, QJsonObject{{"id", "2"}}}}}));
    BVNoticeViewModel vm(services());
    rx::PublishSubject<rx::Unit> reload, getData, readAll;
    rx::PublishSubject<BVNoticeModel> select;
    QList<bool> enabled;
    QList<QList<BVNoticeModel>> lists;
    rx::DisposeBag bag;
    const auto output = vm.transform({reload.asObservable(), getData.asObservable(), select.asObservable(), readAll.asObservable()});
    output.readSuccess.subscribe([&enabled](bool on) { enabled.append(on); }).disposed(bag);
    output.list.subscribe([&lists](const QList<BVNoticeModel>& list) { lists.append(list); }).disposed(bag);
    getData.onNext(rx::Unit());
    time.flush();
    ASSERT_EQ(lists.last().size(), 2);
    // Time is flushed after each tap, so the first request is already answered when the second tap
    // comes. What stops that tap is the remembered result, not a request under way as in the test
    // before.
    for (int tap = 0; tap < 2; ++tap) {
        readAll.onNext(rx::Unit());
        time.flush();
    }
    EXPECT_EQ(requests->count(BVCase::announcementRead), 1);
    EXPECT_EQ(enabled, (QList<bool>{true, false}));
    for (const BVNoticeModel& notice : lists.last()) EXPECT_EQ(notice.isRead, "1") << notice.id.toStdString();
}

// The message and announcement details: a theme change before the first answer has nothing to
// rebuild, and of two loads under way the newer one's record is shown, also when the older one
// answers last.
TEST_F(MessageFixture, TheDetailsShowTheNewestLoadAndRebuildNothingBeforeTheFirst) {
    // One row per detail screen: the endpoint to steer, the body key that carries the id, a
    // builder for the answer and a function that opens the screen. The same steps then run against
    // both view models.
    struct Case {
        const char* name;
        BVAPI::Case detail;
        const char* idKey;
        std::function<sys::JSON(const QString& id)> record;
        std::function<FAQDetailOutput(const FAQDetailInput&)> open;
    };
    // Declared outside the table because the open functions store the view model here: it has to
    // live on after open returns, as the test keeps driving the output.
    std::unique_ptr<BVMessageDetailViewModel> message;
    std::unique_ptr<BVNoticeDetailViewModel> notice;
    const Case cases[] = {
        {"message", BVCase::messageDetail, "rec_id", [](const QString& id) { return sys::JSON(messageRecord(id.toInt(), true)); },
         [&](const FAQDetailInput& input) {
             message = std::make_unique<BVMessageDetailViewModel>(services());
             return message->transform(input);
         }},
        {"announcement", BVCase::questionDetail, "id", [](const QString& id) { return sys::JSON(QJsonObject{{"title", "Title " + id}}); },
         [&](const FAQDetailInput& input) {
             notice = std::make_unique<BVNoticeDetailViewModel>(services());
             return notice->transform(input);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rx::PublishSubject<sys::JSON> older;
        // Id "1" waits for the older subject, id "2" is answered straight away, and requests to
        // other endpoints, such as the announcement's read report, are left alone by returning
        // nullopt. The lambda refers to this iteration's locals, so it is cleared at the end of
        // the loop body.
        requests->respond = [&older, &c](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            if (api.kind() != c.detail) return std::nullopt;
            const QString id = api.body().value_or(QJsonObject()).value(c.idKey).toString();
            // take(1) completes the stream after its first value, which the conversion to a
            // single-value request needs, as the test never completes the subject itself.
            if (id == "1") return older.asObservable().take(1).asSingle();
            return rx::Single<sys::JSON>::just(c.record(id));
        };
        rx::PublishSubject<QString> getData;
        QStringList documents;
        rx::DisposeBag bag;
        c.open({getData.asObservable(), rx::just(QString("2"))}).htmlString.subscribe([&](const QString& html) { documents << html; }).disposed(bag);
        // Flips between index 0 and 1, so it is a real change whatever theme was active before. No
        // record has arrived yet, so the initial empty document stays the only one.
        kit::Theme::setIndex(kit::Theme::index() == 0 ? 1 : 0);
        time.flush();
        EXPECT_EQ(documents, QStringList{QString()});

        // Both loads start before time is flushed, so the first is still unanswered when the
        // second begins.
        getData.onNext("1");
        getData.onNext("2");
        time.flush();
        ASSERT_EQ(documents.size(), 2);
        EXPECT_TRUE(documents.last().contains("Title 2"));
        // The late answer for "1" must neither publish a document nor replace the stored record;
        // the theme change below proves the second part, since the rebuilt document still shows
        // "Title 2".
        older.onNext(c.record("1"));
        time.flush();
        EXPECT_EQ(documents.size(), 2) << "the older answer is dropped";
        kit::Theme::setIndex(kit::Theme::index() == 0 ? 1 : 0);
        time.flush();
        ASSERT_EQ(documents.size(), 3);
        EXPECT_TRUE(documents.last().contains("Title 2"));
        requests->respond = nullptr;
    }
}

TEST_F(MessageFixture, TheDetailLowersTheCountOnlyForAnUnreadMessage) {
    struct Case { const char* before; const char* after; };
    // The count is read as an integer, lowered by one and kept from going below zero: "12" gives
    // "11", "0" stays "0", and unreadable or empty text ends as "0".
    for (const Case& c : {Case{"1", "0"}, Case{"0", "0"}, Case{"x", "0"}, Case{"", "0"}, Case{"+5", "4"}, Case{"12", "11"}})
        EXPECT_EQ(BVMessageDetailViewModel::loweredUnreadCount(c.before), c.after) << c.before;

    signIn("3");
    BVMessageDetailViewModel vm(services());
    rx::PublishSubject<QString> getData;
    QStringList documents;
    rx::DisposeBag bag;
    vm.transform({getData.asObservable(), rx::just(QString("5"))}).htmlString.subscribe([&](const QString& html) { documents << html; }).disposed(bag);
    QJsonObject unreadMessage = messageRecord(5, false);
    // Title and content are treated differently. The title is plain text and gets escaped. The
    // content is HTML whose entities are decoded exactly once: &lt;b&gt; becomes a tag, while the
    // doubly escaped &amp;lt;i&amp;gt; becomes &lt;i&gt; and shows as text.
    unreadMessage["messagenotice"] = QJsonObject{{"message_title", "<Hi & bye>"}, {"message_content", "&lt;b&gt;bold&lt;/b&gt; &amp;lt;i&amp;gt;"}};
    requests->answers.insert_or_assign(BVCase::messageDetail, sys::JSON(unreadMessage));
    getData.onNext("5");
    time.flush();
    EXPECT_EQ(requests->lastBody(BVCase::messageDetail), (QJsonObject{{"rec_id", "5"}}));
    // Opening an unread message lowers the signed-in "3" by one locally; no count request is
    // needed for it.
    EXPECT_EQ(unread(), "2");
    ASSERT_EQ(documents.size(), 2);
    EXPECT_TRUE(documents.last().contains("<p class=\"title\">&lt;Hi &amp; bye&gt;</p>"));
    EXPECT_TRUE(documents.last().contains("<div class=\"messageContent\"><b>bold</b> &lt;i&gt;</div>"));
    // The server answers a second load as read: the count stays.
    unreadMessage["is_see"] = 1;
    requests->answers.insert_or_assign(BVCase::messageDetail, sys::JSON(unreadMessage));
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->count(BVCase::messageDetail), 2);
    EXPECT_EQ(unread(), "2");
}

// An announcement: every load tells the server this device read it and fetches it; a reload after a
// failure asks both again for the latest id; the content goes in as the server wrote it, and a
// theme change rebuilds the document. The user's unread count is not touched.
TEST_F(MessageFixture, AnAnnouncementIsReportedReadOnEveryLoadAndShownAsWritten) {
    signIn("3");
    BVNoticeDetailViewModel vm(services());
    rx::PublishSubject<QString> getData;
    // Holds a current id from the start and is moved together with getData later on, so both
    // inputs name the same announcement when a retry needs the latest one.
    rx::BehaviorSubject<QString> id{QString("31")};
    QStringList documents, titles;
    int errors = 0;
    rx::DisposeBag bag;
    const FAQDetailOutput output = vm.transform({getData.asObservable(), id.asObservable()});
    output.htmlString.subscribe([&](const QString& html) { documents << html; }).disposed(bag);
    output.title.subscribe([&](const QString& title) { titles << title; }).disposed(bag);
    vm.error.asDriver().drive([&](const rx::Error&) { ++errors; }).disposed(bag);
    EXPECT_EQ(documents, QStringList{QString()}) << "empty until the announcement arrives";

    requests->answers.insert_or_assign(BVCase::questionDetail,
                                       sys::JSON(QJsonObject{{"title", "Holiday <hours>"}, {"createtime", "1700000000"},
                                                             {"content", "Closed &lt;b&gt;Monday&lt;/b&gt; <i>all day</i>"}}));
    getData.onNext("31");
    time.flush();
    const QString device = DeviceUUID::loadOrCreate();
    EXPECT_FALSE(device.isEmpty());
    // The read report identifies the device by its stored UUID, which the test gets through the
    // same loadOrCreate call, so both sides must see the same value.
    EXPECT_EQ(requests->lastBody(BVCase::announcementRead), (QJsonObject{{"uuid", device}, {"message_ids", "31"}}));
    EXPECT_EQ(requests->lastBody(BVCase::questionDetail), (QJsonObject{{"id", "31"}}));
    ASSERT_EQ(documents.size(), 2);
    // Unlike a message's content, an announcement's is not decoded: its entities stay entities and
    // its real tags pass through. Sharing the message's decoding step here would turn the escaped
    // Monday markup into bold.
    EXPECT_TRUE(documents.last().contains("<p>Closed &lt;b&gt;Monday&lt;/b&gt; <i>all day</i></p>")) << documents.last().toStdString();
    EXPECT_TRUE(documents.last().contains("&lt;hours&gt;")) << "the title is text";
    // The title output carries the raw text; escaping is applied where the title goes into the
    // HTML document.
    EXPECT_EQ(titles.last(), "Holiday <hours>");
    EXPECT_EQ(unread(), "3");

    // The same announcement opened again is reported again.
    getData.onNext("31");
    time.flush();
    EXPECT_EQ(requests->count(BVCase::announcementRead), 2);

    // A failed load shows the error; the retry asks both again for the latest id.
    requests->fail(BVCase::questionDetail);
    id.onNext("32");
    getData.onNext("32");
    time.flush();
    EXPECT_EQ(errors, 1);
    // The three documents are the initial empty one and one for each of the two loads of "31".
    EXPECT_EQ(documents.size(), 3) << "a failure publishes no document";
    requests->failures.clear();
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    // Two loads of "31", the failed load of "32" and its retry make four: the report is sent even
    // when fetching the detail fails.
    EXPECT_EQ(requests->count(BVCase::announcementRead), 4);
    EXPECT_EQ(requests->lastBody(BVCase::announcementRead).value("message_ids").toString(), "32");
    EXPECT_EQ(requests->lastBody(BVCase::questionDetail).value("id").toString(), "32");
    ASSERT_EQ(documents.size(), 4);

    // A failed read report changes nothing of the page.
    requests->fail(BVCase::announcementRead);
    getData.onNext("32");
    time.flush();
    // The detail still arrives and adds a document, and the error count stays at 1, so the
    // report's failure is kept from the user.
    EXPECT_EQ(documents.size(), 5);
    EXPECT_EQ(errors, 1);

    // The theme's change rebuilds the document from the announcement shown.
    const int before = int(documents.size());
    kit::Theme::setIndex(kit::Theme::index() == 0 ? 1 : 0);  // posts "ThemeUpdateNotification"
    time.flush();
    ASSERT_EQ(documents.size(), before + 1);
    // The theme is part of the generated HTML, so the same announcement gives a different document
    // after the switch.
    EXPECT_NE(documents.last(), documents.at(before - 1));
}

TEST_F(MessageFixture, NotificationSettingsTitleCategoriesByIdAndApplyEachSwitchOnItsOwn) {
    signIn();
    // Option ids are built from the category id, as in "4-1" for push, initially off, and "4-2"
    // for e-mail, initially on. That lets a change name its option without giving a position.
    auto category = [](const char* id) {
        return QJsonObject{{"id", id}, {"options", QJsonArray{QJsonObject{{"id", QString(id) + "-1"}, {"type", "push"}, {"value", "0"}},
                                                              QJsonObject{{"id", QString(id) + "-2"}, {"type", "email"}, {"value", "1"}}}}};
    };
    // Reordered categories keep their own titles.
    requests->answers.insert_or_assign(BVCase::noticePermission, sys::JSON(QJsonArray{category("4"), category("3"), category("9")}));
    BVNotificationSettingViewModel vm(services());
    rx::PublishSubject<bool> permission;
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<BVNotificationSwitchChange> changes;
    QList<QList<BVNotificationSettingModel>> lists;
    rx::DisposeBag bag;
    vm.transform({permission.asObservable(), getData.asObservable(), changes.asObservable()})
        .list.subscribe([&](const QList<BVNotificationSettingModel>& list) { lists << list; })
        .disposed(bag);
    permission.onNext(true);
    getData.onNext(rx::Unit());
    time.flush();
    // Four entries for three categories: index 0 is the view model's own entry for the channels,
    // so the server's categories start at index 1 in the order received.
    ASSERT_EQ(lists.last().size(), 4);
    EXPECT_EQ(requests->lastBody(BVCase::noticePermission), (QJsonObject{{"id", ""}}));
    const BVNotificationSettingModel& channels = lists.last()[0];
    EXPECT_EQ(channels.options[0].value, "1");  // push authorised
    EXPECT_EQ(channels.options[1].value, "1");  // e-mail bound
    EXPECT_EQ(channels.options[2].value, "0");  // no phone
    // Titles follow the id and not the position: "4" comes first and still gets its own title. The
    // unknown "9" stays in the list with an empty name.
    EXPECT_EQ(lists.last()[1].name, sys::localized("价格提醒"));
    EXPECT_EQ(lists.last()[2].name, sys::localized("智能波动提醒"));
    EXPECT_TRUE(lists.last()[3].name.isEmpty());
    EXPECT_TRUE(BVNotificationSettingViewModel::isLockedCategory("7"));
    EXPECT_FALSE(BVNotificationSettingViewModel::isLockedCategory("3"));

    // Two changes in flight both apply, each to its own option; a failure puts the list out again.
    requests->hold(BVCase::editPermission);
    // The two changes go in opposite directions and to different categories, so a lost update
    // would show: if the later answer wrote back a list copied before the earlier one, one of the
    // switches would return to its old value.
    changes.onNext({"4-1", true});
    changes.onNext({"3-2", false});
    time.flush();
    requests->release(BVCase::editPermission, sys::JSON(QJsonValue()));
    time.flush();
    EXPECT_EQ(lists.last()[1].options[0].value, "1");
    EXPECT_EQ(lists.last()[2].options[1].value, "0");
    const qsizetype published = lists.size();
    requests->fail(BVCase::editPermission);
    changes.onNext({"4-2", false});
    time.flush();
    // The value never changed in the model, so the list is published again to bring a switch the
    // user has already moved back to "1".
    EXPECT_EQ(lists.size(), published + 1);
    EXPECT_EQ(lists.last()[1].options[1].value, "1");
    // The permission stream alone updates the push channel; no new getData is sent for it.
    permission.onNext(false);
    time.flush();
    EXPECT_EQ(lists.last()[0].options[0].value, "0");
}
