// The withdraw funds screen in a window against the simulated broker: the default account shown,
// an amount typed, one withdrawal sent with its exact values, the records opened and the bill
// lowered; a dropped answer is not sent again and says so; the customer-service link.
#include "account/withdraw/BVWDWayView.h"
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "account/withdraw/BVWithdrawFundsViewModel.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "account/withdraw/BVWithdrawManagerHeaderView.h"
#include "account/withdraw/BVWithdrawTableViewCell.h"
#include "account/withdraw/BVWithdrawalManagerViewController.h"
#include "account/withdraw/BVWithdrawalManagerViewModel.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "kit/list/TableView.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "base/popup/BVOperateTipsView.h"
#include "foundation/BVLanguageManager.h"
#include "account/palette/AccountPalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/FakeToast.h"
#include "support/Looks.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct WithdrawOnSimulator {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = true});
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QPointer<BVWithdrawFundsViewController> page;
    QStringList opened;

    explicit WithdrawOnSimulator(const QString& userId = QStringLiteral("10101"),
                                 const kit::DeviceProfile& device = kit::DeviceProfile::phone(),
                                 const QString& language = QStringLiteral("en")) {
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        const QJsonObject user = server->state().userRecord(userId);
        const auto token = server->state().login(user.value(QStringLiteral("email")).toString(), QString(), QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(user)));
        BVFundsStore::shared().userBillInfo().accept(BVBillInfo(sys::JSON(server->book().bill(userId))));
        for (const char* route : {"bv://account/transaction/details", "bv://account/security/settings"})
            BVURLNavigator::shared().handle(QString::fromLatin1(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        page = new BVWithdrawFundsViewController;
        auto services = BVWithdrawFundsViewModel::Services::live();
        services.toast = toast;
        services.mainScheduler = time.clock;
        page->setViewModel(std::make_shared<BVWithdrawFundsViewModel>(services));
        window = std::make_unique<kit::Window>(device);
        window->setLanguage(language);
        // Key before the page loads, as the app's window is when the page is pushed: the page's
        // bar leaves the status bar's room, read from the key window.
        window->makeKeyAndVisible();
        navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    ~WithdrawOnSimulator() {
        window.reset();
        // The handlers hold this fixture: later tests must not reach them.
        for (const char* route : {"bv://account/transaction/details", "bv://account/security/settings"})
            BVURLNavigator::shared().handle(QString::fromLatin1(route), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void tap(kit::View* view) { bvtest::tapOn(window.get(), view); }
    void type(const char* text) {
        page->amountField()->setText(QString());
        QTest::keyClicks(page->amountField()->lineEdit(), text);
    }
    QString bill() const { return BVFundsStore::shared().userBillInfo().value().value_or(BVBillInfo()).amount; }
};

} // namespace

TEST(WithdrawEndToEnd, OneWithdrawalWithItsValuesOpensTheRecordsAndLowersTheBill) {
    WithdrawOnSimulator w;
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->methodNameLabel()->text().contains("Priya Shah"); }));
    EXPECT_TRUE(w.page->addTile()->isHidden());
    EXPECT_TRUE(w.page->warningLabel()->text().isEmpty());
    EXPECT_EQ(w.page->rateLabel()->text(), sys::localized(QStringLiteral("汇率")) + QStringLiteral("：1USD=7.2CNY"));
    EXPECT_FALSE(w.page->nextButton()->isEnabled());
    const QString before = w.bill();

    EXPECT_EQ(w.page->amountField()->placeholder(), sys::localized(QStringLiteral("最低出金金额")));
    w.type("9.99");
    EXPECT_FALSE(w.page->minimumTipLabel()->isHidden());
    EXPECT_TRUE(w.page->receivedLabel()->isHidden());
    EXPECT_EQ(w.page->minimumTipLabel()->textColor(), QColor(244, 53, 71));
    EXPECT_FALSE(w.page->nextButton()->isEnabled());
    w.type("050.555");  // the amount rule keeps 50.55
    EXPECT_EQ(w.page->amountField()->text(), "50.55");
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->nextButton()->isEnabled(); }));
    EXPECT_TRUE(w.page->minimumTipLabel()->isHidden());
    EXPECT_EQ(w.page->receivedLabel()->text(), "363.96");
    // The received amount in red at the well's leading side, its currency at the trailing side.
    w.window->layoutIfNeeded();
    kit::Label* unit = w.page->receivedUnitLabel();
    EXPECT_EQ(w.page->receivedLabel()->textColor(), QColor(244, 53, 71));
    EXPECT_EQ(unit->text(), "CNY");
    EXPECT_NEAR(unit->frame().right(), unit->superview()->bounds().width() - scaledToWidth(12), 0.5);
    EXPECT_NEAR(w.page->receivedLabel()->frame().left(), scaledToWidth(12), 0.5);
    EXPECT_NEAR(w.page->nextButton()->backgroundColor().alphaF(), 1.0, 0.01);
    w.page->amountField()->resignFirstResponder();
    w.time.settle(600);

    w.tap(w.page->nextButton());
    bvtest::tapOn(w.window.get(), w.page->nextButton());  // a second tap while the first runs
    ASSERT_TRUE(bvtest::waitUntil([&] { return !w.opened.isEmpty(); }));
    EXPECT_EQ(w.opened, QStringList{"bv://account/transaction/details?a=3"});
    EXPECT_EQ(w.server->requestCount("app.withdraw/putforward2"), 1);
    const auto orders = w.server->withdrawals().orders(QStringLiteral("10101"));
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.first().cents, 5055);
    EXPECT_EQ(orders.first().rmbPrice, "363.960000");
    // The order is made: the amount leaves the field and the button is off until a new one.
    EXPECT_EQ(w.page->amountField()->text(), "");
    EXPECT_FALSE(w.page->nextButton()->isEnabled());
    // The bill reloaded after it: 50.55 and the 2.50 fee less.
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.bill() != before; }));
    EXPECT_EQ(w.bill(), QString::number(before.toDouble() - 53.05, 'f', 2));
}

