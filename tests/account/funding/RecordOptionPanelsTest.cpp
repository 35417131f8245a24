// The records pages' option panels in a window, by taps: what a confirmed choice hands the page
// (the button's title first, then the query value), and how a panel that closes without a
// confirmation drops the choice as soon as it starts to slide away.
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

using Kind = BVRecordOptionFilterView::Kind;

class RecordOptionPanels : public bvtest::RowWindowTest {
protected:
    QStringList heard;  // "title:" and "value:" in the order the page hears them

    BVRecordOptionFilterView* open(Kind kind, bool animated = false) {
        auto* panel = new BVRecordOptionFilterView(kind);
        root->view()->addSubview(panel);
        panel->setFrame({0, 35, 375, 700});
        panel->hideSelf = [this, panel](const QString& title) {
            heard << QStringLiteral("title:") + title;
            panel->hide(true);  // the page closes the panel
        };
        panel->valueConfig = [this](const QString& value) { heard << QStringLiteral("value:") + value; };
        run(0);
        panel->show(animated);
        run();
        return panel;
    }
    static bool checked(BVRecordOptionFilterView* panel, int option) {
        return panel->selectView()->optionButton(0, option)->titleColor() == GlobalPicker::themeBlueColor();
    }
};

} // namespace

TEST_F(RecordOptionPanels, AConfirmedChoiceSendsItsTitleThenItsValue) {
    struct Case {
        Kind kind;
        int option;  // tapped before "确定"; -1 taps none
        const char* title;
        const char* value;
    };
    const Case cases[] = {{Kind::DepositState, -1, "状态", ""},         {Kind::DepositState, 1, "已筛选", "1"},
                          {Kind::DepositState, 3, "已筛选", "0"},       {Kind::DepositState, 4, "已筛选", "-1"},
                          {Kind::WithdrawalState, -1, "状态", ""},      {Kind::WithdrawalState, 2, "已筛选", "2"},
                          {Kind::WithdrawalState, 3, "已筛选", "0"},    {Kind::DepositChannel, -1, "入金", "4"},
                          {Kind::DepositChannel, 1, "活动赠金", "5"},   {Kind::DepositChannel, 2, "佣金", "6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + "/" + c.value);
        heard.clear();
        BVRecordOptionFilterView* panel = open(c.kind);
        EXPECT_TRUE(checked(panel, 0)) << "the first option is the default";
        if (c.option >= 0) tap(panel->selectView()->optionButton(0, c.option));
        tap(panel->buttonView()->sureButton());
        const QStringList sent{QStringLiteral("title:") + sys::localized(QString::fromUtf8(c.title)), QStringLiteral("value:") + QString::fromUtf8(c.value)};
        EXPECT_EQ(heard, sent);
        // The same choice confirmed again is sent again.
        panel->show(false);
        run();
        tap(panel->buttonView()->sureButton());
        EXPECT_EQ(heard, sent + sent);
        delete panel;
    }
}

// Closed by the dim area, after an option tap or a reset, a panel sends an empty title and no
// value; the choice in force shows again as soon as the content starts to slide up, and the
// channel panel's shorter content slides from as high as the status panels'.
TEST_F(RecordOptionPanels, AnUnconfirmedChoiceGoesAsThePanelStartsToClose) {
    const double s = scaledToWidth(1);
    BVRecordOptionFilterView* panel = open(Kind::DepositChannel);
    tap(panel->selectView()->optionButton(0, 2));
    tap(panel->buttonView()->sureButton());  // "佣金" in force
    heard.clear();

    panel->show(true);
    run(0);
    EXPECT_NEAR(panel->contentView()->presentationFrame().top(), -202 * s, 0.5) << "the slide starts 202 above the panel";
    run(150);
    EXPECT_LT(panel->contentView()->presentationFrame().top(), -1.0);
    EXPECT_GT(panel->contentView()->presentationFrame().top(), -202 * s);
    run(300);
    EXPECT_NEAR(panel->contentView()->presentationFrame().top(), 0, 0.5);

    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "option");
        heard.clear();
        if (reset) tap(panel->buttonView()->resetButton());
        else tap(panel->selectView()->optionButton(0, 1));
        EXPECT_TRUE(checked(panel, reset ? 0 : 1));
        // A tap on the dim area under the content.
        const QRectF box = panel->convertRect(panel->bounds(), nullptr);
        bvtest::tap(window.get(), {box.center().x(), box.bottom() - 40});
        run(100);
        EXPECT_EQ(heard, QStringList{QStringLiteral("title:")});
        EXPECT_FALSE(panel->isHidden()) << "still sliding up";
        EXPECT_TRUE(checked(panel, 2)) << "the choice in force, at once";
        run(400);
        EXPECT_TRUE(panel->isHidden());
        panel->show(false);
        run();
        EXPECT_TRUE(checked(panel, 2));
    }
}
