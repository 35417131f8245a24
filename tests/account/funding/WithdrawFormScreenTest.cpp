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
#include "foundation/records/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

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

    void open(const char* kind, const std::optional<BVWithdrawalUserWallets>& wallet = std::nullopt) {
        form = new BVWithdrawalFormViewController;
        form->managerModel = BVWithdrawalManagerModel(json(kind));
        form->walletModel = wallet;
        form->model.credentials = QStringLiteral("cred");
        form->model.expiretime = QStringLiteral("4000000000");
        form->setViewModel(std::make_shared<BVWithdrawalFormViewModel>(
            BVWithdrawalFormViewModel::Services{requests, bvtest::FakeClock::atSeconds(1'800'000'000), rx::just(std::optional<BVUserModel>())}));
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(form, false);
        run();
    }
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tap(window.get(), v->convertRect(v->bounds(), nullptr).center());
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
    EXPECT_TRUE(qobject_cast<BVBankAuthFooterView*>(form->tableView()->tableFooterView()));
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
    // The card's foot is only its rounded strip: the note stands over the button.
    auto* foot = qobject_cast<BVBankAuthFooterView*>(form->tableView()->tableFooterView());
    ASSERT_TRUE(foot);
    EXPECT_TRUE(foot->bottomTipsLabel()->isHidden());
    ASSERT_TRUE(form->bottomTipsLabel());
    EXPECT_NEAR(form->submitButton()->frame().top() - form->bottomTipsLabel()->frame().bottom(), scaledToWidth(16), 0.5);
    EXPECT_LT(form->tableView()->frame().bottom(), form->bottomTipsLabel()->frame().top());
    // The channel row first, rounded as the card's top, then the field with the stored value.
    ASSERT_EQ(form->tableView()->numberOfRows(0), 2);
    EXPECT_EQ(row(0)->reuseIdentifier(), "BVBankAuthChannelCell");
    EXPECT_EQ(row(0)->maskedCorners(), unsigned(kit::TopCorners));
    EXPECT_EQ(qobject_cast<kit::TextField*>(form->rowViews().at(1))->text(), "priya@example.com");
    EXPECT_FALSE(form->submitButton()->isEnabled());  // nothing changed yet

    ASSERT_FALSE(form->deleteButton()->isHidden());
    tap(form->deleteButton());
    auto* sheet = qobject_cast<BVWithdrawDeleteViewController*>(form->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->delegate, form);
}