// The balance card: the theme's picture under "$" a size smaller than the amount; the records
// button and the tips in the theme's faded text with their customer-service phrase in the accent, which a tap opens (and a tap
// elsewhere in the tips does not).
TEST(WithdrawEndToEnd, TheBalanceCardsPictureAndFontsAndTheTipsLink) {
    WithdrawOnSimulator w;
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->balanceLabel()->text().startsWith("$"); }));
    const auto& runs = w.page->balanceLabel()->attributedText().runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs.at(0).length, 1) << "the dollar alone";
    EXPECT_EQ(*runs.at(0).attributes.font, appFont(scaledToWidth(18), kit::FontWeight::Medium));
    EXPECT_EQ(*runs.at(1).attributes.font, appFont(scaledToWidth(20), kit::FontWeight::Medium));
    EXPECT_EQ(w.page->balanceLabel()->text(), QStringLiteral("$") + formattedDecimal(w.bill(), 2, true));

    kit::Label* tips = w.page->tipsLabel();
    const QString phrase = sys::localized(QStringLiteral("出金提示客服"));
    for (const int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        w.window->layoutIfNeeded();
        kit::ImageView* picture = w.page->balanceBackgroundView();
        EXPECT_EQ(picture->image().name(), theme == 0 ? "property_bg_lt" : "property_bg");
        EXPECT_FALSE(picture->image().isPlaceholder()) << "the picture is among the resources";
        EXPECT_EQ(picture->frame(), picture->superview()->bounds()) << "it fills the card";
        EXPECT_DOUBLE_EQ(tips->alpha(), 1.0) << "the fading is the text's, not the link's";
        // The records button follows the theme: its title at 0.8, the whole button at 0.6.
        EXPECT_EQ(w.page->recordsButton()->titleColor(), GlobalPicker::themeTextWithdrawRecords().at(theme));
        EXPECT_DOUBLE_EQ(w.page->recordsButton()->alpha(), 0.6);
        bool sawPhrase = false;
        for (const auto& run : tips->attributedText().runs()) {
            if (tips->text().mid(run.start, run.length) == phrase) {
                sawPhrase = true;
                EXPECT_EQ(*run.attributes.color, GlobalPicker::themeBlueColor());
            } else {
                EXPECT_EQ(*run.attributes.color, GlobalPicker::themeTextWithdrawTips().at(theme));
            }
        }
        EXPECT_TRUE(sawPhrase);
    }
    kit::Theme::setIndex(0);

    int opened = 0;
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/customer/service"), [&opened](const QUrl&, const QVariantMap&, QObject*) {
        ++opened;
        return true;
    });
    w.page->amountField()->resignFirstResponder();
    w.time.settle(600);
    w.page->scrollView()->scrollRectToVisible(tips->convertRect(tips->bounds(), w.page->scrollView()).translated(w.page->scrollView()->contentOffset()), false);
    w.window->layoutIfNeeded();
    // A point on the tips' first word and one on the phrase, found where the label lays them out.
    const qsizetype at = tips->text().indexOf(phrase);
    ASSERT_GE(at, 0);
    std::optional<QPointF> onPhrase, elsewhere;
    for (double y = 1; y < tips->bounds().height() && !(onPhrase && elsewhere); y += 2)
        for (double x = 1; x < tips->bounds().width(); x += 2) {
            const int index = tips->characterIndexAt({x, y});
            if (!elsewhere && index >= 0 && index < at - 2) elsewhere = QPointF(x, y);
            if (!onPhrase && index > at + 1 && index < at + phrase.size() - 1) onPhrase = QPointF(x, y);
        }
    ASSERT_TRUE(onPhrase && elsewhere);
    const auto tapTips = [&](QPointF p) { bvtest::tap(w.window.get(), tips->convertRect(QRectF(p, QSizeF(0, 0)), nullptr).topLeft()); };
    // Customer service opens a moment after its tap: one that a tap elsewhere had asked for would
    // come before the phrase's.
    tapTips(*elsewhere);
    w.time.settle(300);
    tapTips(*onPhrase);
    ASSERT_TRUE(bvtest::waitUntil([&] { return opened > 0; })) << "a tap on the phrase opens customer service";
    w.time.settle(300);
    EXPECT_EQ(opened, 1) << "the rest of the tips opens nothing";
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/customer/service"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
}

