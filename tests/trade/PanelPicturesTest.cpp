/*
 * Draws the instrument page's panels with fixed sample data and checks both the labels on screen
 * and the colours in the finished picture. Each test hands a picture sheet pairs of functions: the
 * first feeds the panels and stacks them in a window, the second gets that window and its image
 * and checks them. The sample rows and the expected tallies are kept in separate helpers and have
 * to change together. Expected colours are looked up when a check runs, from the theme and the
 * rise and fall colours then in force. Texts are compared in English, except in the Arabic test,
 * which switches the language and puts it back.
 */
#include "base/Pictures.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "base/sheet/BVPanModal.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "trade/panels/BVDataTradeSentimentView.h"
#include "trade/panels/BVDataView.h"
#include "trade/panels/BVDetailView.h"
#include "trade/panels/BVIndexView.h"
#include "trade/panels/BVNextOpenTimeView.h"
#include "trade/panels/BVOpenInfoView.h"
#include "trade/panels/BVTradeClosedDetailViewController.h"
#include "trade/panels/BVTradeClosedView.h"
#include "foundation/palette/SurfaceColors.h"

#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"

#include <QDateTime>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using PictureVerdict = TradeSignal;

// The little of an opening record that a closed banner needs here. Status "1" with a time gives
// the "Market closed" banner, status "0" the "Trading paused" one. The time is text in seconds
// since 1970, as secondsFromNow() makes it.
BVTradeDetailsDefaultModel openingRecord(const char* status, const QString& next) {
    BVTradeDetailsDefaultModel model;
    model.tradeStatus = QString::fromLatin1(status);
    model.nextOpenTime = next;
    return model;
}

// The same two colours that panelScreen() gives its background, as plain values for the theme in
// force. The banner check blends over this colour, so the two places must agree.
QColor screenColour() { return kit::Theme::index() == 0 ? QColor(0x15, 0x1a, 0x20) : QColor(0xfa, 0xfa, 0xfa); }

