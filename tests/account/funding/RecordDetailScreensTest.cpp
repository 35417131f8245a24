// The withdrawal and other funds record details opened by their routes against the simulated
// broker, the demo user signed in, in a window: the order's rows, a failure's reason, and the
// error view for an order the server does not know. Then pictures of the three record pages and
// a detail in several looks, to be looked at (not compared).
#include "account/funds/BVFundsScreens.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/records/detail/BVDepositRecordDetailViewController.h"
#include "account/records/detail/BVDepositRecordOtherDetailViewController.h"
#include "account/records/detail/BVDepositRecordDetailCopyCell.h"
#include "account/records/detail/BVDepositRecordDetailFailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailTypeCell.h"
#include "account/records/detail/BVDepositRecordDetailVoucherCell.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/BVRecordScreens.h"
#include "account/records/detail/BVWithdrawalRecordDetailViewController.h"
#include "account/transactions/BVTransactionScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/books/SimDepositBook.h"
#include "simulator/books/SimFundsLedger.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/books/SimWithdrawBook.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "base/model/BVBaseRefresh.h"
#include "foundation/palette/StateColors.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The fixture that the tests of this file open their screens with: a simulated broker with its
// window, the demo user signed in, the account screens registered and a presenter that pushes on
// the window's navigation stack. A test looks up a record in the broker's own books, opens its
// screen by id and compares what the rows show with the book. Each test makes its own and drops it
// at the end of its scope.
struct DetailBroker : bvtest::SimulatorWindow {

    explicit DetailBroker(const kit::DeviceProfile& profile = kit::DeviceProfile::phone(), const QString& language = QStringLiteral("en"))
        : SimulatorWindow(profile, language) {
        signIn();
        BVFundsScreens::registerScreens();
        BVRecordScreens::registerScreens();
        BVTransactionScreens::registerScreens();
        // The presenter is called with the navigation controller that open() hands over as
        // context. When either object is of another kind it pushes nothing and returns false.
        BVRouteScreens::setPresenter([](QObject* screen, QObject* context, BVRoutePresentation) {
            auto* nav = qobject_cast<kit::NavigationController*>(context);
            auto* controller = qobject_cast<kit::ViewController*>(screen);
            if (!nav || !controller) return false;
            // Pushed without animation, so the new screen is already the top one when open() asks
            // for it on its next lines.
            nav->pushViewController(controller, false);
            return true;
        });
        show();
    }
    ~DetailBroker() {
        // The presenter was set through a static call and would outlive this window, so it is
        // taken back here.
        BVRouteScreens::reset();
    }
    // Shows a screen by its route name and returns it as `Screen`, or null when the top controller
    // is of another type. The order's answer need not be in yet, so callers wait for the rows or
    // the error view before they read them.
    template <typename Screen>
    Screen* open(QLatin1StringView screen, const QString& id) {
        EXPECT_TRUE(BVRouteScreens::show(screen, {{QStringLiteral("id"), id}}, navigation, BVRoutePresentation::push));
        window->layoutIfNeeded();
        return qobject_cast<Screen*>(navigation->topViewController());
    }
    void picture(const QString& name) {
        // Time passes before the layout, so the picture shows the screen at rest. It is drawn at
        // scale 2 and written as records-<name>.png; only the saving is checked, not what the
        // picture shows.
        time.settle(600);
        window->layoutIfNeeded();
        const QString dir = bvtest::shotsFolder();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), dir + QStringLiteral("/records-") + name + QStringLiteral(".png")));
    }
};

// The value of every row on screen, "<none>" for a row without one.
template <typename Screen>
QStringList shownValues(Screen* screen) {
    // One entry is added for each item of the list, also for a row that is not there, so an index
    // in the result is the row's own item number. The tests rely on this when they read values[5]
    // or values[7].
    QStringList values;
    for (int item = 0; item < screen->list().size(); ++item) {
        auto* row = screen->template cell<BVRecordDetailRowCell>(item);
        values << (row && row->valueLabel() ? row->valueLabel()->text() : QStringLiteral("<none>"));
    }
    return values;
}

