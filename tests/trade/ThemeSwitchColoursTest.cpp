// Colours of the trade screens that are theme pairs but are set while a view is filled: after a
// switch between the dark and the light theme each must show the new theme's colour at once,
// without the view being filled again.
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/text/AttributedText.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "support/WindowTest.h"
#include "trade/instrument/menu/BVProductListHeaderView.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/market/BVTradeFourthCollectionViewCell.h"
#include "trade/market/BVTradeSecondCollectionViewCell.h"
#include "trade/market/BVTradeStyleSwitchViewController.h"
#include "trade/market/BVTradeThirdCollectionViewCell.h"
#include "trade/panels/BVIndexView.h"
#include "trade/strategies/ai/BVAIStrategyCells.h"
#include "trade/strategies/order/BVAIStrategyDetailNowView.h"
#include "trade/strategies/order/BVAIStrategyLevelButton.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "foundation/palette/TextColors.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Both prices stand above their close (101 against 100, 100.9 against 100), so the same row with
// status "1" counts as rising. AnOpenRowKeepsItsTrendFillThroughASwitch relies on this and changes
// nothing but the status.
BVProductModel closedRow() {
    BVProductModel row;
    row.name = QStringLiteral("Gold");
    row.feature = QStringLiteral("XAUUSD");
    row.maxMulti = QStringLiteral("100");
    row.priceDigits = 2;
    row.buyPrice = 101;
    row.buyClosePrice = 100;
    row.salePrice = 100.9;
    row.sellClosePrice = 100;
    row.originData = true;
    row.status = QStringLiteral("0");
    row.tradeStatus = QStringLiteral("1");
    row.inventory = QStringLiteral("0");
    return row;
}

// Two regions give the bar a second chip: the chip cases read the chip at index 1 and expect it in
// the plain colour, not in that of a chosen chip.
BVProductCategoryModel twoRegions() {
    BVProductCategoryModel category;
    category.id = QStringLiteral("4");
    for (const char* id : {"us", "hk"}) {
        BVProductCategoryCountryModel region;
        region.id = QString::fromLatin1(id);
        // The id doubles as the code, and its upper case is the name, so "us" gives a region named
        // "US".
        region.name = region.id.toUpper();
        region.code = region.id;
        category.country.append(region);
    }
    return category;
}

// The technical summary's label that shows `verdict` in its list.
kit::Label* summaryVerdictLabel(BVIndexView* panel, TradeSignal verdict) {
    // A row's label is known only by its text, so the verdict's display text is the key.
    // isVisibleTo(panel) passes over labels hidden inside the panel and does not depend on the
    // window itself being shown. With no match the result is null, which the caller turns into an
    // invalid colour.
    for (kit::Label* label : panel->listTableView()->findChildren<kit::Label*>())
        if (label->text() == displayText(verdict) && label->isVisibleTo(panel)) return label;
    return nullptr;
}

// The colour is taken by value, so the palette's entry stays as it is. The alpha replaces the one
// the colour had; it does not multiply it.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// Places views in a live window under a known theme. The theme index is global, 0 for dark and 1
// for light, so it is set before a test and put back after it.
class ThemeSwitchColours : public bvtest::WindowTest {
protected:
    kit::ViewController* screen = new kit::ViewController;
    void SetUp() override {
        kit::Theme::setIndex(0);
        // This setting is stored outside the fixture, so it is given a fixed value before a cell
        // is built that might read it.
        BVUserDefaults::set(0, BVUserDefaultsKey::priceDisplayKey);
        window->setRootViewController(screen);
        run(0);
    }
    // The dark theme comes back before the base teardown, so a test that stops while the light
    // theme is on does not pass it to the next one.
    void TearDown() override {
        kit::Theme::setIndex(0);
        bvtest::WindowTest::TearDown();
    }
    // Views of earlier cases are not removed and lie on top of each other at (0, 100). That does
    // no harm here, because colours are read from the objects and nothing is tapped.
    template <class V>
    V* place(V* view, QSizeF size) {
        screen->view()->addSubview(view);
        view->setFrame(QRectF(QPointF(0, 100), size));
        run(0);
        return view;
    }
};

} // namespace

