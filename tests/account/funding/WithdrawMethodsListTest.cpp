// The withdrawal methods list in a window: a card per kind (head and account rows), the add button
// as the kind's limit allows, the user's default account outlined, and a pull that replaces the
// list, keeps it on a failure and, on an empty answer, shows "暂无数据" and can still be pulled.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/withdraw/BVWithdrawManagerHeaderView.h"
#include "account/withdraw/BVWithdrawTableViewCell.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"
#include "account/withdraw/BVWithdrawalManagerViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "account/withdraw/BVWithdrawalManagerViewModel.h"
#include "base/alert/BVAlertView.h"
#include "base/popup/BVOperateTipsView.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/controller/Screenshot.h"
#include "kit/Font.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"
#include "sys/NotificationCenter.h"

#include <QJsonArray>
#include <QPointer>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Sections of the table follow the order of this array. The three kinds differ on purpose: one
// account against a limit of 1, no accounts and an empty limit, and two accounts against a limit
// of 3. Account 32 sits under the gopay kind but has the type usdt, so a test can tell whether a
// rule goes by the kind or by the account itself.
const char* kMethods = R"([
  {"id":"1","wallet_type":"bank","name":"Bank card","limit":"1",
   "user_wallets":[{"id":"11","type":"bank","name":"HSBC","number":"6222020200112233"}]},
  {"id":"2","wallet_type":"usdt","name":"USDT","limit":"",
   "user_wallets":[]},
  {"id":"3","wallet_type":"gopay","name":"GoPay","limit":"3",
   "user_wallets":[{"id":"31","type":"gopay","name":"GoPay A","number":"0811"},
                   {"id":"32","type":"usdt","name":"Wallet","number":"TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"}]}
])";

// QJsonDocument gives an empty array for text it cannot parse, so a typo in a literal shows up as
// an empty list and not as a parse error.
sys::JSON methodsJSON(const char* text) { return sys::JSON(QJsonDocument::fromJson(text).array()); }

// Each test gets its own fake requests, user and screen, and open() joins them. The view model
// shares the requests object with the test, so answers and failures can be changed while the
// screen is up, and a new value on the user subject reaches the open page.
class WithdrawMethodsListTest : public bvtest::WindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    rx::BehaviorSubject<std::optional<BVUserModel>> user{std::nullopt};
    BVWithdrawalManagerViewController* screen = new BVWithdrawalManagerViewController;

    // The list is set on the screen directly and no fetch is made for it, which is why the pull
    // test counts its first pull as request 1. The user and the list are in place before the view
    // model is bound and the window shows the page.
    void open(const QList<BVWithdrawalManagerModel>& list) {
        BVUserModel signedIn;
        signedIn.email = QStringLiteral("a@b.example");
        signedIn.mobile = QStringLiteral("+4471234");
        // Matches account 32 in the lists below, the second row of its kind in both, so the
        // default is never simply the first account.
        signedIn.defaultWalletId = QStringLiteral("32");
        user.onNext(signedIn);
        screen->methodList = list;
        screen->setViewModel(std::make_shared<BVWithdrawalManagerViewModel>(BVWithdrawalManagerViewModel::Services{requests, user.asObservable(), &sys::NotificationCenter::defaultCenter()}));
        window->makeKeyAndVisible();
        window->setRootViewController(new kit::NavigationController(screen));
        run();
    }
    kit::RefreshHeader* header() const { return screen->refreshHeader(); }
    // The gesture is played on the window, so the table's rectangle is first converted out of its
    // own coordinates. The lambda lends the gesture the fixture's run() to let time pass.
    void pull() {
        bvtest::pullDown(window.get(), screen->tableView()->convertRect(screen->tableView()->bounds(), nullptr), [this](int ms) { run(ms); });
    }
    bool emptyShown() const { return kit::EmptyState::of(screen->tableView())->isShown(); }
};

} // namespace