// The order number of the card's copy row, "" before it shows.
template <typename Screen>
QString shownOrderNumber(Screen* screen) {
    // Item 1 is the order number's row in the deposit, withdrawal and other funds cards alike. The
    // empty text before it shows is what the waits below poll on.
    auto* row = screen->template cell<BVDepositRecordDetailCopyCell>(1);
    return row ? row->valueLabel()->text() : QString();
}

// Only the last row ends the card.
template <typename Screen>
void expectOneCard(Screen* screen) {
    const int count = int(screen->list().size());
    // Each row has to exist for its end to be read, so the whole card must be on screen. With 8
    // rows, items 0 to 6 must answer false and item 7 true. A missing row leaves only this helper,
    // and the calling test runs on.
    for (int item = 0; item < count; ++item) {
        auto* row = screen->template cell<BVRecordDetailRowCell>(item);
        ASSERT_NE(row, nullptr) << item;
        EXPECT_EQ(row->endsCard(), item == count - 1) << item;
    }
}

} // namespace

TEST(RecordDetailScreens, TheWithdrawalRouteShowsTheOrderItsFailureAndAnUnknownOneTheErrorView) {
    DetailBroker broker;
    const QList<SimWithdrawBook::Order> orders = broker.server->withdrawals().orders(QStringLiteral("10086"));
    struct Case {
        QString state;
        bool paid;
        bool reason;
    };
    // One order of each settled state: "1" is paid out, "2" failed and carries a reason, "-1" is
    // cancelled. The flags say which rows must be filled for that state.
    for (const Case& c : {Case{"1", true, false}, Case{"2", false, true}, Case{"-1", false, false}}) {
        SCOPED_TRACE(c.state.toStdString());
        const auto order = std::ranges::find_if(orders, [&](const SimWithdrawBook::Order& o) { return o.state == c.state; });
        // The iterator is dereferenced from here on, so a book without an order in this state has
        // to stop the test first.
        ASSERT_NE(order, orders.end());
        auto* detail = broker.open<BVWithdrawalRecordDetailViewController>(BVScreenName::withdrawalRecordDetail, order->id);
        ASSERT_NE(detail, nullptr);
        // Earlier passes left screens of the same type on the stack. If a push had not happened,
        // open() would return the previous order's screen, and the id tells the two apart.
        EXPECT_EQ(detail->id, order->id);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !shownOrderNumber(detail).isEmpty(); }));
        EXPECT_EQ(shownOrderNumber(detail), order->ordersn);
        const QStringList values = shownValues(detail);
        ASSERT_EQ(values.size(), 8);
        EXPECT_TRUE(values[0].startsWith("$"));
        // The payout in the cents of its currency, not six places.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\$[0-9,]+\\.[0-9]{2}$")).match(values[0]).hasMatch()) << qPrintable(values[0]);
        if (c.state != "-1") {
            EXPECT_NE(values[4], "--");  // paid out or refused: when
        }
        // Both sides are conditions, so this checks each way: for state "1" the two rows must hold
        // something other than "--", for "2" and "-1" they must be exactly "--".
        EXPECT_EQ(values[5] != "--", c.paid);  // received and balance only once paid out
        EXPECT_EQ(values[6] != "--", c.paid);
        EXPECT_EQ(values[7], sys::localized(c.paid ? QStringLiteral("成功") : c.state == "2" ? QStringLiteral("失败") : QStringLiteral("已取消")));
        expectOneCard(detail);
        // The wallet type's logo, which the broker serves, stands before the wallet.
        auto* type = detail->cell<BVDepositRecordDetailTypeCell>(2);
        ASSERT_NE(type, nullptr);
        // Only the path is compared, so the host and port the simulator is reached by do not
        // matter.
        EXPECT_TRUE(type->showImageView()->imageUrl().path().startsWith(QStringLiteral("/pmsync/static/payways/")))
            << qPrintable(type->showImageView()->imageUrl().toString());
        // A failure's reason stands under the state, in the same row.
        auto* failure = detail->cell<BVDepositRecordDetailFailStateCell>(7);
        // The lookup is by type: it gives null when row 7 is the plain state row, which is what
        // the paid and cancelled orders must have there.
        EXPECT_EQ(failure != nullptr, c.reason);
        if (failure) {
            EXPECT_EQ(failure->remarkLabel()->text(), sys::localized(QStringLiteral("失败原因")) + ": " + order->remark);
            // Row 6 is a plain one-caption row and serves as the measure; the reason has to make
            // the last row higher than that.
            EXPECT_GT(failure->frame().height(), detail->cell<BVRecordDetailRowCell>(6)->frame().height());
        }
        if (c.paid) broker.picture(QStringLiteral("withdrawal-detail-phone-dark"));
    }
    auto* unknown = broker.open<BVWithdrawalRecordDetailViewController>(BVScreenName::withdrawalRecordDetail, QStringLiteral("no-such-order"));
    ASSERT_NE(unknown, nullptr);
    // The route itself opens for an id that does not exist; it is the request that fails, so the
    // error view comes only after a wait.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !unknown->errorView()->isHidden(); }));
    EXPECT_TRUE(unknown->list().isEmpty());
    // The model's list and the collection view are checked apart, so that no empty rows stand
    // under the error view.
    EXPECT_EQ(unknown->collectionView()->numberOfItems(0), 0);
}