// A screen whose view stacks the given panels from the top, each at its height.
kit::ViewController* panelScreen(kit::Window& window, const std::vector<std::pair<kit::View*, double>>& panels) {
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    kit::themeBackgroundColor(screen->view(), kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
    // The first panel starts below the status bar and each next one where the last ended, so the
    // order of the list is the order on screen. With a strip of 60 and a row of 34, a third panel
    // starts 94 below the status bar, in scaled units. Heights are taken as given; the panels are
    // not measured.
    double top = statusBarHeight();
    for (const auto& [panel, height] : panels) {
        screen->view()->addSubview(panel);
        panel->setFrame(QRectF(0, top, screenWidth(), height));
        top += height;
    }
    // Needed by a test that presents a sheet over the panels; the others ignore it.
    return screen;
}

// A strip with figures that fit together: 2,341.56 - 2,329.16 = 12.40, and 12.40 / 2,329.16 is
// 0.53%. The high is above 2,329.16 and takes the rise colour, the low is below it and takes the
// fall colour. The fourth value is passed without a colour.
BVOpenInfoView* pricedStrip() {
    auto* strip = new BVOpenInfoView;
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    strip->apply({{"2,341.56", up}, {"+12.40  +0.53%", up}, {"2,329.16", up}, {"2,329.16", {}}, {"2,352.80", up}, {"2,318.02", down}});
    return strip;
}

// Two sections whose verdicts add up to the numbers in expectSummaryTallies(). The first has three
// buys (MACD, KDJ, TRIX) and one sell (StochRSI), the second four buys (MA5, MA10, MA20, MA60) and
// one sell (MA30): 7 and 2 in all. Neutral, overbought, high volatility and no data count for
// neither, so they can be told apart from a tally that lumps them in.
QList<QList<BVProtocolDetailIndicatorModel>> summaryRows() {
    return {{{"MACD(12,26,9)", "1.24", PictureVerdict::buy}, {"RSI(14)", "58.31", PictureVerdict::neutral}, {"KDJ(9,3,3)", "71.02", PictureVerdict::buy},
             {"StochRSI(14)", "0.86", PictureVerdict::sell}, {"ATR(14)", "3.91", PictureVerdict::highVolatility}, {"CCI(14)", "112.50", PictureVerdict::overbought},
             {"WR(14)", "18.20", PictureVerdict::overbought}, {"TRIX(12,20)", "0.02", PictureVerdict::buy}},
            {{"MA5", "2,338.10", PictureVerdict::buy}, {"MA10", "2,331.44", PictureVerdict::buy}, {"MA20", "2,327.90", PictureVerdict::buy}, {"MA30", "2,330.02", PictureVerdict::sell},
             {"MA60", "2,322.75", PictureVerdict::buy}, {"MA120", "0.00", PictureVerdict::noData}}};
}

// The gauge's needle at rest: its one-second swing ends before the sheet takes the picture.
void finishGaugeSwing() {
    // Works only while the animation clock is a test scheduler; with another one the cast gives
    // null and nothing happens. It has to come after the summary is filled and on screen, so that
    // the swing it ends has begun.
    if (auto clock = std::dynamic_pointer_cast<rx::TestScheduler>(kit::Clock::scheduler())) clock->advanceBy(std::chrono::seconds(1));
}

// A moment relative to now, as whole seconds since 1970 in text. Format 'f' with no decimals
// matters: the default would shorten a number of this size to six digits with an exponent and lose
// the seconds.
QString secondsFromNow(double seconds) {
    return QString::number(double(QDateTime::currentSecsSinceEpoch()) + seconds, 'f', 0);
}

using basetest::frameInWindow;
using basetest::labelShowing;
using basetest::shownLabel;
using basetest::shownLabels;

// Asked for at each use and not kept, so the checks follow the rise and fall colours in force at
// that moment.
QColor upColour() { return BVTradeColorManager::shared().selfUpColor(); }
QColor downColour() { return BVTradeColorManager::shared().selfDownColor(); }

// The label shown beside `key` on its row (the same top), with text `value`, or nullptr.
kit::Label* besides(kit::Window& window, const QString& key, const QString& value) {
    // Rows are matched by the vertical centres of the labels, less than 2 apart, so a name and a
    // value in different font sizes still pair up. This finds the right one among equal texts:
    // "Sell" stands in both the StochRSI and the MA30 row. `v != k` keeps a label from pairing
    // with itself when key and value are the same text.
    kit::Label* k = shownLabel(&window, key);
    if (!k) return nullptr;
    for (kit::Label* v : shownLabels(&window, value))
        if (v != k && std::abs(frameInWindow(v).center().y() - frameInWindow(k).center().y()) < 2) return v;
    return nullptr;
}

// Each of `texts` shown exactly `count` times, whole.
void expectShown(kit::Window& window, const QStringList& texts, size_t count = 1) {
    for (const QString& text : texts) {
        // The count is exact, so a text shown once too often fails as well. A count of 0 asks that
        // the text is absent, and then there is no label to test for being whole.
        EXPECT_EQ(shownLabels(&window, text).size(), count) << text.toStdString();
        if (count) basetest::expectShownWhole(window, text);
    }
}

// The summary's counts, tallied from its rows: buy, neutral and sell, overall and per section, the
// verdict shown large, and each row's direction in its colour beside its name.
void expectSummaryTallies(kit::Window& window, const QString& buy, const QString& sell, const QString& verdict) {
    // Overall 7 buys and 2 sells, then 3 and 4 buys for the two sections. Each section has one
    // sell, so "(1)" is expected twice.
    expectShown(window, {buy + "(7)", sell + "(2)", buy + "(3)", buy + "(4)"});
    EXPECT_EQ(shownLabels(&window, sell + "(1)").size(), 2u);
    std::vector<kit::Label*> verdicts = shownLabels(&window, verdict);
    ASSERT_FALSE(verdicts.empty());
    // The verdict's word also stands in the rows, so the gauge's label is picked out as the
    // tallest one with that text. The list must not be empty here, since the result of max_element
    // is dereferenced.
    kit::Label* gauge = *std::max_element(verdicts.begin(), verdicts.end(), [](kit::Label* a, kit::Label* b) { return a->height() < b->height(); });
    kit::Label* stoch = besides(window, QStringLiteral("StochRSI(14)"), sell);
    kit::Label* macd = besides(window, QStringLiteral("MACD(12,26,9)"), buy);
    // A failed ASSERT leaves only this helper; the check that called it carries on.
    ASSERT_TRUE(stoch && macd) << "a row's direction beside its name";
    EXPECT_EQ(stoch->textColor(), downColour());
    EXPECT_EQ(macd->textColor(), upColour());
    EXPECT_GT(frameInWindow(gauge).height(), frameInWindow(macd).height()) << "the verdict stands out";
}

// The sentiment bars in the sell and buy colours, the sellers' on the leading side.
void expectSentimentBars(kit::Window& window, const QImage& picture, bool rightToLeft) {
    // Only the first sentiment view is examined, so where a window has several, the one with data
    // has to be added first.
    const QList<BVDataTradeSentimentView*> views = window.findChildren<BVDataTradeSentimentView*>();
    ASSERT_FALSE(views.isEmpty());
    const QRectF sell = frameInWindow(views[0]->sellView()), buy = frameInWindow(views[0]->buyView());
    basetest::expectColourAt(picture, sell.center(), downColour(), "the sellers' bar");
    basetest::expectColourAt(picture, buy.center(), upColour(), "the buyers' bar");
    // Compares two truths: the sellers' bar lies to the left exactly when the layout is not right
    // to left.
    EXPECT_EQ(sell.center().x() < buy.center().x(), !rightToLeft) << "the sellers' bar leads";
    // Holds for the shares the callers feed in, 0.62 for buyers and 0.38 for sellers.
    EXPECT_GT(buy.width(), sell.width()) << "62% against 38%";
}

} // namespace

