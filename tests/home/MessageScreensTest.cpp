// The message centre and the announcements against the simulated broker, the demo user signed in,
// in a phone window: the list loads with the server's unread count, a tap opens the message by its
// recId and the detail lowers the count once, a swiped row goes at once and comes back when its
// delete fails, read all and delete all by their bar buttons, and the announcements open by id.
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "kit/text/Label.h"
#include "home/palette/HomePalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/messages/BVMessageDetailViewController.h"
#include "home/messages/BVNoticeDetailViewController.h"
#include "home/messages/BVMessageTableViewCell.h"
#include "home/messages/BVMessageViewController.h"
#include "kit/list/ContextMenuOverlay.h"
#include "home/messages/BVNoticeViewController.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/home/BVNoticeView.h"
#include "base/display/ScreenMetrics.h"
#include "home/messages/BVNotificationSettingViewController.h"
#include "kit/control/Switch.h"
#include "kit/app/Application.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "sys/NotificationAuthorization.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebView.h"
#include "foundation/device/DeviceUUID.h"
#include "sys/NotificationCenter.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimFaults.h"
#include "simulator/books/SimMessageBook.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Signed-in simulator window whose two detail routes are caught instead of opened. A tap on a row
// can then be checked by the URL it asked for, while the list stays on top of the navigation.
struct MessageBroker : bvtest::SimulatorWindow {
    QString userId;
    // The URLs the caught routes were asked for, oldest first; empty until a row or a preview
    // opens something.
    QList<QUrl> opened;

    MessageBroker() {
        signIn();
        // The lookup goes by the stored token, so it has to follow signIn. A token the server
        // doesn't know gives an empty id.
        userId = server->state().userIdForToken(BVUserDefaults::string(BVUserDefaultsKey::token)).value_or(QString());
        BVUserModel user;
        // The starting count differs from the 5 the server reports, so a test that later reads "5"
        // knows the list's load replaced it.
        user.msgNums = QStringLiteral("9");
        BVAppStores::session().userModel().accept(user);
        show();
        for (const char* route : {"bv://account/system/detail", "bv://account/notice/detail"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                // Returning true reports the route as handled. No detail page is pushed here, so
                // tests that need one make it themselves.
                opened << url;
                return true;
            });
    }
    ~MessageBroker() {
        // The session store is shared beyond this object, so the user is taken out again for
        // whatever runs next.
        BVAppStores::session().userModel().accept(std::nullopt);
    }
    // The count as text, just as the user model keeps it; an empty string when there is no user,
    // which differs from a count of "0".
    QString unread() const {
        const auto user = BVAppStores::session().userModel().value();
        return user ? user->msgNums : QString();
    }
    // Applies pending layout first, so the view has its current frame when the tap is aimed at it.
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
    }
    // Reads the server's own book, without a request that would change the counts the tests check.
    // The total is sent as text, hence toString before toInt, and it covers messages beyond the 15
    // of the first page.
    int serverTotal() { return server->messages().page(userId, 1, 15, QString()).value("total").toString().toInt(); }
};

} // namespace

// The steps share one broker and build on each other, so their order matters. The unread count
// goes 5, 4 after the first message's detail, then 0 after read all. The server's total goes from
// 20 to 19 with the one delete that succeeds, then to 0 with delete all.
TEST(MessageScreens, TheCentreOpensReadsAndDeletesByRecId) {
    MessageBroker broker;
    auto* centre = new BVMessageViewController;
    broker.navigation->pushViewController(centre, false);
    // Fifteen rows are one full page, not the whole book: the server holds more messages than the
    // list does.
    ASSERT_TRUE(bvtest::waitUntil([&] { return centre->list().size() == 15; }));
    EXPECT_EQ(broker.unread(), "5");
    broker.window->layoutIfNeeded();

    // A tap on the first row: read at once, the detail route with its recId.
    const QString first = centre->list().first().recId;
    // Escaped because it is later searched for in the page's HTML, where a character such as &
    // stands as &amp;.
    const QString firstTitle = centre->list().first().messageNotice.messageTitle.toHtmlEscaped();
    ASSERT_FALSE(firstTitle.isEmpty());
    // The row has to start unread, or the checks after the tap would hold without the tap having
    // done anything.
    ASSERT_FALSE(centre->list().first().isRead());
    kit::TableViewCell* row = centre->tableView()->cellForRow({0, 0});
    ASSERT_NE(row, nullptr);
    broker.tapOn(row);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !broker.opened.isEmpty(); }));
    EXPECT_EQ(QUrlQuery(broker.opened.first()).queryItemValue("a"), first);
    EXPECT_TRUE(centre->list().first().isRead());
    EXPECT_TRUE(static_cast<BVMessageTableViewCell*>(centre->tableView()->cellForRow({0, 0}))->redDotView()->isHidden());

    // The detail lowers the count once; a second opening of the same message does not. Each check
    // follows the detail's answer, which the page shows.
    QList<kit::RecordingWebBackend*> pages;
    // Puts the earlier backend maker back when the test is left, also when an ASSERT returns
    // early. That matters because the recording maker refers to the local list of pages.
    struct Backends {
        kit::WebView::BackendMaker before;
        ~Backends() { kit::WebView::setBackendMaker(before); }
    } backends{kit::WebView::setBackendMaker([&pages] {
        auto backend = std::make_unique<kit::RecordingWebBackend>();
        pages.append(backend.get());
        return backend;
    })};
    // The first pass expects one page and one details request, the second two of each, while the
    // unread count is "4" after both. The second request shows that the page was loaded again and
    // the count still left alone.
    for (int opening = 0; opening < 2; ++opening) {
        auto* detail = new BVMessageDetailViewController;
        detail->id = first;
        broker.navigation->pushViewController(detail, false);
        ASSERT_TRUE(bvtest::waitUntil([&] {
            // The size check comes first, so last() isn't called on an empty list and the second
            // pass can't be satisfied by the first pass's page.
            return pages.size() == opening + 1 && !pages.last()->htmls.isEmpty() && pages.last()->htmls.last().contains(firstTitle);
        }));
        EXPECT_EQ(broker.server->requestCount("app.message/getMessageDetails"), opening + 1);
        // Leaves time for a late second lowering to show up before the count is read.
        broker.time.settle(200);
        EXPECT_EQ(broker.unread(), "4");
        broker.navigation->popViewController(false);
    }

    // A swiped row goes at once and its delete names its recId.
    const QString second = centre->list().at(1).recId;
    // Takes the action from the controller and runs its handler directly, without a drag. The
    // index is section 0, row 1.
    auto actions = centre->trailingSwipeActions(centre->tableView(), {0, 1});
    ASSERT_EQ(actions.size(), 1u);
    actions.front().handler([](bool) {});
    // Checked straight after the handler, with no wait in between: the row leaves the list before
    // the server has answered.
    EXPECT_EQ(centre->list().size(), 14);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.serverTotal() == 19; }));
    EXPECT_NE(centre->list().at(1).recId, second);
    // A failed delete puts the row back.
    broker.server->faults().add("app.message/deletedMessage", SimFault{1, 500});
    const QString third = centre->list().at(1).recId;
    centre->trailingSwipeActions(centre->tableView(), {0, 1}).front().handler([](bool) {});
    // The list drops to 13 first and returns to 14 when the failure arrives. The recId check that
    // follows shows that the message came back at its old index, not at the end.
    EXPECT_EQ(centre->list().size(), 13);
    ASSERT_TRUE(bvtest::waitUntil([&] { return centre->list().size() == 14; }));
    EXPECT_EQ(centre->list().at(1).recId, third);

    // Read all from the bar, once the blocking overlay of the delete has gone.
    ASSERT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow(); }));
    broker.time.settle(400);
    // The bar's buttons stand on the title's line, under the status bar.
    kit::Label* title = centre->xNavBar()->titleLabel();
    // Converting to a null view gives window coordinates, so the label and the buttons can be
    // compared even if their parents differ.
    const double titleY = title->convertRect(title->bounds(), nullptr).center().y();
    for (kit::Button* button : {centre->navClearButton(), centre->navDeleteButton()})
        EXPECT_NEAR(button->convertRect(button->bounds(), nullptr).center().y(), titleY, 1);
    broker.tapOn(centre->navClearButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.unread() == "0"; }));
    for (const BVSystemInfoModel& message : centre->list()) EXPECT_TRUE(message.isRead()) << message.recId.toStdString();

    // Delete all: the dialog, its confirmation, an empty list.
    broker.tapOn(centre->navDeleteButton());
    // The cast gives null when no alert is showing or it is of another type, so this also checks
    // which dialog the button brought up.
    auto* tip = qobject_cast<BVMessageTipView*>(BVAlertView::shared().showView());
    ASSERT_NE(tip, nullptr);
    // Gives the dialog time to come to rest before its button is tapped.
    broker.time.settle(200);
    broker.tapOn(tip->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return centre->list().isEmpty(); }));
    // The server still held 19 messages while the list showed 14, so a total of 0 means that
    // messages not yet loaded were deleted too.
    EXPECT_EQ(broker.serverTotal(), 0);
}

