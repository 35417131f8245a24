// The withdrawal account form in a window: its rows are the table's reusable cells, the card's
// rounded top and foot, typing and a channel choice through the rows, and the outside wallet's
// note over the button with the ellipsis that offers a deletion.
#include "account/withdraw/BVBankAuthChannelCell.h"
#include "account/withdraw/BVBankAuthCurrencyCell.h"
#include "account/withdraw/BVBankAuthFieldBaseCell.h"
#include "account/withdraw/BVBankAuthReadonlyCell.h"
#include "account/withdraw/BVBankAuthSelectCell.h"
#include "account/withdraw/BVBankAuthTextCell.h"
#include "account/withdraw/BVWithdrawalFormViewModel.h"
#include "account/withdraw/BVWithdrawDeleteViewController.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "base/picker/BVTextPickerSheet.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/Font.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/image/ImageView.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/NotificationCenter.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using bvtest::json;

const char* const kBankForm = R"({"id":"1","wallet_type":"bank","name":"Bank","limit":"2","currency_forms":[
  {"currency_code":"CNY","channels":[
    {"id":"101","name":"Local","wallet_field":[
      {"key":"country","label":"Country","type":"select","options":["China"],"required":"1"},
      {"key":"holder","label":"Holder","type":"readonly","value":"Priya Natarajan"},
      {"key":"number","label":"Number","type":"text","required":"1"},
      {"key":"branch","label":"Branch","type":"text"}]},
    {"id":"102","name":"Fast","wallet_field":[{"key":"card","label":"Card","type":"text","required":"1"}]}]}]})";

const char* const kOutsideForm = R"({"id":"3","wallet_type":"paypal","name":"PayQuick","limit":"1","currency_forms":[
  {"currency_code":"USD","channels":[{"id":"301","name":"Wallet","wallet_field":[
      {"key":"account","label":"Account","type":"text","required":"1"}]}]}]})";

class WithdrawFormScreenTest : public bvtest::WindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    kit::NavigationController* navigation = nullptr;
    BVWithdrawalFormViewController* form = nullptr;

    void open(const char* kind, const std::optional<BVWithdrawalUserWallets>& wallet = std::nullopt,
              const QString& expiry = QStringLiteral("4000000000")) {
        form = new BVWithdrawalFormViewController;
        form->managerModel = BVWithdrawalManagerModel(json(kind));
        form->walletModel = wallet;
        form->model.credentials = QStringLiteral("cred");
        form->model.expiretime = expiry;
        form->setViewModel(std::make_shared<BVWithdrawalFormViewModel>(
            BVWithdrawalFormViewModel::Services{requests, bvtest::FakeClock::atSeconds(1'800'000'000), rx::just(std::optional<BVUserModel>()),
                                                &sys::NotificationCenter::defaultCenter()}));
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(form, false);
        run();
    }
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    BVBankAuthFieldBaseCell* row(int index) const {
        return qobject_cast<BVBankAuthFieldBaseCell*>(form->tableView()->cellForRow(kit::IndexPath{0, index}));
    }
};

} // namespace