TEST(PanelPictures, SummaryStripAndClosingRow) {
    basetest::PictureSheet{
        QStringLiteral("panels-summary"),
        {{[](kit::Window& w) {
             auto* row = new BVNextOpenTimeView;
             // Three hours ahead, so the row has a closing time still to come.
             row->closeTimeBinder().onNext(secondsFromNow(3 * 3600));
             auto* summary = new BVIndexView;
             summary->updateTime().onNext(QStringLiteral("17 Dec 2026, 09:00:00"));
             summary->showIndicators(summaryRows());
             panelScreen(w, {{pricedStrip(), scaledToWidth(60)}, {row, scaledToWidth(34)}, {summary, BVIndexView::contentHeight()}});
             // Comes last, once the summary is filled and in the window, so the picture shows the
             // needle at rest.
             finishGaugeSwing();
         },
         [](kit::Window& w, const QImage&) {
             expectShown(w, {"2,341.56", "Closing time", "Oscillators", "Moving averages", "Updated: 17 Dec 2026, 09:00:00"});
             expectSummaryTallies(w, "Buy", "Sell", "Buy");
             // The closing row in its own place between the strip and the summary.
             const double rowTop = statusBarHeight() + scaledToWidth(60);
             const QRectF closing = frameInWindow(&labelShowing(&w, QStringLiteral("Closing time")));
             // The row was stacked second, under a strip of 60 and with a height of 34. Its label
             // has to stay within that band, which shows that neither neighbour has pushed or
             // covered it.
             EXPECT_GE(closing.top(), rowTop);
             EXPECT_LE(closing.bottom(), rowTop + scaledToWidth(34));
         }}},
    }.render();
}