// Each case builds its view in the dark theme and names the colour it reads and that colour's
// value in each theme.
TEST_F(ThemeSwitchColours, FilledColoursFollowASwitchOfTheme) {
    struct Case {
        const char* name;
        // The outer function builds and fills the view once; the inner one it returns reads the
        // colour, and can be called again after a switch without filling the view a second time.
        std::function<std::function<QColor()>()> build;
        // Takes the theme as an argument, so the wanted value comes from the palette pair itself
        // and not from what the view shows.
        std::function<QColor(int theme)> expected;
    };
    const auto fillStrong = [](int theme) { return GlobalPicker::themeFillStrong().at(theme); };
    const auto plainChip = [](int theme) { return withAlpha(GlobalPicker::themeTextPrimary().at(theme), 0.8); };
    // The build functions may capture by reference because they run inside this test. The readers
    // they return copy their pointers instead, as the locals of a build function are gone once it
    // returns.
    const std::vector<Case> cases{
        {"closed percent badge of a row",
         [&] {
             auto* cell = place(new BVTradeThirdCollectionViewCell, {375, 56});
             cell->configureMarket(closedRow());
             return std::function<QColor()>([cell] { return cell->rateLabel()->backgroundColor(); });
         },
         fillStrong},
        {"closed price boxes of a two-price row",
         [&] {
             auto* cell = place(new BVTradeSecondCollectionViewCell, {375, 90});
             cell->configureMarket(closedRow());
             // Two boxes are checked through one colour: if they differ, the reader gives an
             // invalid QColor, which equals no expected value, so one box lagging behind the
             // switch fails the case.
             return std::function<QColor()>([cell] {
                 return cell->buyPriceLabel()->backgroundColor() == cell->sellPriceLabel()->backgroundColor()
                            ? cell->buyPriceLabel()->backgroundColor() : QColor();
             });
         },
         fillStrong},
        {"closed price boxes of a two-price tile",
         [&] {
             auto* cell = place(new BVTradeFourthCollectionViewCell, {375, 100});
             cell->configureMarket(closedRow());
             return std::function<QColor()>([cell] {
                 return cell->buyBox()->backgroundColor() == cell->sellBox()->backgroundColor() ? cell->buyBox()->backgroundColor() : QColor();
             });
         },
         fillStrong},
        {"strength of a row's price flash",
         [&] {
             auto* cell = place(new BVTradeThirdCollectionViewCell, {375, 56});
             // The match uses rgb(), which leaves the alpha out, since the alpha is the very thing
             // under test: 0.12 in the dark theme and 0.08 in the light one over the same rise
             // colour. The cell needs no market for this.
             kit::GradientView* flash = nullptr;  // the rise's, beside the fall's
             for (kit::GradientView* view : cell->contentView()->findChildren<kit::GradientView*>())
                 if (view->colors().back().rgb() == BVMarketCellColors::rise().rgb()) flash = view;
             return std::function<QColor()>([flash] { return flash ? flash->colors().back() : QColor(); });
         },
         [](int theme) { return withAlpha(BVMarketCellColors::rise(), theme == 0 ? 0.12 : 0.08); }},
        {"plain region chip of a market",
         [&] {
             auto* bar = place(new BVMarketCountryView, {375, 42});
             bar->setCategory(twoRegions());
             // The chips are set after the run inside place, so the loop runs once more before
             // they are read.
             run(0);
             // The chip is looked up at each read and not kept, so the reader stays valid even if
             // a switch replaces the chips.
             return std::function<QColor()>([bar] { return bar->chips().at(1)->titleColor(); });
         },
         plainChip},
        {"plain region chip of the instrument menu",
         [&] {
             auto* header = place(new BVProductListHeaderView, {375, 40});
             header->setCategoryModel(twoRegions());
             run(0);
             return std::function<QColor()>([header] {
                 // The border must be the title's colour at alpha 0.3. With a title at 0.8 the
                 // border is still 0.3, not 0.24, because withAlpha replaces the alpha. A border
                 // left in the old theme gives an invalid colour and fails the case.
                 kit::Button* chip = header->chips().at(1);
                 return chip->borderColor() == withAlpha(chip->titleColor(), 0.3) ? chip->titleColor() : QColor();
             });
         },
         plainChip},
        {"chosen preview of the list-style sheet",
         [&] {
             auto* sheet = new BVTradeStyleSwitchViewController(screen);
             place(sheet->view(), {375, 400});
             // The chosen index is asked for at each read, so the case follows whichever preview
             // is selected and assumes no default.
             return std::function<QColor()>([sheet] { return sheet->previews().at(size_t(sheet->selectIndex()))->borderColor(); });
         },
         [](int theme) { return GlobalPicker::themeBorderStyleChosen().at(theme); }},
        {"triangle of a strategy's leverage button",
         [&] {
             auto* button = place(new BVAIStrategyLevelButton, {80, 30});
             auto* icon = button->findChild<kit::ImageView*>();
             return std::function<QColor()>([icon] { return icon ? icon->tintColor() : QColor(); });
         },
         [](int theme) { return GlobalPicker::themeTextPrimary().at(theme); }},
        {"outcome analysis of an ended strategy's card",
         [&] {
             auto* cell = place(new BVAIStrategyOverCell, {347, 200});
             BVAIStrategyModel model;
             model.trend = QStringLiteral("1");
             model.hitAnalysis = QStringLiteral("1.1 触发止盈");
             cell->configure(model);
             // The colour sits in the attributed text and not in the label's own text colour, so
             // it is read from the attributes of the first character. A run without a colour gives
             // an invalid QColor.
             return std::function<QColor()>([cell] { return cell->analysisLabel()->attributedText().attributesAt(0).color.value_or(QColor()); });
         },
         [](int theme) { return GlobalPicker::themeTextSoft().at(theme); }},
        {"verdict of a summary row that is neither buy nor sell",
         [&] {
             auto* panel = place(new BVIndexView, {375, BVIndexView::contentHeight()});
             // The buy row stands beside the overbought one so that the lookup has to pick the
             // right verdict out of several.
             panel->showIndicators({{{"RSI(14)", "85", TradeSignal::overbought}, {"MACD(12,26,9)", "1", TradeSignal::buy}}});
             run(0);
             return std::function<QColor()>([panel] {
                 // The label is searched for again at each read, so a list that rebuilds its rows
                 // on a switch is still read correctly.
                 kit::Label* verdict = summaryVerdictLabel(panel, TradeSignal::overbought);
                 return verdict ? verdict->textColor() : QColor();
             });
         },
         [](int theme) { return GlobalPicker::themeTextHint().at(theme); }},
    };
    // Three readings per view: as built, after the switch, and back in the dark theme. The last
    // one catches a colour that changes once and then stays fixed. EXPECT is used so that one
    // failing case does not hide those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::Theme::setIndex(0);
        const std::function<QColor()> colour = c.build();
        EXPECT_EQ(colour(), c.expected(0)) << "built in the dark theme";
        kit::Theme::setIndex(1);
        EXPECT_EQ(colour(), c.expected(1)) << "after the switch to the light theme";
        kit::Theme::setIndex(0);
        EXPECT_EQ(colour(), c.expected(0)) << "and back";
    }
}

// An open market after a closed one takes its trend fill again and keeps it through a switch.
TEST_F(ThemeSwitchColours, AnOpenRowKeepsItsTrendFillThroughASwitch) {
    auto* cell = place(new BVTradeThirdCollectionViewCell, {375, 56});
    // The closed fill comes first on purpose: it follows the theme, and if it stayed attached to
    // the label, the switch below would paint it over the trend colour.
    cell->configureMarket(closedRow());
    BVProductModel open = closedRow();
    open.status = QStringLiteral("1");
    cell->configureMarket(open);
    // Read once before the switch, so both checks compare with the same colour and the trend fill
    // is shown not to depend on the theme.
    const QColor rise = BVMarketCellColors::rise();
    EXPECT_EQ(cell->rateLabel()->backgroundColor(), rise);
    kit::Theme::setIndex(1);
    EXPECT_EQ(cell->rateLabel()->backgroundColor(), rise);
}