// Opens one announcement by its row, then marks the rest read from the bar. The row opened and the
// row after it are compared at both stages.
TEST(MessageScreens, TheAnnouncementsOpenByIdAndReadAllOnce) {
    MessageBroker broker;
    auto* notices = new BVNoticeViewController;
    broker.navigation->pushViewController(notices, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return notices->list().size() == 45; }));
    broker.window->layoutIfNeeded();
    // The third row, whose announcement has the id 3 that the route is expected to carry.
    kit::TableViewCell* row = notices->tableView()->cellForRow({0, 2});
    ASSERT_NE(row, nullptr);
    broker.tapOn(row);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !broker.opened.isEmpty(); }));
    EXPECT_EQ(broker.opened.first().toString(), "bv://account/notice/detail?a=3");
    EXPECT_EQ(notices->list().at(2).isRead, "1");
    // The next row is still unread, so the tap marked its own row and not the whole list. It also
    // leaves something for read all to change.
    EXPECT_NE(notices->list().at(3).isRead, "1");

    kit::Label* noticeTitle = notices->xNavBar()->titleLabel();
    EXPECT_NEAR(notices->rightButton()->convertRect(notices->rightButton()->bounds(), nullptr).center().y(),
                noticeTitle->convertRect(noticeTitle->bounds(), nullptr).center().y(), 1);
    broker.tapOn(notices->rightButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return notices->list().at(3).isRead == "1"; }));
    EXPECT_FALSE(notices->rightButton()->isUserInteractionEnabled());
    // The single request comes from the bar button. The row's tap changed the list without sending
    // one, as the caught route opened no detail page to report the reading.
    EXPECT_EQ(broker.server->requestCount("app.index/set_annou_read"), 1);
}

// Under the announcements, the list's footer note: in the text colour, 6 below the footer's top,
// the footer as high as the note wrapped at the screen's width less 36, 12 more and the home
// indicator's room.
TEST(MessageScreens, TheAnnouncementsEndWithTheirFooterNote) {
    MessageBroker broker;
    auto* notices = new BVNoticeViewController;
    broker.navigation->pushViewController(notices, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return notices->list().size() == 45; }));
    broker.window->layoutIfNeeded();
    auto* footer = qobject_cast<BVNoticeView*>(notices->tableView()->tableFooterView());
    ASSERT_NE(footer, nullptr);
    kit::Label* note = footer->titleLabel();
    EXPECT_EQ(note->text(), sys::localized(QStringLiteral("公告列表仅显示最近30条")));
    EXPECT_EQ(note->textColor(), GlobalPicker::themeTextPrimary().current());
    EXPECT_DOUBLE_EQ(note->frame().top(), scaledToWidth(6));
    // Worked out from the note's own text and font, so the expected height follows the number of
    // lines the note wraps to in the current language.
    const double expected = wrappedTextHeight(note->text(), note->font(), screenWidth() - scaledToWidth(36)) + scaledToWidth(12) + bottomSafeAreaInset();
    EXPECT_NEAR(footer->frame().height(), expected, 0.5);
    // Without an inset the height check would pass even if the footer left the home indicator's
    // room out, so the phone profile has to have one.
    EXPECT_GT(bottomSafeAreaInset(), 0);
}

