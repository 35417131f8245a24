// The strategy views' shared builders and the running strategy's top card in a window: the lazy
// getters, the dispose bag of a view model, and what the card shows of a strategy.
#include "base/model/BVHasDisposeBag.h"
#include "chart/view/ChartView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/palette/TradePalette.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "trade/strategies/order/BVAIStrategyDetailFooterView.h"
#include "trade/strategies/order/BVAIStrategyDetailTopView.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/TextColors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <thread>

namespace {

// Gives the tests a window to place views in, and undoes the theme changes they make.
class StrategyCardViews : public bvtest::RowWindowTest {
protected:
    void TearDown() override {
        // The theme index is shared by the whole process, so it goes back to 0 here even when a
        // test stops at a failed assertion.
        kit::Theme::setIndex(0);
        bvtest::RowWindowTest::TearDown();
    }
    // Puts `view` on the screen at the width of a phone's card.
    template <class V>
    V* show(V* view, double height) {
        // The view is attached and given its frame before run(), so the window handles it at its
        // final size. The same pointer is returned, which lets callers create and show a view in
        // one expression.
        root->view()->addSubview(view);
        view->setFrame({16, 100, 343, height});
        run();
        return view;
    }
};

// A running strategy with two bars starting at `firstBar` and the given texts.
BVAIStrategyModel strategy(const QString& trend, const QString& period, const QString& type, const QString& created,
                           const QString& entry, qint64 firstBar) {
    // Each bar is one comma-separated text that begins with its start time in seconds; the two are
    // 900 seconds, or 15 minutes, apart.
    QJsonArray bars;
    for (int i = 0; i < 2; ++i)
        bars.append(QStringLiteral("%1,1.2,1.0,1.1,1.15,1.15,300").arg(firstBar + i * 900));
    const QJsonObject object{{"name", "Euro"},          {"trend", trend},   {"period", period},
                             {"analysis_type", type},  {"pattern", "Flag"}, {"create_timestamp", created},
                             {"entry_price", entry},   {"jingdu", "5"},     {"thread_data", bars},
                             {"times", QJsonArray{QString::number(firstBar)}}};
    // The object is written out as JSON text and parsed again because the model is built from a
    // sys::JSON value.
    return BVAIStrategyModel(sys::JSON::parse(QJsonDocument(object).toJson()));
}

} // namespace

TEST_F(StrategyCardViews, LazyGettersKeepTheirViewPerOwner) {
    // The lazy getters take the owner's pointer by reference and fill it on first use, so both
    // must start as null.
    kit::Label* first = nullptr;
    kit::Label* second = nullptr;
    kit::Label* made = BVStrategyViews::lazyLabelRegular14Primary(first);
    // Weight and size differ from the first call on purpose: once the pointer is set, the existing
    // label comes back whatever style is asked for.
    EXPECT_EQ(BVStrategyViews::lazyLabelPrimary(first, kit::FontWeight::Medium, 12), made) << "the owner's label is kept";
    EXPECT_NE(BVStrategyViews::lazyLabelRegular14Primary(second), made) << "another owner gets its own";

    kit::ImageView* known = nullptr;
    kit::ImageView* unknown = nullptr;
    BVStrategyViews::lazyTemplateImageView(known, QStringLiteral("direction_red"));
    // A second picture name does not replace the view either. Template rendering matters because
    // the picture is then drawn in the tint color.
    EXPECT_EQ(BVStrategyViews::lazyTemplateImageView(known, QStringLiteral("direction_green")), known);
    EXPECT_EQ(known->image().renderingMode(), kit::Image::RenderingMode::Template);
    BVStrategyViews::lazyTemplateImageView(unknown, QStringLiteral("no_such_strategy_picture"));
    EXPECT_TRUE(unknown->image().isNull()) << "a name that does not resolve gives no picture";
    EXPECT_EQ(unknown->tintColor(), BVTradeColorManager::shared().selfUpColor()) << "still tinted";
    // These two were never added to the window, so the test has to delete them itself.
    delete known;
    delete unknown;

    // Shown, they follow a theme switch without being made again.
    kit::View* tag = BVStrategyViews::makePatternTagBackgroundView();
    show(made, 20);
    show(tag, 20);
    // Theme 1 comes first because the test starts at 0; both steps are then real changes, and the
    // second shows that the way back works too.
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        run();
        EXPECT_EQ(made->textColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
        EXPECT_EQ(tag->borderColor(), GlobalPicker::themeFillStrong().at(theme)) << theme;
    }
}

TEST(StrategyDisposeBag, TwoThreadsAskingAtOnceGetOneBag) {
    // A race shows up only with some timings, hence the repeated rounds. Each round needs a fresh
    // owner, since only the first request for a bag can collide.
    for (int round = 0; round < 20; ++round) {
        BVHasDisposeBag owner;
        // Each thread writes its own slot and both are joined before the comparison, so the test
        // adds no race of its own.
        rx::DisposeBag* seen[2] = {nullptr, nullptr};
        std::thread a([&] { seen[0] = &owner.disposeBag(); });
        std::thread b([&] { seen[1] = &owner.disposeBag(); });
        a.join();
        b.join();
        ASSERT_EQ(seen[0], seen[1]) << round;
    }
}