TEST(RecordDetailScreens, TheOtherFundsRouteShowsTheBonusOrTransferAndAnUnknownOneTheErrorView) {
    DetailBroker broker;
    // Mark "5" is a bonus and "6" a commission transfer; they differ in the text and picture of
    // row 2 and share the rest of the card.
    for (const QString& mark : {QStringLiteral("5"), QStringLiteral("6")}) {
        SCOPED_TRACE(mark.toStdString());
        const QList<SimFundsLedger::Entry> entries = broker.server->book().ledger().entries(QStringLiteral("10086"), QStringLiteral("0"));
        const auto entry = std::ranges::find_if(entries, [&](const SimFundsLedger::Entry& e) { return e.mark == mark; });
        ASSERT_NE(entry, entries.end());
        auto* detail = broker.open<BVDepositRecordOtherDetailViewController>(BVScreenName::depositRecordOtherDetail, entry->id);
        ASSERT_NE(detail, nullptr);
        // The list is tested first because first() must not be called on an empty one.
        ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->list().isEmpty() && !shownValues(detail).first().isEmpty(); }));
        const QStringList values = shownValues(detail);
        ASSERT_EQ(values.size(), 6);
        // Without this the next check would also pass with both texts empty.
        EXPECT_FALSE(entry->ordersn.isEmpty());
        EXPECT_EQ(values[1], entry->ordersn);
        // The ledger keeps a number while the row shows text, so the expected text is built in two
        // steps: 12.5 becomes "12.50", which is then formatted with 2 places and given its sign.
        EXPECT_EQ(values[0], "$" + formattedDecimal(QString::number(entry->amount, 'f', 2), 2));
        EXPECT_EQ(values[2], mark == "5" ? entry->description : sys::localized(QStringLiteral("佣金划转")));
        EXPECT_EQ(detail->cell<BVDepositRecordDetailTypeCell>(2)->showImageView()->image().name(),
                  mark == "5" ? QStringLiteral("deposit_activity") : QStringLiteral("deposit_commission"));
        EXPECT_EQ(values[5], sys::localized(QStringLiteral("成功")));
        expectOneCard(detail);
        broker.picture(QStringLiteral("other-detail-%1-phone-dark").arg(mark == "5" ? "bonus" : "transfer"));
    }
    auto* unknown = broker.open<BVDepositRecordOtherDetailViewController>(BVScreenName::depositRecordOtherDetail, QStringLiteral("no-such-record"));
    ASSERT_NE(unknown, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !unknown->errorView()->isHidden(); }));
}