// An announcement's page under its bar, and the same page as a row's long-press preview without
// one: each tells the server this device read it and shows the server's announcement; a preview
// dismissed unopened leaves the row and the server's record read.
TEST(MessageScreens, AnAnnouncementsPageAndItsPreviewReportItRead) {
    // Filled by the maker with one backend for each web view made. The pointers don't own the
    // backends.
    QList<kit::RecordingWebBackend*> pages;
    const kit::WebView::BackendMaker before = kit::WebView::setBackendMaker([&pages] {
        auto backend = std::make_unique<kit::RecordingWebBackend>();
        pages.append(backend.get());
        return backend;
    });
    {
        // The inner block destroys the broker, and its window with it, before the earlier maker is
        // put back and the list of pages goes away.
        MessageBroker broker;
        // The server keeps the read marks of announcements by device, so the book has to be asked
        // with the same id the app uses.
        const QString device = DeviceUUID::loadOrCreate();
        // Looks an announcement up in the server's list for this device. An id that isn't in the
        // list counts as unread. Ids and marks go through a variant, so numbers and text compare
        // alike.
        const auto readOnServer = [&](const QString& id) {
            for (const QJsonValue row : broker.server->messages().announcements(device, "en"))
                if (row["id"].toVariant().toString() == id) return row["is_read"].toVariant().toString() == "1";
            return false;
        };
        auto* page = new BVNoticeDetailViewController;
        page->id = QStringLiteral("3");
        broker.navigation->pushViewController(page, false);
        const QJsonObject announcement = broker.server->messages().announcement("3", "en").value_or(QJsonObject());
        const QString shownTitle = announcement["title"].toString().toHtmlEscaped();
        ASSERT_FALSE(shownTitle.isEmpty());
        // True when the newest page's latest HTML holds the text. The two emptiness checks guard
        // last(), as this is polled before any page exists.
        const auto shows = [&](const QString& text) { return !pages.isEmpty() && !pages.last()->htmls.isEmpty() && pages.last()->htmls.last().contains(text); };
        // Waits for both together, because the page's text and the report of its reading are
        // separate requests and either may be answered first.
        ASSERT_TRUE(bvtest::waitUntil([&] { return shows(shownTitle) && broker.server->requestCount("app.index/set_annou_read") == 1; }));
        broker.window->layoutIfNeeded();
        EXPECT_EQ(broker.server->requestCount("app.index/set_annou_read"), 1);
        EXPECT_TRUE(readOnServer("3"));
        EXPECT_FALSE(page->xNavBar()->isHidden());
        EXPECT_EQ(page->xNavBar()->titleLabel()->text(), sys::localized("公告详情"));
        // The page starts where the bar ends; the preview further down, which has no bar, starts
        // at its own top instead.
        EXPECT_DOUBLE_EQ(page->webView()->frame().top(), navigationBarTotalHeight());
        broker.navigation->popViewController(false);

        auto* notices = new BVNoticeViewController;
        broker.navigation->pushViewController(notices, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return notices->list().size() == 45; }));
        broker.window->layoutIfNeeded();
        const QString previewed = notices->list().at(4).id;
        // Unread on the server beforehand, so the mark found at the end must come from the
        // preview.
        ASSERT_FALSE(readOnServer(previewed));
        kit::TableViewCell* row = notices->tableView()->cellForRow({0, 4});
        ASSERT_NE(row, nullptr);
        const QPointF pressed = row->convertRect(row->bounds(), nullptr).center();
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, pressed);
        // Held long enough to count as a long press instead of a tap. The release that follows
        // leaves the menu open.
        broker.time.settle(700);
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, pressed);
        kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(broker.window.get());
        ASSERT_NE(menu, nullptr);
        auto* preview = qobject_cast<BVNoticeMenuDetailViewController*>(menu->previewController());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->id, previewed);
        // The preview offers nothing to choose, unlike the message centre's, which has a delete
        // action.
        EXPECT_TRUE(menu->configuration().actions.empty());
        const QString previewTitle = broker.server->messages().announcement(previewed, "en").value_or(QJsonObject())["title"].toString().toHtmlEscaped();
        // Two reports in all: one from the page opened first and one from this preview.
        ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount("app.index/set_annou_read") == 2 && shows(previewTitle); }));
        broker.window->layoutIfNeeded();
        EXPECT_TRUE(preview->xNavBar()->isHidden());
        EXPECT_EQ(preview->webView()->frame(), preview->view()->bounds()) << "the page fills the preview";
        EXPECT_EQ(notices->list().at(4).isRead, "1");
        menu->dismiss();
        // Waits out the closing, so an opening that came with it would have been recorded by the
        // time it is checked.
        broker.time.settle(600);
        EXPECT_TRUE(broker.opened.isEmpty()) << "dismissed, the preview opens nothing";
        EXPECT_TRUE(readOnServer(previewed));
    }
    kit::WebView::setBackendMaker(before);
}

// Signed out, the centre brings up the sign-in (the unread count's quiet 401 does not take the
// page's request with it); once signed in, the held page is sent again and the messages show.
TEST(MessageScreens, SignedOutTheCentreBringsUpTheSignInAndLoadsAfterIt) {
    bvtest::SimulatorWindow sim;
    int signIns = 0;
    // Counts the calls for a sign-in instead of showing a screen, so the test decides when the
    // user is signed in.
    BVApiManager::setLoginPresenter([&signIns] { ++signIns; });
    auto* centre = new BVMessageViewController;
    sim.show(centre);
    // Both the request and the sign-in happen once: the page was asked for, refused, and led to a
    // single prompt.
    ASSERT_TRUE(bvtest::waitUntil([&] { return signIns == 1 && sim.server->requestCount("app.message/getlist") == 1; }));
    // Leaves time for a late answer to fill the list, which has to stay empty while signed out.
    sim.time.settle(300);
    EXPECT_TRUE(centre->list().isEmpty());

    sim.signIn();
    BVUserModel user;
    user.msgNums = QStringLiteral("9");
    BVAppStores::session().userModel().accept(user);
    // Posted last, once the token and the user are in place, because the held request goes out
    // again on this notification and must then pass as signed in.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    ASSERT_TRUE(bvtest::waitUntil([&] { return centre->list().size() == 15; }));
    // The refused request and its one repeat. A third would mean that the page also loaded itself
    // again beside the held request.
    EXPECT_EQ(sim.server->requestCount("app.message/getlist"), 2);
    // The presenter refers to the local counter, so it is taken out before the counter goes.
    BVApiManager::setLoginPresenter({});
    BVAppStores::session().userModel().accept(std::nullopt);
}