// Three states of the banner under one strip: opening in 754 seconds (12 minutes 34), opening in
// five hours, and paused. The first two share the "Market closed" line, but only the near opening
// counts down.
TEST(PanelPictures, BannerCountingDownAndPaused) {
    basetest::PictureSheet{
        QStringLiteral("panels-banner"),
        {{[](kit::Window& w) {
             auto* soon = new BVTradeClosedView;
             soon->defaultModelBinder().onNext(openingRecord("1", secondsFromNow(754)));
             auto* later = new BVTradeClosedView;
             later->defaultModelBinder().onNext(openingRecord("1", secondsFromNow(5 * 3600)));
             auto* paused = new BVTradeClosedView;
             // The time is a word and not a number, so the paused banner has to do without a
             // usable opening time.
             paused->defaultModelBinder().onNext(openingRecord("0", "soon"));
             const double h = scaledToWidth(46);
             // Empty views 10 high keep the banners apart, so a line that leaves its banner lands
             // on bare screen and not in the next banner.
             panelScreen(w, {{pricedStrip(), scaledToWidth(60)}, {soon, h}, {new kit::View, 10}, {later, h}, {new kit::View, 10}, {paused, h}});
         },
         [](kit::Window& w, const QImage& picture) {
             // Only the banner opening soon counts down; each banner's lines whole within it, on its colour.
             expectShown(w, {"Market closed - only pending orders accepted"}, 2);
             expectShown(w, {"Trading paused", "Quotes for reference only, trading not supported"});
             // Matched by its beginning only, because the remaining time after it depends on when
             // the picture is made.
             int countdowns = 0;
             for (kit::Label* label : shownLabels(&w))
                 if (label->text().startsWith(QStringLiteral("Market opens in "))) {
                     ++countdowns;
                     basetest::expectShownWhole(w, label->text());
                 }
             EXPECT_EQ(countdowns, 1);
             const QList<BVTradeClosedView*> banners = w.findChildren<BVTradeClosedView*>();
             ASSERT_EQ(banners.size(), 3);
             for (BVTradeClosedView* banner : banners) {
                 const QRectF frame = frameInWindow(banner);
                 int lines = 0;
                 // Takes only the labels inside this banner out of all those shown. At least one
                 // is required, or an empty banner would pass the test for lines leaving it.
                 for (kit::Label* label : shownLabels(&w))
                     if (label->isDescendantOf(banner)) {
                         ++lines;
                         EXPECT_TRUE(frame.contains(frameInWindow(label))) << label->text().toStdString() << " leaves its banner";
                     }
                 EXPECT_GE(lines, 1);
                 // Sampled near the left edge at half height. The expected colour is the banner's
                 // fill blended over the screen's background, so the banner must lie directly on
                 // the screen.
                 basetest::expectColourAt(picture, {frame.left() + scaledToWidth(10) + 3, frame.center().y()},
                                          basetest::blended(GlobalPicker::themeFillClosedBanner().at(kit::Theme::index()), screenColour()),
                                          "the banner");
             }
         }}},
    }.render();
}