TEST(WithdrawEndToEnd, TheMethodBlockShowsTheChosenAccountOnTheTileItsAddTileCovered) {
    WithdrawOnSimulator w;
    BVWithdrawChangeButton* tile = w.page->changeButton();
    EXPECT_FALSE(w.page->addTile()->isHidden());  // no list yet: the add tile covers the change tile
    EXPECT_EQ(w.page->addTile()->topLabel()->text(), sys::localized(QStringLiteral("添加出金账户")));
    EXPECT_EQ(w.page->wayView()->titleLabel()->text(), sys::localized(QStringLiteral("出金方式")));
    ASSERT_TRUE(bvtest::waitUntil([&] { return tile->titleLabel()->text().endsWith("-Priya Shah"); }));
    w.window->layoutIfNeeded();
    EXPECT_TRUE(w.page->addTile()->isHidden());
    EXPECT_EQ(w.page->addTile()->frame(), tile->frame());
    EXPECT_FALSE(tile->titleLabel()->text().startsWith("-"));  // the kind's name leads
    EXPECT_FALSE(tile->disLabel()->text().isEmpty());          // the account's description
    EXPECT_EQ(tile->changeLabel()->text(), sys::localized(QStringLiteral("切换")));
    EXPECT_FALSE(tile->changeLabel()->isHidden());
    const double s = scaledToWidth(1);
    EXPECT_GE(tile->frame().height(), 66 * s - 0.5);
    EXPECT_NEAR(tile->changeLabel()->frame().right(), tile->triangleImageView()->frame().left() - 6 * s, 0.5);

    // A wallet: "kind-name", a long address cut in its middle, the description; none keeps it.
    BVWithdrawalUserWallets wallet;
    wallet.type = QStringLiteral("usdt");
    wallet.walletTypeName = QString();
    wallet.name = QStringLiteral("Cold");
    wallet.number = QStringLiteral("TQ1234567890abcdefghij1234567890ABCDEFGHIJ");
    wallet.description = QStringLiteral("TRC20");
    tile->configure(wallet);
    tile->configure(std::nullopt);
    EXPECT_EQ(tile->titleLabel()->text(), "-Cold");
    EXPECT_EQ(tile->subTitleLabel()->text(), "TQ12345678.........ABCDEFGHIJ");
    EXPECT_EQ(tile->disLabel()->text(), "TRC20");
}