TEST(MessageScreens, NotificationSwitchesSendTheirOptionAndAFailurePutsTheSwitchBack) {
    MessageBroker broker;
    // The user can be dereferenced because the fixture has just put one in; the copy keeps its
    // other fields when the e-mail is added.
    BVUserModel user = *BVAppStores::session().userModel().value();
    // Set before the screen is made, so that its first load finds an e-mail bound.
    user.email = QStringLiteral("demo@brisvale.example");
    BVAppStores::session().userModel().accept(user);
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
    EXPECT_EQ(settings->list().at(0).options.at(1).value, "1");  // e-mail bound
    EXPECT_EQ(settings->list().at(4).name, sys::localized("价格提醒"));
    broker.window->layoutIfNeeded();

    // The push switch of the price alerts: on, sent by its option id, kept by the server.
    auto serverOption = [&](int option) {
        // Asks the server's book for one group, so it is the first in the answer. This makes no
        // request and leaves the request counts alone.
        const QJsonArray groups = broker.server->state().alertBook().notificationGroups(broker.userId, {"4"}, "en");
        return groups.at(0).toObject().value("options").toArray().at(option).toObject().value("value").toString();
    };
    // Fetched anew on each call, as the table may have replaced the row since. A row that isn't on
    // screen can give null, so tests scroll to it and check first.
    auto rowAt = [&](int section, int row) { return static_cast<BVNotificationSettingRow*>(settings->tableView()->cellForRow({section, row})); };
    settings->tableView()->scrollToRow({4, 0}, kit::ScrollPosition::Middle, false);
    // The scroll isn't animated, but the rows at the new position exist only after layout.
    broker.window->layoutIfNeeded();
    ASSERT_NE(rowAt(4, 0), nullptr);
    EXPECT_FALSE(rowAt(4, 0)->stateSwitch()->isOn());
    broker.tapOn(rowAt(4, 0)->stateSwitch());
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().at(4).options.at(0).value == "1"; }));
    EXPECT_EQ(serverOption(0), "1");

    // A refused change puts the switch back.
    ASSERT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow(); }));
    broker.time.settle(400);
    broker.server->faults().add("app.message/change_notification_setting", SimFault{1, 500});
    ASSERT_NE(rowAt(4, 1), nullptr);
    // On to begin with, so the tap asks for off and the refusal has to bring it back to on.
    EXPECT_TRUE(rowAt(4, 1)->stateSwitch()->isOn());
    broker.tapOn(rowAt(4, 1)->stateSwitch());
    // The accepted change and the refused one. Waiting for the second matters, because the switch
    // was on before the tap and the next check could otherwise pass too early.
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount("app.message/change_notification_setting") == 2; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return rowAt(4, 1) && rowAt(4, 1)->stateSwitch()->isOn(); }));
    // The server's record still says on, so screen and server agree after the refusal.
    EXPECT_EQ(serverOption(1), "1");
    // The locked categories' switches cannot be moved.
    settings->tableView()->scrollToRow({8, 0}, kit::ScrollPosition::Middle, false);
    broker.window->layoutIfNeeded();
    ASSERT_NE(rowAt(8, 0), nullptr);
    EXPECT_FALSE(rowAt(8, 0)->stateSwitch()->isUserInteractionEnabled());
}

// While a change is sent the blocking overlay takes a tap on another switch; once it is answered
// the other switch moves, and both changes stay, on the server and on screen.
TEST(MessageScreens, TwoSwitchesOneAfterTheOtherBothStay) {
    MessageBroker broker;
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
    auto rowAt = [&](int section, int row) { return static_cast<BVNotificationSettingRow*>(settings->tableView()->cellForRow({section, row})); };
    settings->tableView()->scrollToRow({4, 0}, kit::ScrollPosition::Middle, false);
    broker.window->layoutIfNeeded();
    ASSERT_NE(rowAt(4, 0), nullptr);
    ASSERT_NE(rowAt(4, 1), nullptr);
    // The starting states are read, not assumed, and each expectation below is their opposite. A
    // switch that starts off must end as "1", one that starts on as "0".
    const bool first = rowAt(4, 0)->stateSwitch()->isOn(), second = rowAt(4, 1)->stateSwitch()->isOn();
    broker.tapOn(rowAt(4, 0)->stateSwitch());
    // Follows at once, with no wait, so that the first change is still under way.
    broker.tapOn(rowAt(4, 1)->stateSwitch());
    ASSERT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow(); }));
    broker.time.settle(400);
    EXPECT_EQ(broker.server->requestCount("app.message/change_notification_setting"), 1) << "the overlay took the second tap";
    EXPECT_EQ(rowAt(4, 1)->stateSwitch()->isOn(), second);
    // The same switch again, now that the overlay is gone. This tap must get through and make the
    // second request.
    broker.tapOn(rowAt(4, 1)->stateSwitch());
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount("app.message/change_notification_setting") == 2; }));
    ASSERT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow(); }));
    broker.time.settle(400);
    const QJsonArray groups = broker.server->state().alertBook().notificationGroups(broker.userId, {"4"}, "en");
    const QJsonArray options = groups.at(0).toObject().value("options").toArray();
    // Read from the server after both changes, to show that the second one didn't write the first
    // switch's old value back.
    EXPECT_EQ(options.at(0).toObject().value("value").toString(), first ? "0" : "1");
    EXPECT_EQ(options.at(1).toObject().value("value").toString(), second ? "0" : "1");
    broker.window->layoutIfNeeded();
    EXPECT_EQ(rowAt(4, 0)->stateSwitch()->isOn(), !first);
    EXPECT_EQ(rowAt(4, 1)->stateSwitch()->isOn(), !second);
    // The controller's list has to agree too, since rows drawn from it later would otherwise show
    // the old states.
    EXPECT_EQ(settings->list().at(4).options.at(0).value, first ? "0" : "1");
    EXPECT_EQ(settings->list().at(4).options.at(1).value, second ? "0" : "1");
}