TEST_F(WithdrawMethodsListTest, KindsAreCardsOfTheListWithTheirAddButtonsAndTheDefaultOutlined) {
    open(withdrawalMethodList(methodsJSON(kMethods).arrayValue()));
    kit::TableView* table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRows(0), 1);
    EXPECT_EQ(table->numberOfRows(1), 0);
    EXPECT_EQ(table->numberOfRows(2), 2);
    EXPECT_FALSE(emptyShown());
    // The heads: name, add button shown unless the kind is full, corners by whether rows follow.
    const struct {
        int section;
        const char* title;
        // Bank card has 1 account of 1 and is full, so its button is hidden. GoPay has 2 of 3 and
        // still has room, and the empty limit of USDT sets no bound.
        bool addHidden;
        // With no rows below it, the USDT head is the whole card and rounds all its corners; the
        // other heads leave the lower ones to their last row.
        unsigned corners;
    } heads[] = {{0, "Bank card", true, kit::TopCorners}, {1, "USDT", false, kit::AllCorners}, {2, "GoPay", false, kit::TopCorners}};
    for (const auto& h : heads) {
        BVWithdrawManagerHeaderView* head = screen->headerView(h.section);
        ASSERT_TRUE(head) << h.section;
        EXPECT_EQ(head->titleLabel()->text(), h.title);
        EXPECT_EQ(head->addButton()->isHidden(), h.addHidden) << h.section;
        EXPECT_EQ(head->maskedCorners(), h.corners) << h.section;
        EXPECT_NEAR(table->rectForHeader(h.section).height(), scaledToWidth(40), 0.5);
    }
    // The rows: the default account (of the third kind) outlined in blue, the last row of a kind
    // closing its card, a long wallet address shortened.
    BVWithdrawTableViewCell* outlined = screen->cell(2, 1);
    // Account 31 is neither the default nor the last of its kind, so it is the counterpart for
    // both the outline and the rounded corners.
    BVWithdrawTableViewCell* plain = screen->cell(2, 0);
    ASSERT_TRUE(outlined && plain && screen->cell(0, 0));
    EXPECT_EQ(outlined->bgView()->borderColor(), GlobalPicker::themeBlueColor());
    EXPECT_EQ(outlined->bgView()->borderWidth(), 1);
    EXPECT_EQ(plain->bgView()->borderWidth(), 0);
    // The address has 34 characters: the first 10 and the last 10 stay, with nine dots for the 14
    // between. It is shortened because the account's type is usdt, although its kind is gopay.
    EXPECT_EQ(outlined->subTitleLabel()->text(), "TQn9Y2khEs.........Dow5KcbLSE");
    // Two separate rules meet in this cell: it is outlined as the default account and rounded as
    // the last row.
    EXPECT_GT(outlined->contentView()->cornerRadius(), 0);
    EXPECT_EQ(plain->contentView()->cornerRadius(), 0);
    EXPECT_NEAR(table->rectForRow({2, 0}).height(), scaledToWidth(78), 0.5);
    // The list stands 16 in from the screen's sides under the bar.
    EXPECT_NEAR(table->frame().left(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(window->rootViewController()->view()->bounds().width() - table->frame().right(), scaledToWidth(16), 0.5);

    // A tap on an account hands it back.
    QString picked;
    screen->selectCallBack = [&picked](const BVWithdrawalUserWallets& wallet) { picked = wallet.id; };
    // The tapped row is not the default account, so the id 31 can only come from the tap.
    bvtest::tapOn(window.get(), plain);
    run();
    EXPECT_EQ(picked, "31");
}

TEST_F(WithdrawMethodsListTest, APullKeepsTheListOnAFailureAndAnEmptyAnswerShowsNoDataThatCanBePulledAgain) {
    open(withdrawalMethodList(methodsJSON(kMethods).arrayValue()));
    ASSERT_EQ(screen->tableView()->numberOfSections(), 3);
    // A failed fetch ends the pull and leaves the list.
    requests->fail(BVCase::withdrawalMethods);
    // The request counts below add up over the whole test, 1, 2 and 3, one for each pull. The
    // second of running after a pull lets the refresh end before the header is asked.
    pull();
    run(1000);
    EXPECT_EQ(requests->count(BVCase::withdrawalMethods), 1);
    EXPECT_FALSE(header()->isRefreshing());
    EXPECT_EQ(screen->tableView()->numberOfSections(), 3);
    // An empty answer: "暂无数据" over the picture, 60 above the middle of the list.
    requests->failures.clear();
    // The recorded failure is cleared first so that this answer can be given. insert_or_assign
    // matters because the same key gets another answer later in the test; a plain insert would
    // keep the old one.
    requests->answers.insert_or_assign(BVCase::withdrawalMethods, methodsJSON("[]"));
    pull();
    run(1000);
    EXPECT_EQ(requests->count(BVCase::withdrawalMethods), 2);
    EXPECT_FALSE(header()->isRefreshing());
    // An empty answer is a valid list and replaces the old one, whereas the failure above left the
    // three sections standing.
    EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
    ASSERT_TRUE(emptyShown());
    kit::EmptyState* empty = kit::EmptyState::of(screen->tableView());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized(QStringLiteral("暂无数据")));
    EXPECT_TRUE(empty->titleLabel()->isVisibleTo(window.get()));
    EXPECT_FALSE(empty->imageView()->image().isNull());
    // A picture is written only when the variable names a folder; an ordinary run leaves no file
    // behind.
    if (qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR"))
        kit::saveScreenshot(kit::renderView(window.get()), qEnvironmentVariable("BV_SCREENSHOT_DIR") + QStringLiteral("/withdraw-methods-empty.png"));
    // The empty list is still pulled, and the answer fills it.
    requests->answers.insert_or_assign(BVCase::withdrawalMethods, methodsJSON(kMethods));
    pull();
    run(1000);
    EXPECT_EQ(requests->count(BVCase::withdrawalMethods), 3);
    EXPECT_EQ(screen->tableView()->numberOfSections(), 3);
    EXPECT_FALSE(emptyShown());
}

TEST_F(WithdrawMethodsListTest, RowsTakeTheirThemeFillsAndShowNumbersWholeButLongWalletAddresses) {
    bvtest::LooksRestored restored;
    // The restorer above is created before the first theme change, and as a local it is destroyed
    // even when an ASSERT leaves the test early.
    kit::Theme::setIndex(1);
    // The default (32) outlined; a bank number of any length whole, a wallet address cut past 20.
    open(withdrawalMethodList(methodsJSON(R"([
      {"id":"1","wallet_type":"bank","name":"Bank card","user_wallets":[
        {"id":"11","type":"bank","name":"HSBC","number":"622202020011223344556677889900"}]},
      {"id":"2","wallet_type":"usdt","name":"USDT","user_wallets":[
        {"id":"31","type":"usdt","name":"Twenty","number":"ABCDEFGHIJ0123456789"},
        {"id":"32","type":"usdt","name":"Longer","number":"ABCDEFGHIJ0123456789Z"}]}])").arrayValue()));
    const struct {
        int section, row;
        // The 30 digits of the bank account stay whole and so do the 20 characters of the first
        // address. The 21 of the second lose just the "0" in the middle, which makes the shown
        // text longer than the address, 29 characters.
        const char* shown;
    } numbers[] = {{0, 0, "622202020011223344556677889900"}, {1, 0, "ABCDEFGHIJ0123456789"}, {1, 1, "ABCDEFGHIJ.........123456789Z"}};
    for (const auto& n : numbers) {
        BVWithdrawTableViewCell* cell = screen->cell(n.section, n.row);
        ASSERT_TRUE(cell) << n.section << n.row;
        EXPECT_EQ(cell->subTitleLabel()->text(), n.shown);
    }
    // The outlined row: the accent at a fifth; the others #F8F8F8 in the light theme, #282E35 in the dark.
    const QColor accentFifth(87, 113, 249, 51);
    // An alpha of 51 out of 255 is exactly 0.2. The border below has the same colour at full
    // strength.
    EXPECT_EQ(screen->cell(1, 1)->bgView()->backgroundColor(), accentFifth);
    EXPECT_EQ(screen->cell(1, 1)->bgView()->borderColor(), QColor(87, 113, 249));
    EXPECT_EQ(screen->cell(0, 0)->bgView()->backgroundColor(), QColor("#F8F8F8"));
    // The theme changes with the rows already on screen, so this checks that they are recoloured
    // and not just built in the right colours. The outlined fill is the same in both themes.
    kit::Theme::setIndex(0);
    run();
    EXPECT_EQ(screen->cell(0, 0)->bgView()->backgroundColor(), QColor("#282E35"));
    EXPECT_EQ(screen->cell(1, 1)->bgView()->backgroundColor(), accentFifth);
    // A head's title is the system face, medium, at 12.
    const QFont title = screen->headerView(0)->titleLabel()->font();
    const QFont system = kit::systemFont(scaledToWidth(12), kit::FontWeight::Medium);
    EXPECT_EQ(title.family(), system.family());
    EXPECT_EQ(title.weight(), system.weight());
    EXPECT_NEAR(kit::fontSize(title), scaledToWidth(12), 0.01);
}

TEST_F(WithdrawMethodsListTest, AnEmptyListSaysNoDataInItsGrey) {
    open({});
    ASSERT_TRUE(emptyShown());
    const kit::AttributedText& text = kit::EmptyState::of(screen->tableView())->titleLabel()->attributedText();
    // The colour is read from the run at position 0, so there has to be one. A run without a
    // colour falls back to an invalid QColor, which differs from the grey and fails the check.
    ASSERT_FALSE(text.runs().empty());
    EXPECT_EQ(text.attributesAt(0).color.value_or(QColor()), QColor(153, 153, 153));
}

TEST_F(WithdrawMethodsListTest, ATurnedScreenSetsTheListsFontsAndLengthsAgain) {
    open(withdrawalMethodList(methodsJSON(kMethods).arrayValue()));
    window->setOrientation(kit::Orientation::Landscape);
    run();
    // The expected lengths below are worked out after the turn, from the new width. Without this
    // check a turn that changed nothing would pass with the old lengths.
    ASSERT_GT(screenWidth(), 375);
    kit::TableView* table = screen->tableView();
    EXPECT_NEAR(table->frame().left(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(table->rectForRow({2, 0}).height(), scaledToWidth(78), 0.5);
    EXPECT_NEAR(table->rectForHeader(0).height(), scaledToWidth(40), 0.5);
    BVWithdrawManagerHeaderView* head = screen->headerView(2);
    ASSERT_TRUE(head);
    EXPECT_NEAR(kit::fontSize(head->titleLabel()->font()), scaledToWidth(12), 0.01);
    EXPECT_NEAR(head->titleLabel()->frame().left(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(head->addButton()->frame().width(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(head->bounds().width() - head->addButton()->frame().right(), scaledToWidth(16), 0.5);
    BVWithdrawTableViewCell* cell = screen->cell(2, 0);
    ASSERT_TRUE(cell);
    const struct {
        kit::Label* label;
        double size;
    } fonts[] = {{cell->titleLabel(), 14}, {cell->subTitleLabel(), 12}};
    // Sizes are listed unscaled and scaled here; the printed size tells which label failed.
    for (const auto& f : fonts) EXPECT_NEAR(kit::fontSize(f.label->font()), scaledToWidth(f.size), 0.01) << f.size;
    EXPECT_NEAR(cell->bgView()->frame().left(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(cell->contentView()->bounds().height() - cell->bgView()->frame().bottom(), scaledToWidth(10), 0.5);
    EXPECT_NEAR(cell->wayIconImageView()->frame().width(), scaledToWidth(32), 0.5);
    EXPECT_NEAR(cell->wayIconImageView()->frame().left(), scaledToWidth(22), 0.5);
    EXPECT_NEAR(cell->titleLabel()->frame().top(), scaledToWidth(14), 0.5);
    EXPECT_NEAR(cell->editButton()->frame().width(), scaledToWidth(14), 0.5);
    EXPECT_NEAR(cell->contentView()->bounds().width() - cell->editButton()->frame().right(), scaledToWidth(24), 0.5);
    // Turning back must bring the portrait length again, so a layout that adjusts just once fails
    // here.
    window->setOrientation(kit::Orientation::Portrait);
    run();
    EXPECT_NEAR(table->frame().left(), scaledToWidth(16), 0.5);
}

TEST_F(WithdrawMethodsListTest, EditsFollowTheAccountsOwnTypeAndAddsAskForTheEmailFirst) {
    open(withdrawalMethodList(methodsJSON(kMethods).arrayValue()));
    // A wallet address stored under the outside kind: its pencil leads to the code step for a
    // change of it, and on to the crypto form, not the outside one.
    BVWithdrawTableViewCell* wallet = screen->cell(2, 1);
    ASSERT_TRUE(wallet);
    tap(wallet->editButton());
    // The cast gives null when some other page is on top, so the assert after it also checks which
    // page was opened.
    auto* step = qobject_cast<BVWithdrawalEmailCodeViewController*>(screen->navigationController()->topViewController());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->event, "edit_wallet");
    // The step carries both the kind, gopay, and the account, 32, and the form is later chosen by
    // the account.
    EXPECT_EQ(step->managerModel.walletType, "gopay");
    ASSERT_TRUE(step->walletModel);
    EXPECT_EQ(step->walletModel->id, "32");
    ASSERT_TRUE(step->next);
    BVCodeCredentials credential;
    credential.credentials = QStringLiteral("c1");
    credential.expiretime = QStringLiteral("4000000000");
    // The test calls the callback itself in place of entering a code, so no code request has to be
    // faked.
    step->next(step, credential);  // the code was exchanged for a credential
    run();
    auto* form = qobject_cast<BVWithdrawalFormViewController*>(screen->navigationController()->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), sys::localized(QStringLiteral("USDT出金地址")));
    // The list must be on top again, as the last check of the test compares the top page with it.
    screen->navigationController()->popToViewController(screen, false);
    run();

    // Without an e-mail address the add button asks for one first; cancelling only closes the tip.
    BVUserModel noEmail;
    noEmail.mobile = QStringLiteral("+4471234");
    // The open page hears of the new user through the subject and needs no reopening.
    user.onNext(noEmail);
    run();
    tap(screen->headerView(1)->addButton());
    auto* tips = qobject_cast<BVOperateTipsView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->tipLabel()->text(), sys::localized(QStringLiteral("为了保护您的资金安全，请先绑定邮箱账号，再进行出金方式的绑定")));
    // A QPointer turns null when its object is destroyed, so it shows that the tip is gone and not
    // just hidden. It is taken before the tap because the plain pointer may dangle afterwards.
    QPointer<BVOperateTipsView> shown(tips);
    tap(tips->cancelButton());
    // Deferred deletions have to be carried out before the pointer is checked, or the tip could
    // still be there.
    flushDeletes();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(BVAlertView::shared().showView());
    EXPECT_EQ(screen->navigationController()->topViewController(), screen);
}