TEST(WithdrawEndToEnd, ADroppedAnswerIsNotSentAgainAndSaysSo) {
    WithdrawOnSimulator w;
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->methodNameLabel()->text().contains("Priya Shah"); }));
    w.type("20");
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->nextButton()->isEnabled(); }));
    SimFault drop;
    drop.drop = true;
    drop.execute = true;
    w.server->faults().add(QStringLiteral("app.withdraw/putforward2"), drop);
    QStringList managerToasts;  // the request manager's own: none, the screen's notice is the one message
    BVApiManager::setToastPresenter([&managerToasts](int, const QString& text) { managerToasts.append(text); });
    const QString before = w.bill();
    bvtest::tapOn(w.window.get(), w.page->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.toast->texts().contains(BVWithdrawFundsViewModel::unconfirmedText()); }));
    // The request took effect; the reloaded bill shows it, and nothing was sent again.
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.bill() != before; }));
    w.time.settle(5000);
    EXPECT_EQ(w.server->requestCount("app.withdraw/putforward2"), 1);
    EXPECT_TRUE(w.opened.isEmpty());
    EXPECT_EQ(w.server->withdrawals().orders(QStringLiteral("10101")).size(), 1);
    EXPECT_TRUE(managerToasts.isEmpty()) << managerToasts.join(" | ").toStdString();
    BVApiManager::setToastPresenter({});
}

// A pull loads the methods again and ends with the answer; with the broker failing it ends too
// and the error view covers the page.
TEST(WithdrawEndToEnd, APullReloadsTheMethodsAndEndsAlsoOnAFailure) {
    WithdrawOnSimulator w;
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->methodNameLabel()->text().contains("Priya Shah"); }));
    w.time.settle(600);
    const auto pull = [&w] {
        bvtest::pullDown(w.window.get(), w.page->scrollView()->convertRect(w.page->scrollView()->bounds(), nullptr),
                         [&w](int ms) { w.time.settle(ms); });
    };
    const int before = w.server->requestCount("app.withdraw/get_withdraw_type2");
    pull();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !w.page->refreshHeader()->isRefreshing(); }));
    EXPECT_EQ(w.server->requestCount("app.withdraw/get_withdraw_type2"), before + 1);
    EXPECT_FALSE(w.page->errorView()->isVisibleTo(w.window.get()));

    w.server->faults().add(QStringLiteral("app.withdraw/get_withdraw_type2"), SimFault{3, 500});
    pull();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !w.page->refreshHeader()->isRefreshing(); }));
    EXPECT_GT(w.server->requestCount("app.withdraw/get_withdraw_type2"), before + 1);
    EXPECT_TRUE(w.page->errorView()->isVisibleTo(w.window.get()));
    // The page keeps the account it showed.
    EXPECT_TRUE(w.page->methodNameLabel()->text().contains("Priya Shah"));
}

// A user record whose password time does not read: the hold is never evaluated, so no notice is
// shown and the button stays off however good the amount and the account are.
TEST(WithdrawEndToEnd, APasswordTimeThatDoesNotReadKeepsWithdrawalsClosed) {
    for (const char* passwordTime : {"", "abc", "1.7e9"}) {
        WithdrawOnSimulator w;
        ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->methodNameLabel()->text().contains("Priya Shah"); }));
        w.type("20");
        ASSERT_TRUE(bvtest::waitUntil([&] { return w.page->nextButton()->isEnabled(); })) << passwordTime;
        BVUserModel user = *BVSessionStore::shared().userModel().value();
        user.passwordUpdatetime = QString::fromLatin1(passwordTime);
        BVSessionStore::shared().userModel().accept(user);
        w.time.settle(300);
        EXPECT_FALSE(w.page->nextButton()->isEnabled()) << passwordTime;
        EXPECT_TRUE(w.page->warningLabel()->text().isEmpty()) << passwordTime;
        w.page->amountField()->resignFirstResponder();
        w.tap(w.page->nextButton());
        w.time.settle(300);
        EXPECT_EQ(w.server->requestCount("app.withdraw/putforward2"), 0) << passwordTime;
    }
}