// The channel rows' buttons, by the state each shows: push off opens the app's page of the system
// settings and on does nothing; e-mail and SMS open their verified screen when bound and their
// binding otherwise, pushed on the screen's navigation.
TEST(MessageScreens, ChannelButtonsLeadToTheSettingsOrTheBindingScreens) {
    namespace S = BVScreenName;
    // The authorisation outlives the test, so it is kept here and put back at the end.
    const auto authorisation = sys::NotificationAuthorization::status();
    const QLatin1StringView screens[] = {S::emailVerified, S::bindEmailVerifyPassword, S::phoneVerified, S::bindMobileVerifyPassword};
    for (QLatin1StringView name : screens)
        BVRouteScreens::add(name, [name] {
            auto* screen = new kit::ViewController;
            screen->setObjectName(QString(name));
            return screen;
        });
    BVRouteScreens::setPresenter([](QObject* screen, QObject* context, BVRoutePresentation presentation) {
        auto* navigation = qobject_cast<kit::NavigationController*>(context);
        auto* pushed = qobject_cast<kit::ViewController*>(screen);
        // Refuses anything but a push onto a navigation controller, so a row that presented its
        // screen another way would leave the settings on top and fail.
        if (!navigation || !pushed || presentation != BVRoutePresentation::push) return false;
        navigation->pushViewController(pushed, false);
        return true;
    });
    QList<QUrl> settingsOpened;
    // Records the URL and reports success, so nothing outside the test is opened.
    kit::Application::shared().setSettingsOpener([&](const QUrl& url) {
        settingsOpened << url;
        return true;
    });
    // Bound, push is on: no settings page opens and e-mail leads to its verified screen. Not
    // bound, the settings open once and e-mail leads to its binding screen. SMS follows e-mail.
    const struct {
        const char* what;
        bool bound;  // e-mail and phone bound, push authorised
        QLatin1StringView email, sms;
    } cases[] = {{"bound", true, S::emailVerified, S::phoneVerified}, {"not bound", false, S::bindEmailVerifyPassword, S::bindMobileVerifyPassword}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new broker for each case, so the second case starts without the first one's user or
        // screens.
        MessageBroker broker;
        BVUserModel user = *BVAppStores::session().userModel().value();
        user.email = c.bound ? QStringLiteral("demo@brisvale.example") : QString();
        user.mobile = c.bound ? QStringLiteral("7700900123") : QString();
        BVAppStores::session().userModel().accept(user);
        sys::NotificationAuthorization::setStatus(c.bound ? sys::NotificationAuthorization::Status::authorized
                                                          : sys::NotificationAuthorization::Status::denied);
        auto* settings = new BVNotificationSettingViewController;
        broker.navigation->pushViewController(settings, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
        broker.time.settle(300);
        // Presses and releases by hand, so the button's look can be checked while it is held. A
        // failed ASSERT in here leaves the lambda only, not the test.
        const auto tapChannel = [&](int row) {
            broker.window->layoutIfNeeded();
            auto* cell = static_cast<BVNotificationSettingRow*>(settings->tableView()->cellForRow({0, row}));
            ASSERT_NE(cell, nullptr);
            // The selected state is what marks a channel as on or bound, and all three rows must
            // show the case's state.
            ASSERT_EQ(cell->bindButton()->isSelected(), c.bound) << row;
            // Pressed, the accent shows at one half under a white title.
            kit::Button* button = cell->bindButton();
            const QPointF centre = button->convertRect(button->bounds(), nullptr).center();
            bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, centre);
            QColor pressed = GlobalPicker::themeBlueColor();
            pressed.setAlphaF(0.5);
            EXPECT_EQ(button->backgroundColor(), pressed) << row;
            // The accent is dimmed through its own colour. If the whole button were faded, the
            // title would fade with it.
            EXPECT_EQ(button->titleLabel()->alpha(), 1.0) << row;
            EXPECT_EQ(button->titleLabel()->textColor(), GlobalPicker::textOnAccent()) << row;
            bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, centre);
            broker.time.settle(300);
        };
        // The recorder is shared by both cases, so what the earlier one opened must not count
        // here.
        settingsOpened.clear();
        tapChannel(0);
        EXPECT_EQ(settingsOpened.size(), c.bound ? 0 : 1);
        // Whatever its state, the push row pushes no screen.
        EXPECT_EQ(broker.navigation->topViewController(), settings);
        for (const auto& [row, expected] : {std::pair{1, c.email}, std::pair{2, c.sms}}) {
            tapChannel(row);
            ASSERT_NE(broker.navigation->topViewController(), settings) << row;
            EXPECT_EQ(broker.navigation->topViewController()->objectName(), QString(expected)) << row;
            // Back to the settings, so that the next row can be tapped and a leftover screen isn't
            // taken for its result.
            broker.navigation->popViewController(false);
            broker.time.settle(300);
        }
    }
    sys::NotificationAuthorization::setStatus(authorisation);
    // The opener refers to the local list of URLs, so it is cleared before that list goes.
    kit::Application::shared().setSettingsOpener({});
    BVRouteScreens::setPresenter({});
    for (QLatin1StringView name : screens) BVRouteScreens::add(name, {});
}

// A first load that fails shows the error view over the list; a tap where its retry stands loads the
// sections and hides it.
TEST(MessageScreens, AFailedSettingsLoadCoversTheListAndItsRetryTakesTheTap) {
    MessageBroker broker;
    // In place before the screen is made, so the first load meets it. A hundred failures outlast
    // the session's own repeats.
    broker.server->faults().add("app.message/notification_setting", SimFault{100, 503});
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !settings->errorView()->isHidden(); }));
    // No sections were loaded, so the error view stands over an empty list.
    EXPECT_TRUE(settings->list().isEmpty());
    // Kept for the failure message alone, to show whether the tap led to another request.
    const int asked = broker.server->requestCount("app.message/notification_setting");
    broker.server->faults().reset();
    // The tap goes to a point in the window, not to the button itself, so it also shows that
    // nothing lies over the button.
    broker.tapOn(settings->errorView()->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }))
        << "asked " << broker.server->requestCount("app.message/notification_setting") << " times, " << asked << " before the tap";
    EXPECT_TRUE(settings->errorView()->isHidden());
}

