// The commission transfer dialog in a window: what typing leaves in its amount field, when confirm
// takes a tap and what it hands on, cancel, and the dimmed area around the card.
#include "account/invite/BVCommissionWithdrawalView.h"
#include "base/alert/BVAlertView.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/text/Label.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Each show() builds a new dialog and hands it to the shared alert. The confirm callback writes
// into confirmed, so a test reads from that one field whether confirm ran and with which text.
class CommissionDialogWindow : public bvtest::RowWindowTest {
protected:
    // Empty until the callback runs, which keeps "never confirmed" apart from "confirmed with an
    // empty text".
    std::optional<QString> confirmed;
    BVCommissionWithdrawalView* dialog = nullptr;

    void TearDown() override {
        BVAlertView::hideAlert();
        bvtest::RowWindowTest::TearDown();
    }
    // May be called several times in one test: the previous alert goes first and the loop runs
    // before confirmed is reset, so nothing left over from the old dialog counts for the new one.
    void show(const QString& balance) {
        BVAlertView::hideAlert();
        run();
        confirmed.reset();
        dialog = new BVCommissionWithdrawalView(balance, [this](const QString& amount) { confirmed = amount; });
        BVAlertView::showAlert(dialog);
        run();
    }
    QLineEdit* field() const { return dialog->amountInputView()->textField()->lineEdit(); }
    // Sends the keys one at a time, so the field's filter works on each text in between: of
    // "1.234" the 4 arrives when "1.23" stands there and is dropped. Keys add to what the field
    // holds, so callers clear it between amounts.
    void type(const char* keys) {
        field()->setFocus();
        QTest::keyClicks(field(), QString::fromUtf8(keys));
        run();
    }
};

TEST_F(CommissionDialogWindow, TypingKeepsAPlainAmountOfTwoDecimals) {
    show("100");
    EXPECT_EQ(dialog->amountLabel()->text(), sys::localized("可划转").arg("100.00"));
    struct Case {
        const char* keys;
        const char* shown;
    };
    // A lone point gains a zero before it and "05" loses its zero; a third decimal, a second
    // point, a minus, a space and a letter are each left out while the keys around them stay.
    for (const Case& c : {Case{".", "0."}, Case{"05", "5"}, Case{"0.5", "0.5"}, Case{"1.234", "1.23"}, Case{"1.2.", "1.2"}, Case{"-5", "5"},
                          Case{"1 2a", "12"}}) {
        field()->clear();
        run();
        type(c.keys);
        EXPECT_EQ(field()->text(), c.shown) << c.keys;
    }
}

TEST_F(CommissionDialogWindow, ConfirmHandsOnTheAmountAsShownAndCancelNothing) {
    show("100");
    EXPECT_FALSE(dialog->sureButton()->isEnabled());
    type("0");
    EXPECT_FALSE(dialog->sureButton()->isEnabled()) << "zero is no amount";
    field()->clear();
    type("250.5");
    EXPECT_TRUE(dialog->sureButton()->isEnabled()) << "above the balance: the caller refuses it, not the dialog";
    // The dimmed area round the card takes no tap.
    bvtest::tap(window.get(), QPointF(4, 4));
    run();
    EXPECT_EQ(BVAlertView::shared().showView(), dialog);
    EXPECT_NE(dialog->superview(), nullptr);
    kit::View* sure = dialog->sureButton();
    bvtest::tapOn(window.get(), sure);
    run();
    // The callback gets the text as typed, "250.5", not padded to "250.50".
    EXPECT_EQ(confirmed, std::optional<QString>("250.5"));
    EXPECT_EQ(dialog->superview(), nullptr) << "gone from the window";

    // A second dialog with confirmed reset, so the empty value below speaks for cancel alone.
    show("100");
    type("5");
    kit::View* cancel = dialog->cancelButton();
    bvtest::tapOn(window.get(), cancel);
    run();
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(dialog->superview(), nullptr) << "gone from the window";
}

TEST_F(CommissionDialogWindow, NoBalanceNeverConfirms) {
    // Zero in two spellings, an empty balance and one that is no number; the typed 12 would be a
    // valid amount with money to transfer, so the balance alone keeps the button off.
    for (const char* balance : {"0", "0.00", "", "abc"}) {
        show(QString::fromLatin1(balance));
        type("12");
        EXPECT_FALSE(dialog->sureButton()->isEnabled()) << balance;
    }
}

} // namespace