TEST(WithdrawEndToEnd, HoldAndTheMethodsScreen) {
    // The user without a phone: an account changed 3 hours ago holds withdrawals.
    WithdrawOnSimulator w(QStringLiteral("10102"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !w.page->warningLabel()->text().isEmpty(); }));
    w.type("20");
    w.time.settle(300);
    EXPECT_FALSE(w.page->nextButton()->isEnabled());
    // The button shows it is off, the line above it says why, and a tap sends nothing.
    EXPECT_TRUE(w.page->warningLabel()->isVisibleTo(w.window.get()));
    EXPECT_NEAR(w.page->nextButton()->backgroundColor().alphaF(), 0.5, 0.01);
    EXPECT_NEAR(w.page->nextButton()->titleLabel()->textColor().alphaF(), 0.5, 0.01);
    w.tap(w.page->nextButton());
    w.time.settle(300);
    EXPECT_EQ(w.server->requestCount("app.withdraw/putforward2"), 0);

    // "切换" opens the methods; the add button of a kind asks for a phone first.
    w.tap(w.page->changeButton());
    QPointer<BVWithdrawalManagerViewController> methods;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        methods = qobject_cast<BVWithdrawalManagerViewController*>(w.navigation->topViewController());
        return methods && methods->tableView()->numberOfSections() == 3 && methods->cell(2, 0);
    }));
    w.time.settle(600);
    EXPECT_EQ(methods->tableView()->numberOfRows(0), 0);
    ASSERT_EQ(methods->tableView()->numberOfRows(2), 1);
    EXPECT_TRUE(methods->highlightedWallet());
    // The account's row: its logo (the placeholder) at the leading side and the 14-point pencil, no title.
    BVWithdrawTableViewCell* row = methods->cell(2, 0);
    kit::Button* edit = row->editButton();
    EXPECT_TRUE(edit->title().isEmpty());
    EXPECT_NEAR(edit->frame().width(), scaledToWidth(14), 0.5);
    EXPECT_NEAR(edit->frame().height(), scaledToWidth(14), 0.5);
    kit::ImageView* logo = row->wayIconImageView();
    EXPECT_NEAR(logo->frame().width(), scaledToWidth(32), 0.5);
    EXPECT_FALSE(logo->image().isNull());
    EXPECT_LT(logo->frame().right(), row->bounds().width() / 2);
    // Without a phone the add button explains and offers the security settings.
    w.tap(methods->headerView(0)->addButton());
    auto* tips = qobject_cast<BVOperateTipsView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->titleLabel()->text(), sys::localized(QStringLiteral("温馨提示")));
    EXPECT_EQ(tips->tipLabel()->text(), sys::localized(QStringLiteral("为了保护您的资金安全，请先绑定手机号，再进行出金方式的绑定")));
    // The card keeps 30 on each side of a phone; "确定" over "取消".
    w.time.settle(300);
    EXPECT_NEAR(tips->coverView()->frame().width(), tips->bounds().width() - 2 * scaledToWidth(30), 0.5);
    EXPECT_NEAR(tips->cancelButton()->frame().top(), tips->sureButton()->frame().bottom(), 0.5);
    EXPECT_EQ(tips->sureButton()->title(), sys::localized(QStringLiteral("确定")));
    if (qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR"))
        kit::saveScreenshot(kit::renderView(w.window.get()), qEnvironmentVariable("BV_SCREENSHOT_DIR") + QStringLiteral("/withdraw-tips.png"));
    w.tap(tips->sureButton());
    EXPECT_EQ(w.opened.value(0), "bv://account/security/settings");
    EXPECT_EQ(w.navigation->topViewController(), methods.data());
    w.opened.clear();
    // A tap on the account hands it back and closes the screen.
    w.tap(methods->cell(2, 0));
    ASSERT_TRUE(bvtest::waitUntil([&] { return w.navigation->topViewController() == w.page; }));
    EXPECT_TRUE(w.page->methodNumberLabel()->text().contains("payquick"));
}