// A pull on the settings asks for them again without the loading cover; the header stops on the
// answer, and on a failure, which keeps the rows and shows the error view.
TEST(MessageScreens, APullReloadsTheSettingsAndTheHeaderStopsOnTheAnswerOrAFailure) {
    MessageBroker broker;
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
    broker.time.settle(300);
    broker.window->layoutIfNeeded();
    ASSERT_TRUE(settings->refreshHeader());
    kit::TableView* table = settings->tableView();
    // The failing pull comes second because its fault stays in place until the test ends.
    const struct { const char* what; bool fails; } pulls[] = {{"answered", false}, {"failed", true}};
    for (const auto& pull : pulls) {
        SCOPED_TRACE(pull.what);
        if (pull.fails) broker.server->faults().add("app.message/notification_setting", SimFault{100, 503});
        const int asked = broker.server->requestCount("app.message/notification_setting");
        // Stays true once set. The cover is looked for at each step of the pull and each pass of
        // the wait, so one that shows briefly isn't missed.
        bool covered = false;
        bvtest::pullDown(broker.window.get(), table->convertRect(table->bounds(), nullptr), [&](int ms) {
            broker.time.settle(ms);
            covered = covered || settings->view()->viewWithTag(BVLoading::coverTag);
        });
        ASSERT_TRUE(bvtest::waitUntil([&] {
            covered = covered || settings->view()->viewWithTag(BVLoading::coverTag);
            // The request has to have been counted as well: before the pull takes effect the
            // header isn't refreshing either, and the wait would end at once.
            return broker.server->requestCount("app.message/notification_setting") > asked && !settings->refreshHeader()->isRefreshing();
        }));
        // A refused request is tried again by the session, so only an answered pull counts one.
        if (!pull.fails) {
            EXPECT_EQ(broker.server->requestCount("app.message/notification_setting"), asked + 1);
        }
        EXPECT_FALSE(covered) << "a pull shows no loading cover";
        EXPECT_EQ(settings->list().size(), 9) << "the rows stay";
        // The table is asked as well as the controller, since its sections could be gone while the
        // list still has them.
        EXPECT_EQ(table->numberOfSections(), 9);
        EXPECT_EQ(settings->errorView()->isHidden(), !pull.fails);
    }
}

// The section headers scroll with their rows: while the list is dragged up step by step, no header
// stays over the top of the list on the rows of its section.
TEST(MessageScreens, NotificationSettingsHeadersScrollWithTheirRows) {
    MessageBroker broker;
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
    broker.time.settle(300);
    kit::TableView* table = settings->tableView();
    const auto rectOf = [](kit::View* view) { return view->convertRect(view->bounds(), nullptr); };
    // Twelve drags of 40 each, with the positions checked after every one, so a header that sticks
    // partway through a section is caught.
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        const QRectF list = rectOf(table);
        // Each drag starts 60 above the list's lower edge and ends 100 above it, eight moves of 5.
        const double x = list.center().x(), from = list.bottom() - 60;
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, {x, from});
        for (int i = 1; i <= 8; ++i) {
            broker.time.settle(16);
            bvtest::mouse(broker.window.get(), QEvent::MouseMove, {x, from - 5.0 * i});
        }
        // Holds still before letting go, so that the list stops near where it was dragged instead
        // of gliding on.
        broker.time.settle(300);
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, {x, from - 40});
        broker.time.settle(600);
        broker.window->layoutIfNeeded();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            kit::View* header = table->headerView(section);
            if (!header || header->isHidden()) continue;
            for (int row = 0; row < table->numberOfRows(section); ++row) {
                auto* cell = static_cast<BVNotificationSettingRow*>(table->cellForRow({section, row}));
                // Rows outside the visible part may have no cell, and there is nothing to compare
                // for them.
                if (!cell) continue;
                // Both are cut to the visible part of the list, so a header or card scrolled out
                // of it comes out empty and is skipped.
                const QRectF card = rectOf(cell->card()).intersected(list), over = rectOf(header).intersected(list);
                if (card.isEmpty() || over.isEmpty()) continue;
                // A header must end where its section's cards begin or higher; one held at the top
                // of the list would reach down over them. Half a point allows for rounding.
                EXPECT_LE(over.bottom(), card.top() + 0.5) << "the header of section " << section << " lies over row " << row;
            }
        }
    }
    // The drags add up to 480 at most. Without this check the test would also pass on a list that
    // had not moved.
    EXPECT_GT(table->contentOffset().y(), 300) << "the list was dragged";
}

// Each section's rows are one card inset from the screen's edges (16 leading, 12 trailing), with
// the title and the switch or button inside it, in both directions; the last card keeps a gap of
// 16 above the list's end.
TEST(MessageScreens, NotificationSettingsCardsStandInsetFromTheEdges) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        MessageBroker broker;
        broker.window->setLanguage(QLatin1String(language));
        auto* settings = new BVNotificationSettingViewController;
        broker.navigation->pushViewController(settings, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
        broker.window->layoutIfNeeded();
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        const double width = broker.window->bounds().width();
        // One row of each kind: a channel with a button in section 0 and a category with a switch
        // in section 1.
        for (const kit::IndexPath path : {kit::IndexPath{0, 0}, kit::IndexPath{1, 1}}) {
            auto* row = static_cast<BVNotificationSettingRow*>(settings->tableView()->cellForRow(path));
            ASSERT_NE(row, nullptr) << path.section;
            const QRectF card = row->card()->convertRect(row->card()->bounds(), nullptr);
            // The 28 is the two insets together, 16 leading and 12 trailing.
            EXPECT_NEAR(card.width(), width - scaledToWidth(28), 0.5) << path.section;
            // The leading edge is the right one in Arabic, so the distance is measured from the
            // window's right there and from its left in English.
            EXPECT_NEAR(rtl ? width - card.right() : card.left(), scaledToWidth(16), 0.5) << path.section;
            // The cast gives both branches of the choice a common type, as the button and the
            // switch are different classes.
            kit::View* control = path.section == 0 ? static_cast<kit::View*>(row->bindButton()) : row->stateSwitch();
            const QRectF inside = control->convertRect(control->bounds(), nullptr);
            EXPECT_NEAR(rtl ? inside.left() - card.left() : card.right() - inside.right(), scaledToWidth(14), 0.5) << path.section;
            const QRectF title = row->titleLabel()->convertRect(row->titleLabel()->bounds(), nullptr);
            EXPECT_NEAR(rtl ? card.right() - title.right() : title.left() - card.left(), scaledToWidth(14), 0.5) << path.section;
        }
        // Section 8 is the last of the nine and has the gap as its footer; section 0 has none.
        EXPECT_EQ(settings->heightForFooter(settings->tableView(), 8), scaledToWidth(16));
        EXPECT_EQ(settings->heightForFooter(settings->tableView(), 0), 0.0);
    }
}