TEST(PanelPictures, TradingHoursSheet) {
    basetest::PictureSheet{
        QStringLiteral("panels-hours"),
        {{[](kit::Window& w) {
             kit::ViewController* screen = panelScreen(w, {{pricedStrip(), scaledToWidth(60)}});
             auto* sheet = new BVTradeClosedDetailViewController;
             // Five entries, Monday to Friday; the weekend is left out and has to come up as
             // "Market closed". Friday's earlier end makes a shift of the days visible.
             sheet->weekTimeArray = QStringList{"06:00-05:00(+1)", "06:00-05:00(+1)", "06:00-05:00(+1)", "06:00-05:00(+1)",
                                                "06:00-04:45(+1)"};
             sheet->tdateType = QStringLiteral("1");
             presentPanModal(screen, sheet);
         },
         [](kit::Window& w, const QImage& picture) {
             // The week from Monday down at one row's pitch, each day beside its hours, the weekend closed.
             const QStringList days{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
             const QStringList hours{"06:00-05:00(+1)", "06:00-05:00(+1)", "06:00-05:00(+1)", "06:00-05:00(+1)", "06:00-04:45(+1)",
                                     "Market closed", "Market closed"};
             std::vector<double> tops;
             for (int i = 0; i < days.size(); ++i) {
                 basetest::expectShownWhole(w, days[i]);
                 // The same hours stand in four rows, so finding the text somewhere is not enough;
                 // it has to be on the day's own row.
                 EXPECT_NE(besides(w, days[i], hours[i]), nullptr) << days[i].toStdString() << " " << hours[i].toStdString();
                 if (kit::Label* day = shownLabel(&w, days[i])) tops.push_back(frameInWindow(day).top());
             }
             // A day that isn't shown adds no top, so the count is settled before the pitch is
             // measured by index.
             ASSERT_EQ(tops.size(), 7u);
             for (size_t i = 2; i < tops.size(); ++i) EXPECT_NEAR(tops[i] - tops[i - 1], tops[1] - tops[0], 0.5) << days[int(i)].toStdString();
             // Equal steps alone would also hold for days drawn on top of each other or running
             // upward.
             EXPECT_GT(tops[1], tops[0]);
             expectShown(w, {"Trading hours", "Weekly trading calendar", "Got it"});
             const QRectF title = frameInWindow(&labelShowing(&w, QStringLiteral("Trading hours")));
             // Taken 8 to the left of the title, where the sheet's own surface shows and no letter
             // gets in the way.
             basetest::expectColourAt(picture, {title.left() - 8, title.center().y()},
                                      GlobalPicker::themeBackgroundElevatedAlt().at(kit::Theme::index()), "the sheet");
         }}},
    }.render();
}

TEST(PanelPictures, ContractDetailsTabWithDividends) {
    basetest::PictureSheet{
        QStringLiteral("panels-contract-details"),
        {{[](kit::Window& w) {
             auto* tab = new BVDetailView;
             tab->setName(QStringLiteral("US Tech 100 Index"));
             tab->setDescribeStr(QStringLiteral(
                 "The US Tech 100 index follows one hundred of the largest non-financial companies listed on a US exchange, weighted by "
                 "their market value. It is one of the most traded equity indices in the world.\n\nPrices and trading conditions may "
                 "change with the market."));
             // Most rules are shown as given. The overnight fee packs the buy rate, the sell rate
             // and a time into one text joined by "&", which the tab takes apart:
             // "-0.0215&0.0105&..." comes out as "Buy: -0.0215%" and "Sell: 0.0105%".
             tab->setValueList({{"Leverage", "1-100X"}, {"Contract size", "1 Index"}, {"Minimum trade size", "0.01 Lot"},
                                {"Maximum trade size", "50 Lot"}, {"Maximum total position", "200 Lot"}, {"Price currency", "USD"},
                                {"Floating spread", "1.20"}, {"Trading fee", "0.00"},
                                {"Overnight fee", "-0.0215&0.0105&" + secondsFromNow(8 * 3600)},
                                {"Trading sessions", "1&01:00-24:00,01:00-24:00"}});
             tab->dataFootView()->updateTitle(QStringLiteral("Dividend notices"));
             QList<BVTradeDetailDividenDetail> dividends;
             // One notice a day for the next three days, at 86400 seconds a day. The first entry
             // is written out as a std::tuple to fix the element type; the braced ones after it
             // convert to it.
             for (const auto& [days, name, perLot] : {std::tuple{1, "US Tech 100", "0.884"}, {2, "US 500", "0.412"}, {3, "Wall Street 30", "1.070"}}) {
                 BVTradeDetailDividenDetail d;
                 d.dividendTime = secondsFromNow(days * 86400.0);
                 d.dividendName = QString::fromUtf8(name);
                 d.pricePerLot = QString::fromUtf8(perLot);
                 dividends.append(d);
             }
             tab->setDividends(dividends);
             auto* scroll = new kit::ScrollView;
             scroll->addSubview(tab);
             // The height is asked for only after the texts, rules and dividends are in, so that
             // it covers them. The content size uses the same height, which lets the scroll view
             // reach the end of the tab.
             tab->setFrame(QRectF(0, 0, screenWidth(), tab->currentDetailHeight()));
             scroll->setContentSize(QSizeF(screenWidth(), tab->currentDetailHeight()));
             panelScreen(w, {{scroll, screenHeight() - statusBarHeight()}});
         },
         [](kit::Window& w, const QImage&) {
             // Each rule's value beside its name, all ending at one trailing edge.
             const std::vector<std::pair<const char*, const char*>> rules{
                 {"Leverage", "1-100X"}, {"Contract size", "1 Index"}, {"Minimum trade size", "0.01 Lot"}, {"Maximum trade size", "50 Lot"},
                 {"Maximum total position", "200 Lot"}, {"Price currency", "USD"}, {"Floating spread", "1.20"}, {"Trading fee", "0.00"},
                 {"Overnight fee", "Buy: -0.0215%"}};
             std::vector<double> ends;
             for (const auto& [key, value] : rules) {
                 basetest::expectShownWhole(w, QString::fromUtf8(key));
                 kit::Label* v = besides(w, QString::fromUtf8(key), QString::fromUtf8(value));
                 EXPECT_NE(v, nullptr) << key << ": " << value;
                 // A missing value is reported above and left out here, so the remaining rows are
                 // still compared.
                 if (v) ends.push_back(frameInWindow(v).right());
             }
             ASSERT_FALSE(ends.empty());
             for (double end : ends) EXPECT_NEAR(end, ends.front(), 0.5);
             EXPECT_LE(ends.front(), w.bounds().width());
             // The overnight fee split into its parts, under its buy side.
             expectShown(w, {"Buy: -0.0215%", "Sell: 0.0105%", "Charged on the whole trade size", "US Tech 100 Index", "Dividend notices"});
             // The sell line begins where the buy line ends or lower, with half a point allowed
             // for rounding.
             EXPECT_GT(frameInWindow(&labelShowing(&w, QStringLiteral("Sell: 0.0105%"))).top(),
                       frameInWindow(&labelShowing(&w, QStringLiteral("Buy: -0.0215%"))).bottom() - 0.5);
         }}},
    }.render();
}

TEST(PanelPictures, DataTab) {
    basetest::PictureSheet{
        QStringLiteral("panels-data"),
        {{[](kit::Window& w) {
             auto* tab = new BVDataView;
             // Shares are fractions of one, so 0.38 is shown as "38%". The price changes two lines
             // on are already in percent: 0.3 becomes "+0.30%", -1.256 is rounded to "-1.26%", and
             // 0 is "0.00%" without a sign.
             tab->tradeSentimentView()->applySeller(0.38);
             tab->tradeSentimentView()->applyBuyer(0.62);
             tab->priceChangeView()->apply({0.3, -1.256, 0});
             tab->priceRangView()->fiveMinutes().onNext({2338.10, 2342.60, 0.76, 2});
             tab->priceRangView()->sixtyMinutes().onNext({2321.40, 2346.00, 0.82, 2});
             tab->priceRangView()->today().onNext({2318.02, 2352.80, 0.68, 2});
             auto* empty = new BVDataView;
             // NaN stands for a share that isn't known and is shown as "--%". The price changes of
             // this tab are not set at all, which also gives dashes.
             empty->tradeSentimentView()->applySeller(std::nan(""));
             empty->tradeSentimentView()->applyBuyer(std::nan(""));
             // The filled tab goes first, because expectSentimentBars() looks at the first
             // sentiment view it finds.
             panelScreen(w, {{tab, scaledToWidth(388)}, {empty, scaledToWidth(388)}});
         },
         [](kit::Window& w, const QImage& picture) {
             // Shares and changes rounded, in their colours; the empty tab shows dashes in their place.
             expectShown(w, {"38%", "62%", "+0.30%", "-1.26%", "0.00%"});
             EXPECT_EQ(labelShowing(&w, QStringLiteral("38%")).textColor(), downColour());
             EXPECT_EQ(labelShowing(&w, QStringLiteral("62%")).textColor(), upColour());
             EXPECT_EQ(labelShowing(&w, QStringLiteral("+0.30%")).textColor(), upColour());
             EXPECT_EQ(labelShowing(&w, QStringLiteral("-1.26%")).textColor(), downColour());
             // All from the empty tab: two shares and three price changes.
             EXPECT_EQ(shownLabels(&w, QStringLiteral("--%")).size(), 5u);
             expectSentimentBars(w, picture, false);
         }}},
    }.render();
}

// Right to left: the strip's columns, the banner's triangle, the row's parts, the summary's columns
// and the sentiment bars all mirror.
TEST(PanelPictures, ArabicPanels) {
    // The language manager is shared by the whole process. It is switched before the sheet builds
    // its windows and set back to English at the end, since the other tests look for English
    // texts.
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    basetest::PictureSheet{
        QStringLiteral("panels-ar"),
        {{[](kit::Window& w) {
             // Each window is given the language as well, in addition to the shared setting.
             w.setLanguage(QStringLiteral("ar"));
             auto* soon = new BVTradeClosedView;
             soon->defaultModelBinder().onNext(openingRecord("1", secondsFromNow(754)));
             auto* row = new BVNextOpenTimeView;
             row->closeTimeBinder().onNext(secondsFromNow(3 * 3600));
             auto* summary = new BVIndexView;
             summary->updateTime().onNext(QStringLiteral("17 Dec 2026, 09:00:00"));
             summary->showIndicators(summaryRows());
             panelScreen(w, {{pricedStrip(), scaledToWidth(60)}, {soon, scaledToWidth(46)}, {row, scaledToWidth(34)},
                             {summary, BVIndexView::contentHeight()}});
             finishGaugeSwing();
         },
         [](kit::Window& w, const QImage&) {
             const double width = w.bounds().width();
             // The price at the trailing (right) side, the high and low column at the leading end.
             kit::Label* price = shownLabel(&w, QStringLiteral("2,341.56"));
             kit::Label* high = shownLabel(&w, QStringLiteral("الأعلى"));
             ASSERT_TRUE(price && high);
             EXPECT_TRUE(basetest::nearerRight(frameInWindow(price), width));
             EXPECT_FALSE(basetest::nearerRight(frameInWindow(high), width));
             // The summary's titles at the right, each row's name right and its direction left.
             for (const char* title : {"وقت الإغلاق", "المؤشرات", "المذبذبات"}) {
                 // Takes the first label if a title is shown more than once, and nullptr if it
                 // isn't shown, so that the ASSERT reports the missing title by name.
                 kit::Label* label = shownLabels(&w, QString::fromUtf8(title)).empty() ? nullptr : shownLabels(&w, QString::fromUtf8(title)).front();
                 ASSERT_NE(label, nullptr) << title;
                 EXPECT_TRUE(basetest::nearerRight(frameInWindow(label), width)) << title;
             }
             kit::Label* macd = shownLabel(&w, QStringLiteral("MACD(12,26,9)"));
             kit::Label* buy = besides(w, QStringLiteral("MACD(12,26,9)"), QStringLiteral("شراء"));
             ASSERT_TRUE(macd && buy);
             EXPECT_TRUE(basetest::nearerRight(frameInWindow(macd), width));
             EXPECT_FALSE(basetest::nearerRight(frameInWindow(buy), width));
             // The same rows give the same counts, 7 and 2; only the words differ.
             expectSummaryTallies(w, QStringLiteral("شراء"), QStringLiteral("بيع"), QStringLiteral("شراء"));
         }},
         {[](kit::Window& w) {
             w.setLanguage(QStringLiteral("ar"));
             auto* tab = new BVDataView;
             tab->tradeSentimentView()->applySeller(0.38);
             tab->tradeSentimentView()->applyBuyer(0.62);
             tab->priceChangeView()->apply({0.3, -1.256, 0});
             // Only today's range is given, since its low and high are the two range figures
             // checked below.
             tab->priceRangView()->today().onNext({2318.02, 2352.80, 0.68, 2});
             panelScreen(w, {{tab, scaledToWidth(388)}});
         },
         [](kit::Window& w, const QImage& picture) {
             // Sellers and their share at the right, buyers at the left; today's low at the right.
             const double width = w.bounds().width();
             // A missing label is recorded as a failure of its own and the loop goes on, so one
             // run names everything that is absent or on the wrong side.
             for (const char* right : {"البائعون", "38%", "2,318.02"})
                 if (kit::Label* label = shownLabel(&w, QString::fromUtf8(right))) EXPECT_TRUE(basetest::nearerRight(frameInWindow(label), width)) << right;
                 else ADD_FAILURE() << right << " not shown";
             for (const char* left : {"المشترون", "62%", "2,352.80"})
                 if (kit::Label* label = shownLabel(&w, QString::fromUtf8(left))) EXPECT_FALSE(basetest::nearerRight(frameInWindow(label), width)) << left;
                 else ADD_FAILURE() << left << " not shown";
             // Here the sellers' bar is expected on the right of the buyers', and still as the
             // narrower one.
             expectSentimentBars(w, picture, true);
         }}},
    }.render();
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