// The funds page without an account and with the hold, and the methods screen: phone dark, tablet
// light and Arabic, stored in BV_SCREENSHOT_DIR (else the test data folder's "shots").
TEST(WithdrawPictures, FundsPageAndMethods) {
    const QString dir = bvtest::shotsFolder();
    const bvtest::LooksRestored restored;
    using bvtest::Look;
    for (const Look look : {Look{false, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}}) {
        look.apply();
        const QString suffix = QStringLiteral("-") + look.suffix() + QStringLiteral(".png");
        const auto save = [&](WithdrawOnSimulator& w, const char* name) {
            // A window shown with the page at its root focuses the amount field; in the app the page
            // is pushed and opens without the keyboard.
            w.page->amountField()->resignFirstResponder();
            w.time.settle(600);
            w.window->layoutIfNeeded();
            const QImage image = kit::renderView(w.window.get());
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(kit::saveScreenshot(image, dir + "/withdraw-" + QLatin1String(name) + suffix));
        };
        const kit::DeviceProfile device = look.profile();
        {
            WithdrawOnSimulator w(QStringLiteral("10086"), device, look.languageCode());
            ASSERT_TRUE(bvtest::waitUntil([&] { return !w.page->addTile()->isHidden(); }));
            save(w, "funds-no-account");
            // The tips whole, customer-service link included, on every device: their text's height and
            // 10 more (at just their text's height the label leaves out its last line).
            kit::Label* tips = w.page->tipsLabel();
            EXPECT_NEAR(tips->frame().height(), std::ceil(tips->sizeThatFits({tips->frame().width(), 1e6}).height()) + 10, 0.5)
                << look.suffix().toStdString();
            EXPECT_GE(w.page->scrollView()->contentSize().height(), tips->convertRect(tips->bounds(), w.page->scrollView()).bottom());
        }
        {
            WithdrawOnSimulator w(QStringLiteral("10102"), device, look.languageCode());
            ASSERT_TRUE(bvtest::waitUntil([&] { return !w.page->warningLabel()->text().isEmpty(); }));
            save(w, "funds-hold");
            w.tap(w.page->changeButton());
            ASSERT_TRUE(bvtest::waitUntil([&] {
                auto* methods = qobject_cast<BVWithdrawalManagerViewController*>(w.navigation->topViewController());
                return methods && methods->tableView()->numberOfSections() == 3;
            }));
            save(w, "methods");
            // The bank and the outside wallet's account forms, as the e-mail step opens them.
            const QJsonArray kinds = w.server->withdrawals().methodTypes(QStringLiteral("10102"));
            for (const char* type : {"bank", "outside"}) {
                QJsonObject kind;
                for (const QJsonValue& k : kinds) {
                    const QString wallet = k.toObject().value(QStringLiteral("wallet_type")).toString();
                    if (QLatin1String(type) == "bank" ? wallet == "bank" : (wallet != "bank" && wallet != "usdt")) kind = k.toObject();
                }
                ASSERT_FALSE(kind.isEmpty()) << type;
                BVCodeCredentials credential;
                credential.credentials = QStringLiteral("picture");
                pushWithdrawalForm(w.navigation->topViewController(), BVWithdrawalManagerModel(sys::JSON(kind)), std::nullopt, credential);
                ASSERT_TRUE(bvtest::waitUntil([&] {
                    auto* form = qobject_cast<BVWithdrawalFormViewController*>(w.navigation->topViewController());
                    return form && !form->rowViews().isEmpty();
                }));
                save(w, QLatin1String(type) == "bank" ? "form-bank" : "form-outside");
                w.navigation->popViewController(false);
                w.time.settle(300);
            }
        }
    }
}