TEST_F(StrategyCardViews, TheTopCardShowsTheStrategysDirectionPeriodPatternAndBars) {
    // One card serves all the cases, so anything left over from the strategy before would show up
    // in the next checks.
    auto* card = show(new BVAIStrategyDetailTopView, 328);
    const BVTradeColorManager& colors = BVTradeColorManager::shared();
    const QString minute = sys::localized(QStringLiteral("分"));
    struct Case {
        const char* trend;
        const char* period;
        const char* type;
        const char* created;
        const char* entry;
        QColor color;
        const char* arrow;
        QString periodText;
        const char* icon;
        bool dated;
        double line;
    };
    // Only trend "1" gives the up color and the red arrow; "0" and an empty trend both give the
    // down side. Minutes are written with the localized unit, while "1h" stays as it is. Pattern
    // names are matched by exact case, so "bullish_flag" gets the same ai_icon1 as an empty type.
    // An entry price with a leading blank or a trailing letter gives a line at 0.
    const Case cases[] = {
        {"1", "15m", "BEARISH_FLAG", "1720611480", "1.1050", colors.selfUpColor(), "direction_red", QStringLiteral("15") + minute, "ai_icon10", true, 1.105},
        {"0", "1h", "", "soon", " 1.1050", colors.selfDownColor(), "direction_green", QStringLiteral("1h"), "ai_icon1", false, 0},
        {"", "30m", "bullish_flag", "", "1.1050x", colors.selfDownColor(), "direction_green", QStringLiteral("30") + minute, "ai_icon1", false, 0},
    };
    qint64 firstBar = 1720611000;
    for (const Case& c : cases) {
        // Moves on by an hour, more than the 900 seconds the two bars span, so no two cases share
        // a bar time. The first case starts at 1720614600.
        firstBar += 3600;
        card->configure(strategy(c.trend, c.period, c.type, c.created, c.entry, firstBar));
        run();
        const BVAIStrategyCardHead& head = card->head();
        EXPECT_EQ(head.periodLabel->text(), c.periodText) << c.period;
        EXPECT_EQ(head.periodLabel->textColor(), c.color) << c.trend;
        EXPECT_EQ(head.arrowImageView->image().name(), c.arrow) << c.trend;
        EXPECT_EQ(head.arrowImageView->tintColor(), c.color) << c.trend;
        EXPECT_EQ(head.patternIconView->image().name(), c.icon) << c.type;
        // A creation time that is not a number, such as "soon", or an empty one leaves the date
        // label empty.
        EXPECT_EQ(head.dateLabel->text().isEmpty(), !c.dated) << c.created;
        EXPECT_DOUBLE_EQ(card->strategyPrice(), c.line) << c.entry;
        // Only this strategy's bars and pattern are on the chart.
        ASSERT_EQ(card->chartView()->data().size(), 2u) << c.trend;
        // Safe to read only after the size check above, which ends the test when the chart does
        // not hold exactly two bars; four would mean the previous ones had been kept.
        EXPECT_EQ(card->chartView()->data().front().start, firstBar) << c.trend;
        EXPECT_EQ(card->strategyTimes(), QStringList{QString::number(firstBar)}) << c.trend;
    }
}

TEST_F(StrategyCardViews, TheNotesIntroduceThePatternAndLeadToItsGuide) {
    auto* footer = show(new BVAIStrategyDetailFooterView, 600);
    // Searches every label below the footer at any depth, so the test does not depend on where the
    // introduction sits. Visibility is not considered.
    const auto shows = [footer](const QString& text) {
        for (const kit::Label* label : footer->findChildren<kit::Label*>())
            if (label->text() == text) return true;
        return false;
    };
    struct Case {
        const char* type;
        const char* created;
        const char* typeId;
        const char* introduction;
        bool dated;
    };
    // An empty type falls back to id 1 and the introduction that goes with it. BEARISH_FLAG is 10
    // here, the same number as in its icon name on the top card.
    for (const Case& c : {Case{"", "1720611480", "1", "双底介绍", true}, Case{"BEARISH_FLAG", "later", "10", "看跌旗形介绍", false},
                          Case{"BULLISH_PENNANT", "1720611480", "7", "看涨三角旗行介绍", true}}) {
        QJsonObject object{{"analysis_type", c.type}, {"create_timestamp", c.created}, {"analysis", "Rising"}, {"pattern", "Flag"}};
        footer->configure(BVAIStrategyModel(sys::JSON::parse(QJsonDocument(object).toJson())));
        run();
        EXPECT_EQ(footer->typeId(), c.typeId) << c.type;
        // The introductions are held as UTF-8 bytes, so they are decoded first and then localized
        // before being compared with what the labels show.
        EXPECT_TRUE(shows(sys::localized(QString::fromUtf8(c.introduction)))) << c.type;
        const QString analysis = footer->analysisContentLabel()->text();
        EXPECT_TRUE(analysis.endsWith(QStringLiteral(" Rising"))) << analysis.toStdString();
        // The content is the time, a blank and the analysis. For "later" the time part is empty
        // and exactly " Rising" remains; for 1720611480 some text must stand before the blank.
        EXPECT_EQ(analysis == QStringLiteral(" Rising"), !c.dated) << "an unreadable time leaves the blank before the analysis";
    }
}