// Push allowed in the system's settings while the app was away: on becoming active again the push
// row shows it, without asking the server for the sections again.
TEST(MessageScreens, BecomingActiveBringsThePushRowUpToTheSystemSetting) {
    const auto authorisation = sys::NotificationAuthorization::status();
    // Set before the screen is made, so its first load shows push as off.
    sys::NotificationAuthorization::setStatus(sys::NotificationAuthorization::Status::denied);
    MessageBroker broker;
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
    broker.window->layoutIfNeeded();
    // Lays out and fetches the button again on each call, because the row may be rebuilt when the
    // setting changes. Null when the row has no cell.
    const auto pushButton = [&] {
        broker.window->layoutIfNeeded();
        auto* row = static_cast<BVNotificationSettingRow*>(settings->tableView()->cellForRow({0, 0}));
        return row ? row->bindButton() : nullptr;
    };
    ASSERT_NE(pushButton(), nullptr);
    EXPECT_EQ(pushButton()->title(), sys::localized("去开启"));
    const int asked = broker.server->requestCount("app.message/notification_setting");
    // The status changes before the notification goes out, since the notification is what makes
    // the screen look at it again.
    sys::NotificationAuthorization::setStatus(sys::NotificationAuthorization::Status::authorized);
    sys::NotificationCenter::defaultCenter().post(kit::Application::didBecomeActiveNotification);
    ASSERT_TRUE(bvtest::waitUntil([&] { return pushButton() && pushButton()->isSelected(); }));
    EXPECT_EQ(pushButton()->title(), sys::localized("已开启"));
    // The count from before the change still holds, so the row was updated from the system's
    // status alone.
    EXPECT_EQ(broker.server->requestCount("app.message/notification_setting"), asked);
    sys::NotificationAuthorization::setStatus(authorisation);
}

// Turned sideways, the cards take the new width less 28 and the headers their new heights: the
// smart volatility description, two lines upright, fits one line.
TEST(MessageScreens, TurningTheScreenSizesTheCardsAndHeadersAgain) {
    MessageBroker broker;
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
    kit::TableView* table = settings->tableView();
    // Brings a section to the middle and lays out, so that its header and first row exist when
    // they are asked for. It is needed again after the turn, which moves everything.
    const auto shown = [&](int section) {
        table->scrollToRow({section, 0}, kit::ScrollPosition::Middle, false);
        broker.window->layoutIfNeeded();
    };
    shown(3);
    ASSERT_NE(table->headerView(3), nullptr);
    const double upright = table->headerView(3)->frame().height();
    // Landscape has to be allowed before the turn is asked for.
    broker.window->setAllowsLandscape(true);
    broker.window->setOrientation(kit::Orientation::Landscape);
    broker.time.settle(500);
    shown(3);
    const double width = broker.window->bounds().width();
    // Shows that the window did turn; at the upright width the comparisons below would say
    // nothing.
    ASSERT_GT(width, 700);
    kit::View* header = table->headerView(3);
    ASSERT_NE(header, nullptr);
    EXPECT_NEAR(header->frame().width(), width, 0.5);
    EXPECT_LT(header->frame().height(), upright - 10) << "the description takes one line";
    // The height on screen has to match what the controller gives now, so the table isn't still
    // using a height from before the turn.
    EXPECT_NEAR(header->frame().height(), *settings->heightForHeader(table, 3), 0.5);
    auto* row = static_cast<BVNotificationSettingRow*>(table->cellForRow({3, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->card()->frame().width(), width - scaledToWidth(28), 0.5);
}

// A category's switch is drawn at four fifths of its size about its centre, in its place 14 from
// the card's trailing edge.
TEST(MessageScreens, CategorySwitchesAreDrawnAtFourFifthsOfTheirSize) {
    MessageBroker broker;
    auto* settings = new BVNotificationSettingViewController;
    broker.navigation->pushViewController(settings, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return settings->list().size() == 9; }));
    broker.window->layoutIfNeeded();
    auto* row = static_cast<BVNotificationSettingRow*>(settings->tableView()->cellForRow({1, 1}));
    ASSERT_NE(row, nullptr);
    // The measurement looks for the accent colour, so the switch has to be on.
    ASSERT_TRUE(row->stateSwitch()->isOn());
    // Drawn at two pixels to the point, hence the halving below.
    const QImage drawn = kit::renderView(row->card(), 2);
    const QColor accent = GlobalPicker::themeBlueColor();
    QRect box;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            // Adds up the differences of the three channels and takes the pixel when they stay
            // under 12: three channels off by 3 each make 9 and count. The box grows to enclose
            // each pixel taken.
            if (std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green()) + std::abs(c.blue() - accent.blue()) < 12) box |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(box.isEmpty());
    const QRectF frame = row->stateSwitch()->frame();
    // The width of the switch's frame is the full size, so the drawn part has to measure four
    // fifths of it.
    EXPECT_NEAR(box.width() / 2.0, 0.8 * frame.width(), 1);
    EXPECT_NEAR(box.height() / 2.0, 0.8 * frame.height(), 1);
    // QRect's right() is the last pixel inside, so 1 is added to get the edge. With left 100 and
    // right 179 the sum is 280; halved it is the centre in pixels, 140, and halved again it is 70
    // points.
    EXPECT_NEAR((box.left() + box.right() + 1) / 4.0, frame.center().x(), 1) << "scaled about its centre";
}