TEST_F(WithdrawFormScreenTest, TheBankFormIsATableOfReusableRowsOnOneRoundedCard) {
    open(kBankForm);
    // Name (read-only), currency, channel, then the channel's fields.
    ASSERT_EQ(form->tableView()->numberOfRows(0), 7);
    const QStringList kinds{"BVBankAuthReadonlyCell", "BVBankAuthCurrencyCell", "BVBankAuthChannelCell", "BVBankAuthSelectCell",
                            "BVBankAuthReadonlyCell", "BVBankAuthTextCell", "BVBankAuthTextCell"};
    for (int i = 0; i < kinds.size(); ++i) {
        ASSERT_TRUE(row(i)) << i;
        EXPECT_EQ(row(i)->reuseIdentifier(), kinds.at(i)) << i;
        const bool roundsTop = row(i)->reuseIdentifier() == "BVBankAuthReadonlyCell";
        EXPECT_EQ(row(i)->cornerRadius(), roundsTop ? 16 : 0) << i;
        if (roundsTop) { EXPECT_EQ(row(i)->maskedCorners(), unsigned(kit::TopCorners)); }
    }
    EXPECT_EQ(row(4)->titleLabel()->text(), "Holder");
    auto* foot = qobject_cast<BVBankAuthFooterView*>(form->tableView()->tableFooterView());
    ASSERT_TRUE(foot);
    // The footer's lock stands level with the note's first line, at the footer's leading edge.
    EXPECT_NEAR(foot->bottomImageView()->frame().top(), foot->bottomTipsLabel()->frame().top(), 0.5);
    EXPECT_NEAR(foot->bottomImageView()->frame().left(), 0, 0.5);
    EXPECT_TRUE(form->deleteButton()->isHidden());  // adding
    EXPECT_GT(form->tableView()->frame().top(), form->tipsLabel()->frame().bottom());
    EXPECT_LT(form->tableView()->frame().bottom(), form->submitButton()->frame().top());

    // The one-option country is filled by the form; the number makes it complete.
    EXPECT_FALSE(form->submitButton()->isEnabled());
    auto* number = qobject_cast<kit::TextField*>(form->rowViews().at(5));
    ASSERT_TRUE(number);
    QTest::keyClicks(number->lineEdit(), "6222");
    run();
    EXPECT_TRUE(form->submitButton()->isEnabled());

    // Another channel: its own field rows take the place of the old ones, in cells of the table.
    auto* channel = qobject_cast<BVBankAuthChannelCell*>(row(2));
    ASSERT_TRUE(channel);
    tap(channel->selectView());
    ASSERT_TRUE(channel->selectView()->openPicker());
    channel->selectView()->openPicker()->wheel()->settle(1);
    tap(channel->selectView()->openPicker()->doneButton());
    ASSERT_EQ(form->tableView()->numberOfRows(0), 4);
    ASSERT_TRUE(row(3));
    EXPECT_EQ(row(3)->reuseIdentifier(), "BVBankAuthTextCell");
    EXPECT_EQ(row(3)->titleLabel()->text(), "Card ");
    EXPECT_FALSE(form->submitButton()->isEnabled());
}

