// The lots editor of the one-click bar in a window: its plus and minus buttons step by the minimum
// within the range, grey out at the ends, and are the system's symbols in the theme's text colour;
// typed lots are cleaned and settle within the range.
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "support/WindowTest.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/UnitTextField.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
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

// Typing is cleaned as it comes in (characters, leading zeros, integer digits, the minimum's
// decimals) and the end of editing settles on the range; the published lots follow each step.
TEST_F(OneClickLotsEditor, TypedLotsAreCleanedAndSettleWithinTheRangeAtTheEnd) {
    const struct Case {
        const char *min, *max; // null: no range given yet
        const char *typed, *shown, *settled;
    } cases[] = {
        {"0.01", "50", "abc1.234", "1.23", "1.23"}, {"0.01", "50", ".", "0.", "0.01"},
        {"0.01", "50", "1234567.5", "123456.5", "50"}, {"0.01", "50", "0005", "5", "5"},
        {"0.01", "50", "1.2.3", "1.23", "1.23"}, // key by key: the second point is dropped as it comes
        {"0.01", "50", "3.", "3.", "3"},
        {"0.01", "50", "0", "0", "0.01"},           {"0.01", "50", "", "", "0.01"},
        {"1", "20", "2.5", "25", "20"},             {nullptr, nullptr, "0.5", "5", ""},
    };
    window->show();
    QApplication::setActiveWindow(window.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.min ? c.min : "-") + " " + c.typed);
        auto* editor = place(new BVDetailOneClickEditView);
        if (c.min) editor->setRange(QString::fromLatin1(c.min), QString::fromLatin1(c.max));
        QLineEdit* keys = editor->editTextField()->lineEdit();
        editor->editTextField()->becomeFirstResponder();
        run();
        EXPECT_FALSE(editor->tipViewState.value()) << "the tip shows while typing";
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Backspace);
        QTest::keyClicks(keys, QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->editTextField()->text(), c.shown);
        EXPECT_EQ(editor->manuaValue.value(), c.shown);
        editor->editTextField()->resignFirstResponder();
        run();
        EXPECT_TRUE(editor->tipViewState.value());
        EXPECT_EQ(editor->editTextField()->text(), c.settled);
        EXPECT_EQ(editor->manuaValue.value(), c.settled);
        delete editor;
    }
}

// The field's keyboard takes the theme's look, dark in the dark theme and light in the light one,
// and follows a theme switch.
TEST_F(OneClickLotsEditor, TheKeyboardTakesTheThemesLook) {
    auto* editor = place(new BVDetailOneClickEditView);
    for (int theme : {0, 1, 0}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        run();
        EXPECT_EQ(editor->editTextField()->keyboardAppearance(), theme == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
    }
}

// In a language whose decimal separator is a comma the editor takes the comma, not the point, and
// steps in it: a range 0,01 to 50 types 1,25 and plus from 0,01 gives 0,02.
TEST_F(OneClickLotsEditor, ACommaLocaleTakesTheCommaAndStepsInIt) {
    bvtest::LocaleScope locale("de_DE");
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* editor = place(new BVDetailOneClickEditView);
    editor->setRange(QStringLiteral("0,01"), QStringLiteral("50"));
    run();
    EXPECT_EQ(editor->editTextField()->text(), "0,01");
    tap(editor->plusButton());
    EXPECT_EQ(editor->manuaValue.value(), "0,02");
    QLineEdit* keys = editor->editTextField()->lineEdit();
    editor->editTextField()->becomeFirstResponder();
    run();
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_Backspace);
    QTest::keyClicks(keys, QStringLiteral("1.5"));
    EXPECT_EQ(editor->manuaValue.value(), "15") << "the point is not taken";
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_Backspace);
    QTest::keyClicks(keys, QStringLiteral("1,25"));
    EXPECT_EQ(editor->manuaValue.value(), "1,25");
    editor->editTextField()->resignFirstResponder();
    run();
    EXPECT_EQ(editor->manuaValue.value(), "1,25");
}
