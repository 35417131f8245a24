// The account form's rows in a window: the text row reports each edit under its key, the choice
// rows open the bottom picker over their options (read-only with one or none), report the choice
// (the channel by its id) and start afresh when configured again.
#include "account/withdraw/BVBankAuthBranchEntryView.h"
#include "account/withdraw/BVBankAuthChannelCell.h"
#include "account/withdraw/BVBankAuthCurrencyCell.h"
#include "account/withdraw/BVBankAuthSelectCell.h"
#include "account/withdraw/BVBankAuthTextCell.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "base/picker/BVTextPickerSheet.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/Font.h"
#include "kit/theme/Theme.h"
#include "base/display/ScreenMetrics.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

BVWithdrawalFormField formField(const QString& key, QStringList options = {}, const QString& value = {}, bool required = true) {
    BVWithdrawalFormField field;
    field.key = key;
    field.label = QStringLiteral("Label ") + key;
    field.options = std::move(options);
    field.value = value;
    field.required = required;
    return field;
}

class WithdrawFormCellsTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    QList<std::pair<QString, QString>> reports;

    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
    }
    template <class Cell>
    Cell* place(Cell* cell) {
        page->view()->addSubview(cell);
        cell->setFrame({0, 100, 375, 90});
        run();
        return cell;
    }
    // Opens the row's picker, turns the wheel to `row` and confirms.
    void pick(BVUserVerifySelectView* select, int row) {
        run();  // a row made by the configuration is laid out
        bvtest::tapOn(window.get(), select);
        run();
        ASSERT_TRUE(select->openPicker());
        select->openPicker()->wheel()->settle(row);
        kit::Button* done = select->openPicker()->doneButton();
        bvtest::tapOn(window.get(), done);
        run();
    }
    std::function<void(const QString&, const QString&)> recorder() {
        return [this](const QString& key, const QString& value) { reports.append({key, value}); };
    }
};

} // namespace

TEST_F(WithdrawFormCellsTest, TextRowMarksOptionalFieldsAndReportsEachEditNotTheConfiguredValue) {
    auto* cell = place(new BVBankAuthTextCell);
    cell->configure(formField("iban", {}, "DE12", false), recorder());
    EXPECT_EQ(cell->titleLabel()->text(), "Label iban " + sys::localized("选填"));
    EXPECT_EQ(cell->entryView()->textField()->text(), "DE12");
    EXPECT_TRUE(reports.isEmpty());
    cell->configure(formField("swift"), recorder());  // reused: the earlier key reports no more
    EXPECT_EQ(cell->titleLabel()->text(), "Label swift ");
    cell->entryView()->textField()->setText(QString());
    cell->entryView()->textField()->becomeFirstResponder();
    QTest::keyClicks(cell->entryView()->textField()->lineEdit(), "AB");
    EXPECT_EQ(reports, (QList<std::pair<QString, QString>>{{"swift", "A"}, {"swift", "AB"}}));
}

TEST_F(WithdrawFormCellsTest, ChoiceRowsAreReadOnlyWithOneOptionAndReportAPickedOne) {
    auto* cell = place(new BVBankAuthSelectCell);
    cell->configure(formField("kind", {"Savings"}), recorder());
    EXPECT_EQ(cell->selectView()->titleLabel()->text(), "Savings");
    EXPECT_TRUE(cell->selectView()->iconImageView()->isHidden());
    EXPECT_FALSE(cell->selectView()->isUserInteractionEnabled());

    cell->configure(formField("kind", {"Savings", "Checking"}, "Other"), recorder());
    EXPECT_EQ(cell->selectView()->titleLabel()->text(), "Other");
    EXPECT_EQ(cell->selectView()->selectIndex, 0);
    pick(cell->selectView(), 1);
    EXPECT_EQ(reports, (QList<std::pair<QString, QString>>{{"kind", "Checking"}}));
    EXPECT_EQ(cell->selectView()->titleLabel()->text(), "Checking");
    EXPECT_EQ(cell->selectView()->selectIndex, 1);
}

TEST_F(WithdrawFormCellsTest, ChannelRowReportsTheChosenChannelsIdAndCurrencyKeepsItsCodeUntilConfigured) {
    BVWithdrawalChannel fast, slow;
    fast.id = "301";
    fast.name = "Fast";
    slow.id = "302";
    slow.name = "Slow";
    QStringList ids;
    auto* channel = place(new BVBankAuthChannelCell);
    channel->configure({fast, slow}, "Fast", [&ids](const QString& id) { ids.append(id); });
    pick(channel->selectView(), 1);
    EXPECT_EQ(ids, QStringList{"302"});

    BVWithdrawalCurrencyForm usd, eur;
    usd.currencyCode = "USD";
    eur.currencyCode = "EUR";
    QStringList codes;
    auto* currency = new BVBankAuthCurrencyCell;
    page->view()->addSubview(currency);
    currency->setFrame({0, 300, 375, 90});
    run();
    currency->configure({usd, eur}, "USD", [&codes](const QString& code) { codes.append(code); });
    pick(currency->selectView(), 1);
    EXPECT_EQ(codes, QStringList{"EUR"});
    EXPECT_EQ(currency->selectView()->titleLabel()->text(), "USD");
    currency->configure({usd}, "USD", [&codes](const QString& code) { codes.append(code); });
    EXPECT_FALSE(currency->selectView()->isUserInteractionEnabled());
}

TEST_F(WithdrawFormCellsTest, TheEntryAndItsPlaceholderFollowTheTheme) {
    bvtest::LooksRestored restored;
    kit::Theme::setIndex(1);
    auto* cell = place(new BVBankAuthTextCell);
    cell->configure(formField(QStringLiteral("number")), recorder());
    run();
    kit::TextField* text = cell->entryView()->textField();
    ASSERT_TRUE(text->text().isEmpty());
    EXPECT_EQ(text->placeholder(), sys::localized(QStringLiteral("请输入")));
    // The placeholder is the regular face at 14 while the typed text is medium.
    EXPECT_EQ(text->shownFont().weight(), QFont::Normal);
    EXPECT_NEAR(kit::fontSize(text->shownFont()), scaledToWidth(14), 0.01);
    EXPECT_EQ(text->font().weight(), QFont::Medium);
    const struct {
        int theme;
        QColor fill, placeholder;
    } looks[] = {{1, QColor("#F8F8F8"), QColor(51, 51, 51, 77)}, {0, QColor("#282E35"), QColor(255, 255, 255, 77)}};
    for (const auto& look : looks) {
        kit::Theme::setIndex(look.theme);
        run();
        EXPECT_EQ(cell->entryView()->backgroundColor(), look.fill) << look.theme;
        const QColor shown = text->lineEdit()->palette().color(QPalette::PlaceholderText);
        EXPECT_EQ(shown.rgb(), look.placeholder.rgb()) << look.theme;
        EXPECT_NEAR(shown.alphaF(), 0.3, 0.01) << look.theme;
    }
}
