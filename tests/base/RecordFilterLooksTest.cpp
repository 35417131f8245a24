// The record filter kit's looks: the option cells' chosen and plain looks, the option and preset
// grids' columns and sizes, and the reset and confirm bar.
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "support/Taps.h"
#include "support/WindowTest.h"

#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "base/recordfilter/BVRecordTimeOrderBar.h"
#include "base/palette/BasePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"

namespace {

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

struct RecordFilterLooks : bvtest::WindowTest {};

} // namespace

TEST_F(RecordFilterLooks, OptionCellsGridsAndTheConfirmBar) {
    auto* grid = new BVDetailOrderFilterSelectView(3);
    window->addSubview(grid);
    grid->setFrame({0, 0, 375, 300});
    grid->setGroups({{"Kind", 1, {"a", "b", "c", "d", "e", "f", "g"}}});
    run(0);
    // Seven options: rows of 3, 3 and 1, each (375 - 64) / 3 - 1 by 40, 16 apart.
    const double item = (375 - scaledToWidth(64)) / 3 - 1;
    for (int k = 0; k < 7; ++k) {
        const QRectF frame = grid->optionButton(0, k)->frame();
        EXPECT_NEAR(frame.width(), item, 0.01) << k;
        EXPECT_NEAR(frame.height(), scaledToWidth(40), 0.01) << k;
        EXPECT_NEAR(frame.left(), scaledToWidth(16) + (k % 3) * (item + scaledToWidth(16)), 0.01) << k;
        EXPECT_NEAR(frame.top(), scaledToWidth(26) + (k / 3) * scaledToWidth(40 + 16), 0.01) << k;
    }
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        kit::Button* chosen = grid->optionButton(0, 1);
        kit::Button* plain = grid->optionButton(0, 0);
        EXPECT_EQ(chosen->backgroundColor(), withAlpha(GlobalPicker::themeBlueColor(), 0.2)) << theme;
        EXPECT_EQ(chosen->titleColor(), GlobalPicker::themeBlueColor()) << theme;
        EXPECT_EQ(plain->backgroundColor(), GlobalPicker::themeBackgroundDateButton().at(theme)) << theme;
        EXPECT_EQ(plain->titleColor(), withAlpha(GlobalPicker::themeTextPrimary().at(theme), theme == 0 ? 0.5 : 1)) << theme;
    }
    // A tap on the chosen option reports it again; the grid changes nothing by itself.
    QList<std::pair<int, int>> taps;
    grid->selectIndex = [&](int g, int k) { taps.append({g, k}); };
    bvtest::tapOn(window.get(), grid->optionButton(0, 1));
    EXPECT_EQ(taps, (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(grid->groups().first().selectIndex, 1);

    // The date presets: two columns of 164.5 × 40 on a 375-point screen, 10 apart, under the title.
    auto* time = new BVDetailTimeFilterView;
    window->addSubview(time);
    time->setFrame({0, 100, 375, 600});
    time->show(false);
    run(0);
    for (int k = 0; k < 4; ++k) {
        const QRectF frame = time->selectView()->optionButton(0, k)->frame();
        EXPECT_NEAR(frame.width(), (375 - scaledToWidth(42)) * 0.5 - 2, 0.01) << k;
        EXPECT_NEAR(frame.height(), scaledToWidth(40), 0.01) << k;
        EXPECT_NEAR(frame.bottom(), k < 2 ? scaledToWidth(128 - 50) : scaledToWidth(128), 0.01) << k;
    }

    // The confirm bar: "重置" in grey on the leading half, "确定" in the accent colour on the other.
    BVDetailOrderFilterButtonView* bar = time->affirmView();
    EXPECT_EQ(bar->resetButton()->titleColor(), GlobalPicker::inactiveGrey());
    EXPECT_EQ(bar->sureButton()->titleColor(), GlobalPicker::themeBlueColor());
    EXPECT_LT(bar->resetButton()->frame().right(), bar->sureButton()->frame().left() + 0.01);
    EXPECT_NEAR(bar->resetButton()->frame().left(), scaledToWidth(16), 0.01);
}

// A renamed date-range button keeps to the bar's leading inset, whatever its title's length.
TEST_F(RecordFilterLooks, ARenamedButtonStaysAtItsEdge) {
    auto* bar = new BVRecordTimeOrderBar;
    window->addSubview(bar);
    bar->setFrame({0, 0, 375, 35});
    run(0);
    for (const char* title : {"X", "A much longer title than before"}) {
        bar->panelClosed(bar->timeButton(), QString::fromUtf8(title));
        run(0);
        const QRectF frame = bar->timeButton()->frame();
        EXPECT_NEAR(frame.left(), scaledToWidth(24), 0.01) << title;
        EXPECT_NEAR(frame.width(), std::min((375 - scaledToWidth(48)) / 3, bar->timeButton()->intrinsicContentSize().width()), 0.01) << title;
    }
}

// The line along the top of the option panels' reset and confirm bar is 0.6 points high; that of
// the date-range panel's bar, like the line down the middle of both, one device pixel.
TEST_F(RecordFilterLooks, TheBarsTopLineIsFixedOnOptionPanelsAndAHairlineOnTheDateRange) {
    auto* order = new BVDetailOrderFilterView;
    auto* time = new BVDetailTimeFilterView;
    struct Case { BVDetailOrderFilterButtonView* bar; double top; };
    for (BVRecordFilterState* panel : std::initializer_list<BVRecordFilterState*>{order, time}) {
        window->addSubview(panel);
        panel->setFrame({0, 100, 375, 600});
        panel->show(false);
    }
    run(0);
    for (const Case& c : {Case{order->buttonView(), 0.6}, Case{time->affirmView(), hairlineWidth()}}) {
        EXPECT_DOUBLE_EQ(c.bar->hLine()->frame().height(), c.top);
        EXPECT_DOUBLE_EQ(c.bar->hLine()->frame().width(), 375);
        EXPECT_DOUBLE_EQ(c.bar->vLine()->frame().width(), hairlineWidth());
        EXPECT_DOUBLE_EQ(c.bar->vLine()->frame().height(), c.bar->frame().height());
    }
}

// An option's text keeps 3 points (scaled) from either side of its cell, on every layout pass.
TEST_F(RecordFilterLooks, AnOptionsTextKeepsClearOfItsCellsSides) {
    auto* grid = new BVDetailOrderFilterSelectView(3);
    window->addSubview(grid);
    grid->setFrame({0, 0, 375, 300});
    grid->setGroups({{"Kind", 0, {"All", "Provisionsübertrag", "A much longer option text than a cell holds on one line"}}});
    run(0);
    for (int k = 0; k < 3; ++k) {
        kit::Button* option = grid->optionButton(0, k);
        const QRectF text = option->titleLabel()->frame();
        EXPECT_NEAR(text.width(), option->bounds().width() - scaledToWidth(6), 0.01) << k;
        EXPECT_NEAR(text.left(), scaledToWidth(3), 0.01) << k;
    }
    grid->setFrame({0, 0, 320, 300});
    run(0);
    kit::Button* option = grid->optionButton(0, 1);
    EXPECT_NEAR(option->titleLabel()->frame().width(), option->bounds().width() - scaledToWidth(6), 0.01) << "after a new width";
}