// The rows' arrows point to the trailing side: right in English, left (mirrored) in Arabic, where
// they also stand on the left.
TEST(MessageScreens, RowArrowsPointToTheTrailingSideInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        // The cells stand alone in a bare window, so no simulator or sign-in is needed.
        kit::Window window(kit::DeviceProfile::phone());
        window.setLanguage(QLatin1String(language));
        auto* screen = new kit::ViewController;
        window.setRootViewController(screen);
        auto* message = new BVMessageTableViewCell;
        auto* notice = new BVNoticeCell;
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        for (kit::TableViewCell* cell : std::initializer_list<kit::TableViewCell*>{message, notice}) {
            screen->view()->addSubview(cell);
            // A width of 347 at 14 leaves 14 on the other side of a 375 wide screen. The cell is
            // centred, so the screen's middle also divides the cell into its halves.
            cell->setFrame({14, 100, 347, 70});
        }
        window.layoutIfNeeded();
        for (kit::ImageView* arrow : {message->arrowImg(), notice->arrowImg()}) {
            const QImage drawn = kit::renderView(arrow, 4);
            // The chevron's tip: the inked pixels of the middle row lie on the side it points to.
            double sum = 0;
            int inked = 0;
            // The middle row of pixels crosses the chevron at its tip, the one place where the ink
            // lies clearly to one side.
            const int y = drawn.height() / 2;
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y).alpha() > 100) {
                    sum += x;
                    ++inked;
                }
            // Guards the division, and fails if the arrow drew nothing at all.
            ASSERT_GT(inked, 0);
            // Compares the average position of the ink with the middle. In a picture 40 wide, ink
            // from 28 to 31 averages 29.5, more than 20, so the arrow points right.
            EXPECT_EQ(sum / inked > drawn.width() / 2.0, !rtl) << "points " << (rtl ? "left" : "right");
            const QRectF at = arrow->convertRect(arrow->bounds(), nullptr);
            EXPECT_EQ(at.center().x() < 375 / 2.0, rtl);
        }
    }
}

// A row swiped open shows a bin on the system red, no title, and stands out as a round card in the
// swiped colour; once closed it is square on the card colour again.
TEST(MessageScreens, ASwipedRowStandsOutRoundUntilItCloses) {
    MessageBroker broker;
    auto* centre = new BVMessageViewController;
    broker.navigation->pushViewController(centre, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return centre->list().size() == 15; }));
    broker.window->layoutIfNeeded();
    const std::vector<kit::ContextualAction> actions = centre->trailingSwipeActions(centre->tableView(), {0, 1});
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(actions.front().title.isEmpty());
    EXPECT_FALSE(actions.front().image.isNull());
    EXPECT_EQ(actions.front().backgroundColor, GlobalPicker::badgeRed());

    kit::TableViewCell* row = centre->tableView()->cellForRow({0, 1});
    ASSERT_NE(row, nullptr);
    const QRectF at = row->convertRect(row->bounds(), nullptr);
    // Moves in eight steps, 16 ms apart, so it is taken as a drag: -160 makes 20 to the left each
    // time. The long wait at the end lets the row finish opening.
    const auto drag = [&](double fromX, double dx) {
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, {fromX, at.center().y()});
        for (int i = 1; i <= 8; ++i) {
            broker.time.settle(16);
            bvtest::mouse(broker.window.get(), QEvent::MouseMove, {fromX + dx * i / 8, at.center().y()});
        }
        broker.time.settle(16);
        bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, {fromX + dx, at.center().y()});
        broker.time.settle(800);
    };
    // Starts 40 inside the row's right edge, so the whole movement stays on the row.
    drag(at.right() - 40, -160);
    EXPECT_EQ(row->contentView()->backgroundColor(), GlobalPicker::themeMessageRowSwiped().current());
    EXPECT_EQ(row->contentView()->cornerRadius(), 20);
    // All four corners are rounded, not just those on one side.
    EXPECT_EQ(row->contentView()->maskedCorners(), unsigned(kit::AllCorners));
    // A tap elsewhere closes it.
    bvtest::tap(broker.window.get(), {at.center().x(), at.bottom() + 200});
    broker.time.settle(800);
    EXPECT_EQ(row->contentView()->backgroundColor(), GlobalPicker::themeBackgroundElevated().current());
    EXPECT_EQ(row->contentView()->cornerRadius(), 0);
    // Opening and closing the swipe removed nothing; the delete needs its own tap.
    EXPECT_EQ(centre->list().size(), 15);
}

// The preview loads the real detail and counts as reading the message. The commit then goes
// through the same route as a tap on the row.
TEST(MessageScreens, ALongPressPreviewsTheMessageWhoseCommitOpensItAndLowersTheCountOnce) {
    MessageBroker broker;
    auto* centre = new BVMessageViewController;
    broker.navigation->pushViewController(centre, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return centre->list().size() == 15; }));
    EXPECT_EQ(broker.unread(), "5");
    broker.window->layoutIfNeeded();
    // Kept from the list before the press, to compare with both the preview's id and the route's.
    const QString first = centre->list().first().recId;
    kit::TableViewCell* row = centre->tableView()->cellForRow({0, 0});
    ASSERT_NE(row, nullptr);
    const QPointF pressed = row->convertRect(row->bounds(), nullptr).center();
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, pressed);
    // Held past the time of a tap, so that the release leaves the menu open instead of opening the
    // row.
    broker.time.settle(700);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, pressed);
    kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(broker.window.get());
    ASSERT_NE(menu, nullptr);
    // Its one action, "删除", carries the bin beside its title.
    ASSERT_NE(menu->actionImageView(0), nullptr);
    EXPECT_EQ(menu->actionImageView(0)->image().name(), "trash");
    // The name alone would match for a picture that could not be found, so this checks that a real
    // one was loaded.
    EXPECT_FALSE(menu->actionImageView(0)->image().isPlaceholder());
    auto* preview = qobject_cast<BVMessageDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->id, first);
    // The preview asks for the details by itself, before anything is committed.
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount("app.message/getMessageDetails") == 1; }));
    // The preview's answer lowers the count.
    EXPECT_TRUE(bvtest::waitUntil([&] { return broker.unread() == "4"; })) << broker.unread().toStdString();

    // A tap on the preview commits it, which shows as the detail route being asked for with the
    // same recId.
    bvtest::tapOn(broker.window.get(), menu->previewView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !broker.opened.isEmpty(); }));
    EXPECT_EQ(QUrlQuery(broker.opened.first()).queryItemValue("a"), first);
    // Leaves time for the commit to lower the count a second time, if it did, before the final
    // check.
    broker.time.settle(200);
    EXPECT_EQ(broker.unread(), "4"); // the preview and the commit lower it once
}