TEST_F(WithdrawFormScreenTest, AnOutsideWalletKeepsItsNoteOverTheButtonAndOffersTheDeletionWhenEditing) {
    BVWithdrawalUserWallets wallet;
    wallet.id = QStringLiteral("77");
    wallet.type = QStringLiteral("paypal");
    wallet.withdrawChannelId = QStringLiteral("301");
    wallet.currencyCode = QStringLiteral("USD");
    wallet.contentMap.insert(QStringLiteral("account"), QStringLiteral("priya@example.com"));
    open(kOutsideForm, wallet);
    EXPECT_EQ(form->title(), "PayQuick withdrawal address");
    // No foot under the table: the note stands over the button, its lock level with its first line,
    // and the table ends 16 above the lock.
    EXPECT_FALSE(form->tableView()->tableFooterView());
    ASSERT_TRUE(form->bottomTipsLabel() && form->bottomImageView());
    EXPECT_NEAR(form->submitButton()->frame().top() - form->bottomTipsLabel()->frame().bottom(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(form->bottomImageView()->frame().top(), form->bottomTipsLabel()->frame().top(), 0.5);
    EXPECT_NEAR(form->bottomImageView()->frame().left(), scaledToWidth(16), 0.5);
    EXPECT_NEAR(form->bottomImageView()->frame().top() - form->tableView()->frame().bottom(), scaledToWidth(16), 0.5);
    // The channel row first (only read-only rows round the card's top), then the field with the
    // stored value.
    ASSERT_EQ(form->tableView()->numberOfRows(0), 2);
    EXPECT_EQ(row(0)->reuseIdentifier(), "BVBankAuthChannelCell");
    EXPECT_EQ(row(0)->cornerRadius(), 0);
    EXPECT_EQ(qobject_cast<kit::TextField*>(form->rowViews().at(1))->text(), "priya@example.com");
    EXPECT_FALSE(form->submitButton()->isEnabled());  // nothing changed yet

    ASSERT_FALSE(form->deleteButton()->isHidden());
    tap(form->deleteButton());
    auto* sheet = qobject_cast<BVWithdrawDeleteViewController*>(form->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->delegate, form);
}

TEST_F(WithdrawFormScreenTest, ChoosingTheChosenChannelAgainStartsItsFieldsAfresh) {
    open(kBankForm);
    auto* number = qobject_cast<kit::TextField*>(form->rowViews().at(5));
    ASSERT_TRUE(number);
    QTest::keyClicks(number->lineEdit(), "6222");
    run();
    ASSERT_TRUE(form->submitButton()->isEnabled());
    auto* channel = qobject_cast<BVBankAuthChannelCell*>(row(2));
    ASSERT_TRUE(channel);
    tap(channel->selectView());
    ASSERT_TRUE(channel->selectView()->openPicker());
    tap(channel->selectView()->openPicker()->doneButton());  // "Local" again
    ASSERT_EQ(form->tableView()->numberOfRows(0), 7);
    number = qobject_cast<kit::TextField*>(form->rowViews().at(5));
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->text().isEmpty());
    EXPECT_FALSE(form->submitButton()->isEnabled());
}

TEST_F(WithdrawFormScreenTest, ADeletionIsSentWithAnExpiredCredential) {
    BVWithdrawalUserWallets wallet;
    wallet.id = QStringLiteral("77");
    wallet.type = QStringLiteral("paypal");
    wallet.withdrawChannelId = QStringLiteral("301");
    wallet.currencyCode = QStringLiteral("USD");
    requests->answers.insert_or_assign(BVCase::withdrawalMethods, json("[]"));
    open(kOutsideForm, wallet, QStringLiteral("1700000000"));
    tap(form->deleteButton());
    auto* sheet = qobject_cast<BVWithdrawDeleteViewController*>(form->presentedViewController());
    ASSERT_TRUE(sheet);
    tap(sheet->button());
    ASSERT_EQ(requests->count(BVCase::deleteWithdrawalMethods), 1);
    EXPECT_EQ(requests->lastBody(BVCase::deleteWithdrawalMethods).value("id").toString(), "77");
    EXPECT_EQ(requests->lastBody(BVCase::deleteWithdrawalMethods).value("credentials").toString(), "cred");
    EXPECT_EQ(requests->count(BVCase::withdrawalMethods), 1);
}

TEST_F(WithdrawFormScreenTest, ATurnedScreenSetsTheFormsFontsAndMarginsAtItsNewScale) {
    open(kOutsideForm);
    window->setOrientation(kit::Orientation::Landscape);
    run();
    ASSERT_GT(screenWidth(), 375);
    const struct {
        kit::Label* label;
        double size;
    } fonts[] = {{form->tipsLabel(), 12}, {form->bottomTipsLabel(), 12}, {form->submitButton()->titleLabel(), 14}};
    for (const auto& f : fonts) EXPECT_NEAR(kit::fontSize(f.label->font()), scaledToWidth(f.size), 0.01) << f.size;
    const QRectF bounds = form->view()->bounds();
    EXPECT_NEAR(form->tipsLabel()->frame().top(), navigationBarTotalHeight() + scaledToWidth(10), 0.5);
    EXPECT_NEAR(form->tipsLabel()->frame().width(), bounds.width() - scaledToWidth(32), 0.5);
    EXPECT_NEAR(form->submitButton()->frame().left(), scaledToWidth(22), 0.5);
    EXPECT_NEAR(bounds.width() - form->submitButton()->frame().right(), scaledToWidth(22), 0.5);
    EXPECT_NEAR(form->submitButton()->frame().height(), scaledToWidth(44), 0.5);
    EXPECT_NEAR(bounds.height() - form->submitButton()->frame().bottom(), bottomSafeAreaInset() + scaledToWidth(12), 0.5);
    EXPECT_NEAR(form->submitButton()->frame().top() - form->bottomTipsLabel()->frame().bottom(), scaledToWidth(16), 0.5);
    window->setOrientation(kit::Orientation::Portrait);
    run();
    EXPECT_NEAR(form->submitButton()->frame().left(), scaledToWidth(22), 0.5);
}
