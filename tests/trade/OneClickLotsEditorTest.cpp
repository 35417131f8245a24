// The lots editor of the one-click bar in a window: its plus and minus buttons step by the minimum
// within the range, grey out at the ends, and are the system's symbols in the theme's text colour.
#include "foundation/GlobalPicker.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "support/WindowTest.h"
#include "trade/bottombar/BVDetailOneClickViews.h"

#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class OneClickLotsEditor : public bvtest::RowWindowTest {
protected:
    void TearDown() override {
        kit::Theme::setIndex(0);
        bvtest::RowWindowTest::TearDown();
    }
};

} // namespace

TEST_F(OneClickLotsEditor, TapsStepByTheMinimumWithinTheRange) {
    auto* editor = place(new BVDetailOneClickEditView);
    editor->setRange(QStringLiteral("0.01"), QStringLiteral("0.03"));
    run();
    EXPECT_EQ(editor->manuaValue.value(), "0.01");
    EXPECT_EQ(editor->minusButton()->alpha(), 0.5) << "at the minimum";

    // Each tap steps by one minimum; at the maximum the plus button greys out and takes no tap.
    const struct {
        bool plus;
        const char* shown;
        double plusAlpha, minusAlpha;
    } steps[] = {{true, "0.02", 1, 1}, {true, "0.03", 0.5, 1}, {true, "0.03", 0.5, 1}, {false, "0.02", 1, 1}, {false, "0.01", 1, 0.5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        tap(step.plus ? editor->plusButton() : editor->minusButton());
        EXPECT_EQ(editor->manuaValue.value(), step.shown);
        EXPECT_EQ(editor->editTextField()->text(), step.shown);
        EXPECT_EQ(editor->plusButton()->alpha(), step.plusAlpha);
        EXPECT_EQ(editor->minusButton()->alpha(), step.minusAlpha);
    }
}

TEST_F(OneClickLotsEditor, TheStepButtonsAreTintedSymbolsThatFollowTheTheme) {
    auto* editor = place(new BVDetailOneClickEditView);
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        for (kit::Button* button : {editor->plusButton(), editor->minusButton()}) {
            EXPECT_TRUE(button->title().isEmpty());
            EXPECT_FALSE(button->image().isNull());
            // The symbol's middle, where its strokes cross, is drawn in the tint.
            const QImage drawn = button->grab().toImage();
            const QColor middle = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), tint = GlobalPicker::themeTextPrimary().at(theme);
            EXPECT_LE(std::abs(middle.red() - tint.red()) + std::abs(middle.green() - tint.green()) + std::abs(middle.blue() - tint.blue()), 12)
                << middle.name().toStdString() << " for " << tint.name().toStdString();
        }
    }
}