TEST(RecordDetailScreens, PicturesOfThePagesAndADetail) {
    // The theme index is shared by the whole process, so the one found here is put back after the
    // last look.
    const int theme = kit::Theme::index();
    struct Look {
        bool tablet;
        int theme;
        const char* language;
        const char* name;
    };
    for (const Look look : {Look{false, 0, "en", "phone-dark"}, Look{true, 1, "en", "tablet-light"}, Look{false, 1, "ar", "phone-light-ar"}}) {
        // Theme and language are set before the window is made, so its views are built in the look
        // to be pictured.
        kit::Theme::setIndex(look.theme);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(look.language));
        {
            // The inner block ends this broker and its window before the next pass changes the
            // theme and language.
            DetailBroker broker(look.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone(), QString::fromLatin1(look.language));
            for (int page = 1; page <= 3; ++page) {
                auto* details = new BVTransactionDetailsViewController;
                // The page is chosen before the push, and madePage() then proves that this page
                // was really built, so the picture is not of another one.
                details->selectIndex = page;
                broker.navigation->pushViewController(details, false);
                broker.window->layoutIfNeeded();
                ASSERT_NE(details->madePage(page), nullptr);
                broker.picture(QStringLiteral("page-a%1-%2").arg(page).arg(QString::fromLatin1(look.name)));
            }
            const QList<SimWithdrawBook::Order> orders = broker.server->withdrawals().orders(QStringLiteral("10086"));
            const auto failed = std::ranges::find_if(orders, [](const SimWithdrawBook::Order& o) { return o.state == QLatin1String("2"); });
            ASSERT_NE(failed, orders.end());
            ASSERT_NE(broker.open<BVWithdrawalRecordDetailViewController>(BVScreenName::withdrawalRecordDetail, failed->id), nullptr);
            broker.picture(QStringLiteral("withdrawal-detail-%1").arg(QString::fromLatin1(look.name)));
            // A credited deposit with its voucher and coupon.
            QString voucherOrder;
            // The last condition keeps the first match: once an id is stored, later orders are
            // passed over. Both fields must be filled for the card to have a voucher row and a
            // coupon row.
            for (const SimDepositBook::Order& order : broker.server->deposits().orders(QStringLiteral("10086")))
                if (!order.voucherImage.isEmpty() && !order.voucherId.isEmpty() && voucherOrder.isEmpty()) voucherOrder = order.id;
            auto* deposit = broker.open<BVDepositRecordDetailViewController>(BVScreenName::depositRecordDetail, voucherOrder);
            ASSERT_NE(deposit, nullptr);
            // The voucher's picture comes over the network: the placeholder is named, the picture is not.
            EXPECT_TRUE(bvtest::waitUntil([&] {
                // The state is row 7 of a deposit's card and the voucher comes right under it, at
                // 8. The row may not be there yet on an early poll, so it is tested before its
                // picture is read.
                auto* voucher = deposit->cell<BVDepositRecordDetailVoucherCell>(8);
                // An empty name alone would not show that a picture has arrived, so the image must
                // also not be null.
                return voucher && !voucher->showImageView()->image().isNull() && voucher->showImageView()->image().name().isEmpty();
            })) << "the voucher's picture came in place of the placeholder";
            broker.picture(QStringLiteral("deposit-detail-voucher-%1").arg(QString::fromLatin1(look.name)));
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    kit::Theme::setIndex(theme);
}

// A pull shows the order again in the rows on screen: no row is made anew, each is configured
// with the order's new state.
TEST(RecordDetailScreens, APullReusesTheRowsAndConfiguresThemWithTheNewState) {
    DetailBroker broker;
    QString unpaid;
    for (const SimDepositBook::Order& order : broker.server->deposits().orders(QStringLiteral("10086")))
        if (order.state == QLatin1String("0") && unpaid.isEmpty()) unpaid = order.id;
    ASSERT_FALSE(unpaid.isEmpty());
    auto* detail = broker.open<BVDepositRecordDetailViewController>(BVScreenName::depositRecordDetail, unpaid);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !shownOrderNumber(detail).isEmpty(); }));
    broker.window->layoutIfNeeded();
    const QStringList before = shownValues(detail);
    ASSERT_EQ(before.size(), detail->list().size());
    EXPECT_EQ(before[4], "--");
    EXPECT_EQ(before[5], "--");
    EXPECT_EQ(before[7], sys::localized(QStringLiteral("待支付")));
    // The cells on screen and the number made so far are noted before the pull, to be compared
    // with those after it. The cells serve only as identities here.
    const std::vector<kit::CollectionViewCell*> shown = detail->collectionView()->visibleCells();
    const int made = detail->collectionView()->cellsCreated();

    // The order is paid in the broker's book, not through the screen, so the answer to the pull
    // differs from what the rows show.
    ASSERT_TRUE(broker.server->deposits().payFromPage(unpaid).has_value());
    // The drag is sent to the window, so the list's bounds are converted to window coordinates
    // first.
    bvtest::pullDown(broker.window.get(), detail->collectionView()->convertRect(detail->collectionView()->bounds(), nullptr),
                     [&](int ms) { broker.time.settle(ms); });
    ASSERT_TRUE(bvtest::waitUntil([&] {
        const QStringList values = shownValues(detail);
        // The size is tested first so that index 7 is in range on each poll, whatever the list
        // holds at that moment.
        return values.size() > 7 && values[7] == sys::localized(QStringLiteral("成功"));
    }));
    broker.window->layoutIfNeeded();
    const QStringList after = shownValues(detail);
    EXPECT_NE(after[4], "--");  // completed now
    EXPECT_NE(after[5], "--");
    // The order number must not change, which shows that the same record was loaded again.
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(detail->cell<BVDepositRecordDetailStateCell>(7)->valueLabel()->textColor(), GlobalPicker::profitGreen());
    // This count and the comparison below belong together: the count shows that no cell was made,
    // the comparison that the same cells are still on screen. Their order may differ, since
    // visibleCells() is only compared as a set.
    EXPECT_EQ(detail->collectionView()->cellsCreated(), made);
    std::vector<kit::CollectionViewCell*> again = detail->collectionView()->visibleCells();
    EXPECT_TRUE(std::ranges::is_permutation(again, shown));
    // Reused rows have to keep the right card ends as well: still only the last one.
    expectOneCard(detail);
}

