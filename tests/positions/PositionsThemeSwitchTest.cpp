// Colours of the positions screens that are theme pairs but are set while a view is filled or a
// tab changes: after a switch between the dark and the light theme each shows the new theme's
// colour at once.
#include "kit/text/Label.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPositionDetailCouponCell.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

kit::Label* labelWithText(kit::View* root, const QString& text) {
    for (kit::Label* label : root->findChildren<kit::Label*>())
        if (label->text() == text || label->attributedText().string() == text) return label;
    return nullptr;
}

} // namespace

TEST(PositionsThemeSwitch, FilledColoursFollowASwitchOfTheme) {
    kit::Theme::setIndex(0);
    auto tabs = std::make_unique<BVTradePositionContentView>();
    tabs->switchTab(1);
    auto sheet = std::make_unique<BVMarginLevelViewController>();
    kit::View* sheetView = sheet->view();
    sheetView->setFrame({0, 0, 375, 632});  // laid out, its table shows its sections
    sheetView->layoutIfNeeded();
    kit::Label* title = labelWithText(sheetView, sys::localized(QStringLiteral("保证金水平")));
    kit::Label* section = labelWithText(sheetView, sys::localized(QStringLiteral("强制平仓规则")));
    kit::Label* body = labelWithText(sheetView, sheet->data().at(1));
    ASSERT_TRUE(title && section && body);
    // A voucher row filled with an amount and then, reused, with none; and one with an amount.
    BVPositionDetailCouponCell noVoucher, voucher;
    noVoucher.configure(QStringLiteral("Voucher:"), QStringLiteral("$5.00"));
    noVoucher.configure(QStringLiteral("Voucher:"), QStringLiteral("$0.00"));
    voucher.configure(QStringLiteral("Voucher:"), QStringLiteral("$0,00"));

    const auto text = [](int theme, double alpha) { return GlobalPicker::themeTextPrimary().withAlpha(alpha).at(theme); };
    struct Case {
        const char* name;
        std::function<QColor()> shown;
        std::function<QColor(int theme)> expected;
    };
    const std::vector<Case> cases{
        {"badge of the tab not chosen", [&] { return tabs->leftContentView()->backgroundColor(); },
         [](int theme) { return GlobalPicker::themeTextFaded().at(theme); }},
        {"margin sheet's title", [&] { return title->textColor(); }, [&](int theme) { return text(theme, 0.9); }},
        {"margin sheet's section title", [&] { return section->textColor(); }, [&](int theme) { return text(theme, 1); }},
        {"margin sheet's paragraph", [&] { return body->attributedText().attributesAt(0).color.value_or(QColor()); },
         [&](int theme) { return text(theme, 0.5); }},
        {"voucher row's caption", [&] { return noVoucher.titleLabel()->textColor(); }, [&](int theme) { return text(theme, 1); }},
        {"voucher row's zero amount", [&] { return noVoucher.valueLabel()->textColor(); }, [&](int theme) { return text(theme, 1); }},
        {"voucher row's amount", [&] { return voucher.valueLabel()->textColor(); }, [](int) { return GlobalPicker::highlightOrange(); }},
    };
    for (int theme : {0, 1, 0}) {
        kit::Theme::setIndex(theme);
        for (const Case& c : cases) EXPECT_EQ(c.shown(), c.expected(theme)) << c.name << " in theme " << theme;
    }
    EXPECT_EQ(tabs->rightContentView()->backgroundColor(), GlobalPicker::themeBlueColor()) << "the chosen tab's badge";
}