// On the compact phone the failure's toast and the error view do not cover each other: the toast
// stays clear of the error view's picture, text and retry button.
TEST(RecordDetailScreens, OnTheCompactPhoneTheFailureToastKeepsClearOfTheErrorView) {
    // Each profile gets a broker and window of its own, since the space between toast and error
    // view depends on the screen's size.
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phoneCompact(), kit::DeviceProfile::phone()}) {
        DetailBroker broker(profile);
        // The request manager's toasts on the app's overlay, as the app puts them.
        BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
        auto* unknown = broker.open<BVDepositRecordOtherDetailViewController>(BVScreenName::depositRecordOtherDetail, QStringLiteral("no-such-record"));
        ASSERT_NE(unknown, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !unknown->errorView()->isHidden(); }));
        // The error view may show before the toast has come to rest, so some time passes and the
        // layout is brought up to date before frames are measured.
        broker.time.settle(300);
        broker.window->layoutIfNeeded();
        const QString dir = bvtest::shotsFolder();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(broker.window.get(), 2), dir + "/records-other-detail-failure-" + profile.name + ".png"));
        const kit::View* bezel = BVProgressHUD::shared()->bezel();
        ASSERT_NE(bezel, nullptr);
        ASSERT_TRUE(bezel->isVisible()) << "the failure's toast";
        // The toast and the error view's parts have different parents, so all boxes are converted
        // to window coordinates; their own bounds could not be compared.
        const QRectF toast = bezel->convertRect(bezel->bounds(), nullptr);
        BVErrorView* error = unknown->errorView();
        for (kit::View* part : std::initializer_list<kit::View*>{error->imageView(), error->tipLabel(), error->reloadButton()}) {
            const QRectF box = part->convertRect(part->bounds(), nullptr);
            // Boxes that only touch do not intersect: a toast from 500 to 540 passes over a button
            // that starts at 540, and fails over one that starts at 539.
            EXPECT_FALSE(toast.intersects(box)) << profile.name.toStdString() << ": toast " << toast.top() << "-" << toast.bottom() << " over "
                                                << box.top() << "-" << box.bottom();
        }
        // The overlay is shared, so the toast is hidden and the presenter cleared before the next
        // profile or test starts.
        BVProgressHUD::hide();
        BVApiManager::setToastPresenter({});
    }
}
