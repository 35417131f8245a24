// The analyst strategy pages with built-in content: the detail page with its header, the strategy
// report, the direction tag and the strategy panel row; pictures of both pages on phone and
// tablet, dark and light, and in Arabic, to $BV_SCREENSHOT_DIR (else the test's data folder).
#include "base/text/AppFont.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/model/InstrumentReference.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/TripleBottomChart.h"
#include "chart/view/ChartDescriptor.h"
#include "trade/strategies/ai/BVAIStrategyChart.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/anim/Clock.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "base/graphic/DashedLineView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/control/Button.h"
#include "simulator/SimPages.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "rx/TestScheduler.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/strategies/ai/BVAIStrategyCells.h"
#include "trade/strategies/order/BVAIStrategyDetailFooterView.h"
#include "trade/strategies/order/BVAIStrategyDetailNowView.h"
#include "trade/strategies/order/BVTakeProfitRowView.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/ai/BVAIStrategyViewController.h"
#include "trade/strategies/analyst/BVStrategyDetailBottomView.h"
#include "trade/strategies/analyst/BVStrategyDetailFooterView.h"
#include "trade/strategies/analyst/BVStrategyDetailHeaderView.h"
#include "trade/strategies/analyst/BVStrategyDetailTableViewCell.h"
#include "trade/strategies/analyst/BVStrategyDetailViewController.h"
#include "trade/strategies/BVStrategyViews.h"
#include "trade/strategies/analyst/BVStrategyReportHeaderView.h"
#include "trade/strategies/analyst/BVStrategyReportProductContentView.h"
#include "trade/strategies/analyst/BVStrategyReportProductListView.h"
#include "trade/strategies/analyst/BVStrategyReportViewController.h"
#include "trade/strategies/analyst/BVTacticsViews.h"
#include "sys/Localization.h"
#include "trade/strategies/BVTradeStrategyScreens.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QBuffer>
#include <algorithm>
#include <QCoreApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Puts one screen up in its own window for as long as the object lives. The caller hands over a
// screen made with new and never deletes it, so a page pointer kept by a test is good only while
// its ShownScreen is in scope.
struct ShownScreen {
    std::unique_ptr<kit::Window> window;
    explicit ShownScreen(kit::ViewController* screen, const kit::DeviceProfile& profile = kit::DeviceProfile::phone()) {
        // Key before the screen is built, as in the app: the screen reads the device's insets.
        window = std::make_unique<kit::Window>(profile);
        window->makeKeyAndVisible();
        window->setRootViewController(new kit::NavigationController(screen));
        window->layoutIfNeeded();
    }
    ~ShownScreen() {
        // The order matters: tearing down the window can leave objects waiting on deleteLater, and
        // no event loop runs between tests to collect them. Sending the DeferredDelete events
        // right after the reset finishes them here, so none of them lives on into the next test.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Takes the colour by value, so the caller's colour keeps its own alpha. QColor stores alpha in 16
// bits (0.2 becomes 13107 of 65535), and the exact comparisons with a view's colour rely on both
// sides being rounded in that way.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

TEST(StrategyPages, TheDirectionTagTakesTheRiseLookOnlyForUp) {
    BVTacticsStateView tag;
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    // Were the two colours equal, each check in the loop below would pass whichever look the tag
    // took, so the test stops here.
    ASSERT_NE(up, down);
    EXPECT_EQ(tag.tagLabel()->text(), "日内");
    EXPECT_EQ(tag.direction(), "up");
    // The match is exact: "UP" and the empty text take the fall look just as "down" does. The last
    // two entries set "up" twice running, to show that repeating a direction leaves its look in
    // place.
    const std::pair<const char*, QColor> looks[] = {{"up", up}, {"UP", down}, {"", down}, {"down", down}, {"up", up}, {"up", up}};
    for (const auto& [direction, color] : looks) {
        tag.setDirection(QString::fromUtf8(direction));
        EXPECT_EQ(tag.tagLabel()->textColor(), color) << direction;
        EXPECT_EQ(tag.backgroundColor(), withAlpha(color, 0.2)) << direction;
        EXPECT_EQ(tag.iconImageView()->tintColor(), color) << direction;
    }
    tag.setTagStr("H4");
    EXPECT_EQ(tag.tagLabel()->text(), "H4");

    // New rise and fall colours reach the tag with the colour-switch notice.
    const qint64 scheme = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey);
    // Writes a scheme that surely differs from the stored one: 0 becomes 1, and anything else
    // becomes 0. Reloading alone must not touch the tag, which is why it is first compared with
    // the colour read at the start of the test and only after the post with the manager's new one.
    BVUserDefaults::set(scheme == 0 ? 1 : 0, BVUserDefaultsKey::tradeTypeKey);
    BVTradeColorManager::shared().reloadColors();
    EXPECT_EQ(tag.tagLabel()->textColor(), up) << "unchanged until the notice";
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
    EXPECT_EQ(tag.tagLabel()->textColor(), BVTradeColorManager::shared().selfUpColor());
    EXPECT_EQ(tag.iconImageView()->tintColor(), BVTradeColorManager::shared().selfUpColor());
    // The setting and the colour manager are shared by the whole process, so the old scheme is
    // written back and reloaded; writing the setting alone would leave the manager holding the
    // other colours.
    BVUserDefaults::set(scheme, BVUserDefaultsKey::tradeTypeKey);
    BVTradeColorManager::shared().reloadColors();
}

TEST(StrategyPages, TheStrategyRowWrapsItsValueUnderItsTitle) {
    ShownScreen shown(new kit::ViewController);
    // Four copies make the value far too long for one line, so the row has to wrap it.
    const QString value = QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45。").repeated(4);
    BVTacticsTableViewCell cell;
    cell.titleLabel()->setText("交易策略");
    cell.subTitleLabel()->setText(value);
    // The height comes from the text alone, before the cell is laid out. The cell then gets
    // exactly this height, and the last check wants the value's label to end at it: if the
    // paddings or the font of the calculation and of the layout drift apart, the text is cut or a
    // gap opens, and that check fails.
    const double height = BVTacticsTableViewCell::rowHeight(value);
    EXPECT_GT(height, scaledToWidth(32) + 3 * scaledToWidth(12));
    cell.setFrame({0, 0, screenWidth(), height});
    cell.layoutIfNeeded();
    EXPECT_NEAR(cell.titleLabel()->frame().top(), scaledToWidth(12), 0.5);
    EXPECT_GE(cell.subTitleLabel()->frame().top(), cell.titleLabel()->frame().bottom() - 0.5);
    EXPECT_NEAR(cell.subTitleLabel()->frame().bottom(), height, 0.5);
}

TEST(StrategyPages, TheAnalystDetailShowsItsBuiltInStrategy) {
    // The theme index is global, so it is kept here and put back at the end. The page has to be
    // built under index 0, because the footer colour read further down is the one the switch to
    // index 1 is compared with.
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    auto* page = new BVStrategyDetailViewController;
    ShownScreen shown(page);
    EXPECT_EQ(page->title(), sys::localized("策略详情"));
    kit::TableView* table = page->showTableView();
    ASSERT_EQ(table->numberOfRows(0), 5);
    // Seven lines make the last row taller than the first.
    EXPECT_GT(table->rectForRow({0, 4}).height(), table->rectForRow({0, 0}).height() + 5 * scaledToWidth(12));
    // The last row is scrolled into view and laid out before its cell is asked for; a row that is
    // off screen need not have a cell. The same cell is used again after the theme switch, which
    // shows that a cell already on screen is recoloured.
    table->scrollToRow({0, 4}, kit::ScrollPosition::Bottom, false);
    shown.window->layoutIfNeeded();
    auto* levels = static_cast<BVStrategyDetailTableViewCell*>(table->cellForRow({0, 4}));
    ASSERT_TRUE(levels);
    // Six line breaks make seven lines.
    EXPECT_EQ(levels->disLabel()->text().count('\n'), 6);
    // The bar: 76 high plus the safe area, the tiles 10 above it.
    BVStrategyDetailBottomView* bar = page->bottomView();
    EXPECT_NEAR(bar->frame().height(), scaledToWidth(76) + bottomSafeAreaInset(), 0.5);
    EXPECT_NEAR(bar->frame().height() - bar->buyView()->frame().bottom(), scaledToWidth(10) + bottomSafeAreaInset(), 0.5);
    // The header: its height ends 16 under the 254-high picture.
    auto* header = static_cast<BVStrategyDetailHeaderView*>(table->tableHeaderView());
    EXPECT_NEAR(header->imageView()->frame().height(), scaledToWidth(254), 0.5);
    EXPECT_NEAR(header->frame().height(), header->imageView()->frame().bottom() + scaledToWidth(16), 0.5);
    EXPECT_TRUE(header->formLabel()->text().startsWith(QStringLiteral("来自:")));
    // The period tag is at least 36 wide and fits its text beside the arrow, in any language.
    kit::View* tag = header->greenStateView();
    EXPECT_GE(tag->frame().width(), scaledToWidth(36) - 0.5);
    // Only direct children are counted, so views nested inside the two pieces don't disturb the
    // count. The second piece must begin where the first ends and get at least its intrinsic
    // width: it is neither overlapped nor cut short. Half a point is allowed for rounding.
    const auto pieces = tag->findChildren<kit::View*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_GE(pieces[1]->frame().left(), pieces[0]->frame().right() - 0.5);
    EXPECT_GE(pieces[1]->frame().width(), pieces[1]->intrinsicContentSize().width() - 0.5);

    // A theme switch recolours the texts and the footer; the tiles keep their colours.
    const QColor sell = page->bottomView()->sellView()->backgroundColor();
    const QColor footerDark = table->tableFooterView()->backgroundColor();
    kit::Theme::setIndex(1);
    EXPECT_NE(table->tableFooterView()->backgroundColor(), footerDark);
    EXPECT_EQ(levels->titleLabel()->textColor(), QColor("#333333"));
    EXPECT_EQ(page->bottomView()->sellView()->backgroundColor(), sell);
    kit::Theme::setIndex(theme);
}

// The analyst detail opened by its screen name, as its openers open it: pushed, animated, on a
// stack that holds a screen already. Its header spans the screen and the window draws it: the
// instrument and the verdict, the period tag in the rise colour, the strategy in its tinted box,
// time and source, and the picture, on the page colour; after a scroll as well.
TEST(StrategyPages, TheAnalystDetailOpenedByItsNameDrawsItsHeader) {
    // As the first local of the test it is destroyed last, after the mocked clock and everything
    // else declared below.
    const bvtest::LooksRestored restored;
    bvtest::Look{}.apply();
    kit::Theme::setIndex(0);
    auto clock = rx::TestScheduler::make();
    // The clock is replaced before anything is pushed, so the animated push runs on the
    // scheduler's time. Advancing that by two seconds further down finishes the animation without
    // any real waiting, and only then are frames and pixels read.
    kit::Clock::Mock mock{clock};
    auto window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    window->makeKeyAndVisible();
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(navigation);
    window->layoutIfNeeded();
    BVTradeStrategyScreens::registerScreens();
    // The presenter decides how a screen opened by name gets shown. This one takes the context as
    // the navigation stack and pushes the screen on it, ignoring the kind of presentation asked
    // for. A wrong type makes qobject_cast give null; the answer is then false and nothing is
    // pushed.
    BVRouteScreens::setPresenter([](QObject* screen, QObject* context, BVRoutePresentation) {
        auto* stack = qobject_cast<kit::NavigationController*>(context);
        auto* shown = qobject_cast<kit::ViewController*>(screen);
        if (!stack || !shown) return false;
        stack->pushViewController(shown, true);
        return true;
    });
    ASSERT_TRUE(BVRouteScreens::show(BVScreenName::strategyDetail, {}, navigation, BVRoutePresentation::push));
    clock->advanceBy(std::chrono::seconds(2));
    window->layoutIfNeeded();
    // The stack already held a blank screen, so finding the detail page on top shows that the push
    // went through; the cast gives null for the blank one.
    auto* page = qobject_cast<BVStrategyDetailViewController*>(navigation->topViewController());
    ASSERT_TRUE(page);
    auto* header = static_cast<BVStrategyDetailHeaderView*>(page->showTableView()->tableHeaderView());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame().width(), screenWidth());
    EXPECT_EQ(header->symbolNameLabel()->text(), QStringLiteral("美国原油"));
    EXPECT_EQ(header->titleLabel()->text(), QStringLiteral("日内: 存在压力。"));
    EXPECT_EQ(header->descriptionLabel()->text(), QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45 。"));
    EXPECT_EQ(header->timeLabel()->text(), QStringLiteral("2024年7月1日 22:55:22"));
    EXPECT_FALSE(header->imageView()->image().isNull()) << "the picture or its placeholder";

    // Entry 0 of a picker belongs to theme index 0, which was set at the start of the test. All
    // expected colours below are worked out from this entry.
    const QColor pageColour = GlobalPicker::themeBackgroundPage().at(0);
    // Gives the opaque colour that results from painting a translucent one over the page, channel
    // by channel. With alpha 0.2, a channel of 200 over 50 gives 0.2 * 200 + 0.8 * 50 = 80.
    const auto over = [&](QColor top, double alpha) {
        const auto mix = [&](int a, int b) { return int(std::lround(alpha * a + (1 - alpha) * b)); };
        return QColor(mix(top.red(), pageColour.red()), mix(top.green(), pageColour.green()), mix(top.blue(), pageColour.blue()));
    };
    // Lets each channel differ by up to 3, since blending in the renderer may round otherwise than
    // the calculation above.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
    };
    // The two helpers below read this shared picture and not the live window, so draw() has to run
    // first and again after every scroll; otherwise they would measure the old positions.
    QImage picture;
    const auto draw = [&] {
        window->layoutIfNeeded();
        // At scale 1 a point of the window is a pixel of the picture, so converted coordinates can
        // be used as they are. RGB32 has no alpha, so the colours read back are the blended ones.
        picture = kit::renderView(window.get(), 1).convertToFormat(QImage::Format_RGB32);
    };
    const auto colourAt = [&](kit::View* view, QPointF p) {
        const QPointF at = view->convertRect(QRectF(p, QSizeF(1, 1)), nullptr).topLeft();
        return picture.pixelColor(int(at.x()), int(at.y()));
    };
    // Pixels of the view's rectangle in the window that stand out from the page colour.
    const auto ink = [&](kit::View* view) {
        // The part of the view outside the picture is cut off. A view that lies wholly outside
        // leaves an empty rectangle, the loops don't run, and the count is 0, so a view scrolled
        // away fails its check instead of reading invalid pixels.
        const QRect r = view->convertRect(view->bounds(), nullptr).toAlignedRect().intersected(picture.rect());
        int count = 0;
        // The loops include bottom() and right() because QRect gives the last row and column
        // inside the rectangle, not the ones after them.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) count += !near(picture.pixelColor(x, y), pageColour);
        return count;
    };
    draw();
    // The fill colour is translucent, so its own alpha serves as the weight for laying it over the
    // page colour.
    const QColor box = over(GlobalPicker::themeFillSoft().at(0), GlobalPicker::themeFillSoft().at(0).alphaF());
    QColor rise = BVTradeColorManager::shared().selfUpColor();
    EXPECT_TRUE(near(colourAt(header, {4, 4}), pageColour)) << colourAt(header, {4, 4}).name().toStdString();
    EXPECT_TRUE(near(colourAt(header->descriptionLabel()->superview(), {4, 4}), box)) << "the tinted box";
    kit::View* tag = header->greenStateView();
    // Sampled in the middle of the tag's width, one point below its top edge, to meet its
    // background and not its text or arrow.
    EXPECT_TRUE(near(colourAt(tag, {tag->frame().width() / 2, 1}), over(rise, 0.2))) << "the tag in the rise colour";
    for (kit::View* text : std::initializer_list<kit::View*>{header->symbolNameLabel(), header->titleLabel(), header->descriptionLabel(),
                                                             header->timeLabel(), header->formLabel()})
        EXPECT_GT(ink(text), 20) << text->metaObject()->className();
    EXPECT_GT(ink(header->imageView()), 100) << "the picture";

    // Scrolled up by the height of the name line: the box and the picture are still drawn.
    page->showTableView()->setContentOffset({0, scaledToWidth(40)});
    draw();
    EXPECT_TRUE(near(colourAt(header->descriptionLabel()->superview(), {4, 4}), box));
    EXPECT_GT(ink(header->descriptionLabel()), 20);
    EXPECT_GT(ink(header->imageView()), 100);
    // The presenter is global and would go on serving later tests, so it is replaced by an empty
    // one. The window is then torn down by hand in the same order as in ShownScreen, while the
    // mocked clock is still in place.
    BVRouteScreens::setPresenter({});
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(StrategyPages, TheReportFadesInItsBarAndKeepsItsTop) {
    const int theme = kit::Theme::index();
    for (int t : {0, 1}) {
        kit::Theme::setIndex(t);
        // A new page is needed for each theme because the header decides on its fade when it is
        // made; switching the theme under one page would not test both cases.
        auto* page = new BVStrategyReportViewController;
        ShownScreen shown(page);
        kit::CollectionView* cards = page->collectionView();
        EXPECT_EQ(cards->numberOfItems(0), 3);
        // The cast gives null both when there is no header and when it is of another type, and the
        // assertion below catches either.
        auto* header = dynamic_cast<BVStrategyReportHeaderView*>(
            cards->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->gradientView->isHidden(), t == 1) << "the fade shows only when made in the dark theme";
        // The report's name lies over the picture.
        ASSERT_TRUE(header->pictureTitleLabel);
        EXPECT_EQ(header->pictureTitleLabel->text(), QStringLiteral("策略报告"));
        EXPECT_LT(header->pictureTitleLabel->frame().bottom(), header->listView->frame().top());
        QFile picture(QStringLiteral(":/images/strategy_report_top_bg_cn.svg"));
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
        EXPECT_FALSE(picture.readAll().contains("<text")) << "a picture without words";
        EXPECT_NEAR(header->frame().height(), header->contentView->frame().bottom(), 1);
        const double bar = navigationBarTotalHeight();
        // The fade is the offset divided by the bar's height, held at 1 from there on. For a bar
        // 88 high, 44 gives 0.5, while 88 and 264 both give 1. The 0 comes last to show that the
        // bar also clears again after having been opaque.
        const std::pair<double, double> offsets[] = {{bar / 2, 0.5}, {bar, 1.0}, {bar * 3, 1.0}, {0.0, 0.0}};
        for (const auto& [offset, alpha] : offsets) {
            cards->setContentOffset({0, offset});
            EXPECT_NEAR(page->xNavBar()->titleLabel()->alpha(), alpha, 1e-9) << offset;
            // The tolerance is wider than for the label because a QColor rounds its alpha when it
            // stores it.
            EXPECT_NEAR(page->xNavBar()->backgroundColor().alphaF(), alpha, 1e-3) << offset;
        }
        cards->setContentOffset({0, -40});
        EXPECT_EQ(cards->contentOffset(), QPointF(0, 0)) << "no pulling down past the top";
        // NaN compares false with every number, so it can slip through an ordinary clamp; the
        // function has to answer 0, a clear bar, for it.
        EXPECT_EQ(BVStrategyReportViewController::barAlpha(std::nan("")), 0);
    }
    kit::Theme::setIndex(theme);
}

TEST(StrategyPages, TheSummaryCardShowsItsTitleAndParagraphAsWrittenInEveryLanguage) {
    for (const char* language : {"en", "ar", "de"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // The card is made after the language is set, so a title or paragraph that went through
        // translation would show up here as a mismatch. The expected texts are literals and stay
        // the same in all three rounds.
        BVStrategyReportProductContentView card;
        EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("市场总结")) << language;
        const QString paragraph = BVStrategyReportProductContentView::summaryParagraph();
        EXPECT_TRUE(paragraph.startsWith(QStringLiteral("周一，美国主要股指"))) << language;
        EXPECT_EQ(card.contentLabel()->text(), paragraph.repeated(3)) << language;
    }
    // The language is global; English is set again so that the tests after this one don't start in
    // German.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// Every text of the report is its built-in one, whatever the interface language: no English title or
// button beside the Chinese paragraphs; the instrument rows show their built-in figures.
TEST(StrategyPages, TheReportShowsItsTextsAsWrittenInEveryLanguage) {
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // Both language settings are switched before the page is made, so that it is built wholly
        // under the language being tested. They are set back together at the end.
        sys::Localization::setLanguage(QString::fromLatin1(language));
        auto* page = new BVStrategyReportViewController;
        ShownScreen shown(page);
        // What the page shows from its top to its foot.
        QStringList texts;
        kit::CollectionView* cards = page->collectionView();
        // Walks down the page in steps of half the visible height, so that each stretch of it is
        // seen in full at some stop, and gathers texts after each layout. The last stop is clamped
        // to the end: 800 high with a maximum of 1000 gives the offsets 0, 400, 800 and 1000. A
        // page that doesn't scroll is read once.
        for (double y = 0;; y += cards->bounds().height() / 2) {
            cards->setContentOffset({0, std::min(y, cards->maximumContentOffset().y())});
            shown.window->layoutIfNeeded();
            for (const kit::Label* label : shown.window->findChildren<kit::Label*>())
                if (label->isVisibleTo(shown.window.get())) texts << label->text();
            if (y >= cards->maximumContentOffset().y()) break;
        }
        // The stops overlap by half a screen, so the same label is often gathered twice.
        texts.removeDuplicates();
        for (const char* text : {"策略报告", "订阅", "美国原油(WTI)期货(U4)当日内：", "下跌趋势", "转折点：1.4567", "交易策略", "备选策略",
                                 "技术点评", "RSI技术指标在50%中性区域之下。", "立即交易", "免责声明"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << language << " " << text;
        EXPECT_EQ(page->title(), QStringLiteral("策略报告")) << language;
        // The disclaimer comes in two forms: this one is asked for as written and must be on the
        // page, while the call without an argument, used in the loop below, must give a text that
        // is not.
        const QString disclaimer = BVStrategyDetailFooterView::disclaimer(BVStrategyDetailFooterView::Text::AsWritten);
        EXPECT_TRUE(disclaimer.startsWith(QStringLiteral("交易策略的参考点位和分析观点由第三方提供商")));
        EXPECT_TRUE(disclaimer.endsWith(QStringLiteral("不承担任何责任")));
        EXPECT_TRUE(texts.contains(disclaimer)) << language;
        // Texts other pages translate stay as written here.
        for (const QString& translated : {sys::localized(QStringLiteral("免责声明")), sys::localized(QStringLiteral("交易策略")),
                                          BVStrategyDetailFooterView::disclaimer()})
            EXPECT_FALSE(texts.contains(translated)) << language << " " << translated.toStdString();
        // The walk ended at the foot of the page; the header is asked for only after going back to
        // the top and laying out again.
        cards->setContentOffset({0, 0});
        shown.window->layoutIfNeeded();
        auto* header = dynamic_cast<BVStrategyReportHeaderView*>(cards->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}));
        ASSERT_TRUE(header);
        // The instrument card's five rows, each with its built-in figures.
        EXPECT_EQ(header->listView->collectionView->numberOfItems(0), 5);
        // Each row shows this figure in one visible label, so five matches mean that all five rows
        // were really built and filled; the item count above tells only what the list announces.
        int rows = 0;
        for (const kit::Label* label : header->listView->findChildren<kit::Label*>())
            rows += label->text() == QStringLiteral("74.532") && label->isVisibleTo(shown.window.get());
        EXPECT_EQ(rows, 5) << language;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    sys::Localization::setLanguage(QStringLiteral("en"));
}

TEST(StrategyPages, PicturesOfTheAnalystDetailAndTheReport) {
    const QString dir = bvtest::shotsFolder();
    const bvtest::LooksRestored restored;
    using bvtest::Look;
    // The fields are tablet or phone, theme index and language. Five looks with two screens each
    // make ten files, and the look's suffix keeps their names apart.
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}}) {
        look.apply();
        for (const char* name : {"analyst-detail", "report"}) {
            // The cast gives both branches of the conditional a common pointer type, which two
            // unrelated screen classes would not have. The screen is made after the look is
            // applied, so it is built under it.
            kit::ViewController* screen = QString::fromLatin1(name) == "report" ? static_cast<kit::ViewController*>(new BVStrategyReportViewController)
                                                                               : new BVStrategyDetailViewController;
            // Lives only for this round of the loop, so one window and its screen are gone before
            // the next look is applied.
            ShownScreen shown(screen, look.profile());
            shown.window->setLanguage(look.languageCode());
            shown.window->layoutIfNeeded();
            // Drawn at scale 2, so the picture has twice as many pixels as the window has points
            // in each direction.
            const QImage image = kit::renderView(shown.window.get(), 2);
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/strategy-%2-%3.png").arg(dir, QString::fromLatin1(name), look.suffix())));
        }
    }
    // The report's bar at alpha 0, 0.5 and 1.
    Look{}.apply();
    auto* report = new BVStrategyReportViewController;
    ShownScreen shown(report);
    // The file names leave the decimal point out. Each share is multiplied by the bar's height to
    // get the offset, which the bar turns back into the same share as its alpha.
    const std::pair<const char*, double> shares[] = {{"0", 0.0}, {"05", 0.5}, {"1", 1.0}};
    for (const auto& [name, share] : shares) {
        report->collectionView()->setContentOffset({0, navigationBarTotalHeight() * share});
        shown.window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(shown.window.get(), 2),
                                        QStringLiteral("%1/strategy-report-bar-%2-phone-dark.png").arg(dir, QString::fromLatin1(name))));
    }
}

TEST(StrategyPages, TheSimulatorsChartPictureIsAnAnimatedGif) {
    for (const bool dark : {true, false}) {
        // QBuffer works on this array through a pointer and the reader on the buffer, so the array
        // has to outlive both; the order of declaration sees to that.
        QByteArray bytes = simCandleChartGif(dark, 240, 180, 4);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "gif");
        EXPECT_EQ(reader.imageCount(), 4);
        // The first read gives the first frame, the one all checks below look at; the other three
        // are only counted.
        const QImage first = reader.read();
        ASSERT_FALSE(first.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(first.size(), QSize(240, 180));
        EXPECT_EQ(first.pixelColor(0, 0), dark ? QColor(0x20, 0x22, 0x2B) : QColor(Qt::white));
        // Candles in both colours and the dashed turning point.
        bool rise = false, fall = false, level = false;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) {
                const QColor c = first.pixelColor(x, y);
                // Exact equality works here because GIF stores palette entries without loss. One
                // matching pixel is enough for each of the three colours.
                rise |= c == QColor(0x14, 0xB3, 0x74);
                fall |= c == QColor(0xF4, 0x35, 0x47);
                level |= c == QColor(0x57, 0x71, 0xF9);
            }
        EXPECT_TRUE(rise && fall && level);
    }
}

namespace {
// Where the cursor before `index` stands when `text` is laid out as a right-to-left paragraph.
double visualX(const QString& text, int index) {
    QTextLayout layout(text, appFont(12));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    // No width is set for the line, so the whole text stays on one line and every position can be
    // compared on the same axis.
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.cursorToX(index);
}
} // namespace

// Money with a sign in an Arabic line reads as it does alone: the dollar sign, then the minus,
// then the digits, from left to right (without care the sign and the dollar land after the number).
TEST(StrategyPages, SignedDollarsKeepTheirOrderInRightToLeftLines) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    // Each case is a function so that its view is built when its turn comes, with Arabic already
    // set. The text is returned by value and so outlives the view it was read from.
    struct Case { const char* name; std::function<QString()> text; };
    const Case cases[] = {
        {"expected result of an order row",
         [] {
             BVTakeProfitRowView row;
             row.setExpectedProfit(-3.9);
             return row.tpSubLabel()->text();
         }},
        {"profit per lot of an ended strategy",
         [] {
             BVAIStrategyOverCell cell;
             BVAIStrategyModel model;
             model.profitPerLot = QStringLiteral("-512.06");
             cell.configure(model);
             return cell.rows().profitValueLabel->text();
         }},
    };
    for (const Case& c : cases) {
        const QString text = c.text();
        // Each search starts where the one before it ended, so invisible direction marks between
        // the characters do no harm. A character that is not found gives -1, which the assertion
        // below refuses before any position is measured.
        const int dollar = int(text.indexOf(QLatin1Char('$'))), minus = int(text.indexOf(QLatin1Char('-'), dollar));
        const int digit = int(text.indexOf(QRegularExpression(QStringLiteral("[0-9]")), minus));
        ASSERT_TRUE(dollar >= 0 && minus > dollar && digit > minus) << c.name;
        // Only the order of the positions counts: a smaller x stands further left. Dollar before
        // minus and minus before digit together give the reading order of the amount on its own.
        EXPECT_LT(visualX(text, dollar), visualX(text, minus)) << c.name << ": " << text.toStdString();
        EXPECT_LT(visualX(text, minus), visualX(text, digit)) << c.name << ": " << text.toStdString();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The ended detail's guide link: its dashes drawn in the accent colour under its text, and its touch
// area grown by 12 on the leading side but only by 6 on the trailing one, in either reading
// direction.
TEST(StrategyPages, TheGuideLinkReachesFurtherOnItsLeadingSide) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        sys::Localization::setLanguage(QString::fromLatin1(language));
        auto* screen = new kit::ViewController;
        ShownScreen shown(screen);
        QStringList opened;
        // Stands in for the page behind the link: it notes each opened address and reports it as
        // handled, so the size of the list is the number of taps that reached the link. The
        // handler refers to the local list, so the navigator is reset before the list goes out of
        // scope.
        appNavigator().handle(QStringLiteral("bv://trade/ai/strategy/introduce"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
            opened << url.toString();
            return true;
        });
        auto* footer = new BVAIStrategyOverDetailFooterView;
        screen->view()->addSubview(footer);
        // The footer is placed below the top edge and wide as the screen, which leaves room around
        // the link for the taps beside and under it.
        footer->setFrame({0, 100, screenWidth(), 600});
        shown.window->layoutIfNeeded();
        kit::Button* guide = footer->guideButton();
        auto* dash = footer->findChild<DashedLineView*>();
        ASSERT_TRUE(dash);
        EXPECT_EQ(dash->lineColor, GlobalPicker::themeBlueColor());
        {
            // Drawn 2 under the link's text and as wide: accent pixels along its middle.
            const QImage picture = kit::renderView(shown.window.get(), 2).convertToFormat(QImage::Format_RGB32);
            const QRectF line = dash->convertRect(dash->bounds(), nullptr);
            kit::Label* text = nullptr;
            for (kit::Label* l : guide->findChildren<kit::Label*>())
                if (l->text() == sys::localized(QStringLiteral("查看详细指南"))) text = l;
            ASSERT_TRUE(text);
            const QRectF label = text->convertRect(text->bounds(), nullptr);
            EXPECT_NEAR(line.top(), label.bottom() + 2, 0.5);
            EXPECT_NEAR(line.width(), label.width(), 0.5);
            const QColor blue = GlobalPicker::themeBlueColor();
            int drawn = 0;
            for (int x = int(line.left() * 2); x < int(line.right() * 2); ++x) {
                const QColor c = picture.pixelColor(x, int(line.center().y() * 2));
                // The wide tolerance lets the softened ends of the dashes count as well.
                drawn += std::abs(c.red() - blue.red()) < 40 && std::abs(c.green() - blue.green()) < 40 && std::abs(c.blue() - blue.blue()) < 40;
            }
            EXPECT_GT(drawn, int(line.width() / 2)) << "dashes of 6 and gaps of 3 along the line";
        }
        const QRectF r = guide->convertRect(guide->bounds(), nullptr);
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        // In Arabic the leading side is the right one, so the edges swap and the outward direction
        // turns round. For a link from 100 to 200 at scale 1, English taps at 90 and then 210, and
        // Arabic at 210 and then 90.
        const double leadingEdge = rtl ? r.right() : r.left(), trailingEdge = rtl ? r.left() : r.right();
        const double outward = rtl ? 1 : -1;  // towards the leading side
        bvtest::tap(shown.window.get(), {leadingEdge + outward * scaledToWidth(10), r.center().y()});
        EXPECT_EQ(opened.size(), 1) << "10 before its leading edge";
        // Ten is within the 12 added on the leading side but beyond the 6 on the trailing one, so
        // the same distance opens the link there and misses it here; the count has to stay at 1.
        bvtest::tap(shown.window.get(), {trailingEdge - outward * scaledToWidth(10), r.center().y()});
        EXPECT_EQ(opened.size(), 1) << "10 past its trailing edge";
        bvtest::tap(shown.window.get(), {r.center().x(), r.bottom() + scaledToWidth(10)});
        EXPECT_EQ(opened.size(), 2) << "10 under it";
        appNavigator().reset();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    sys::Localization::setLanguage(QStringLiteral("en"));
}

// The pattern chart of a strategy: its candles by the chart-type setting (filled, hollow, bamboo),
// the pattern over them, and price captions with the digits the chart engine holds for the
// instrument, the strategy's own only while the engine holds none.
TEST(StrategyPages, ThePatternChartFollowsTheChartTypeAndTheEnginesDigits) {
    // Kept as a QVariant and not as a number, so that a setting that was never stored can be told
    // from a stored 0 and written back as it was.
    const QVariant oldType = sys::UserDefaults::standard().object(BVUserDefaults::rawValue(BVUserDefaultsKey::mainChattypeKey));
    const int oldDigits = priceDigits();
    enum Kind { filled, hollow, bamboo };
    // An unset type counts as filled, like 0. Only 0 and 1 have meanings of their own here: 7
    // gives bamboo just as 2 does.
    const std::pair<QVariant, Kind> types[] = {{QVariant(), filled}, {0, filled}, {1, hollow}, {2, bamboo}, {7, bamboo}};
    for (const auto& [type, kind] : types) {
        BVUserDefaults::set(type, BVUserDefaultsKey::mainChattypeKey);
        const ChartDescriptor descriptor = BVAIStrategyChart::makeDescriptor({QStringLiteral("100")}, 1.5, 5);
        ASSERT_EQ(descriptor.groups().size(), 2u);
        // Refers into the descriptor, which therefore has to stay alive for the counts below. The
        // candles and the pattern are both looked for in the first of the two groups.
        const auto& charts = descriptor.groups().front().charts;
        const auto count = [&](auto probe) { return std::ranges::count_if(charts, probe); };
        // as() gives null for a renderer of another type. The three counts together require
        // exactly one kind of candle and none of the other two, so leftovers of a different type
        // would show.
        EXPECT_EQ(count([](const AnyChartRenderer& r) { return r.as<CandlestickChart>() != nullptr; }), kind == filled ? 1 : 0) << type.toString().toStdString();
        EXPECT_EQ(count([](const AnyChartRenderer& r) { return r.as<HollowCandlestickChart>() != nullptr; }), kind == hollow ? 1 : 0) << type.toString().toStdString();
        EXPECT_EQ(count([](const AnyChartRenderer& r) { return r.as<BambooChart>() != nullptr; }), kind == bamboo ? 1 : 0) << type.toString().toStdString();
        EXPECT_EQ(count([](const AnyChartRenderer& r) { return r.as<TripleBottomChart>() != nullptr; }), 1);
    }
    // The strategy's own digits are 5 in both rounds. With 3 held by the engine, 1.5 reads
    // "1.500"; with 0, which stands for none, the strategy's 5 apply and it reads "1.50000".
    for (const auto& [engine, shown] : {std::pair{3, "1.500"}, std::pair{0, "1.50000"}}) {
        setPriceDigits(engine);
        const ChartDescriptor descriptor = BVAIStrategyChart::makeDescriptor({}, 0, 5);
        EXPECT_EQ(descriptor.groups().front().preferredFormatter->format(1.5), QString::fromLatin1(shown)) << engine;
    }
    // The digits and the chart type are global, and later tests would otherwise draw with the last
    // values of the loops.
    setPriceDigits(oldDigits);
    BVUserDefaults::set(oldType, BVUserDefaultsKey::mainChattypeKey);
}

// The arrows after the banner's link and the free badge point along the reading direction.
TEST(StrategyPages, LinkArrowsPointAlongTheReadingDirection) {
    for (const auto& [language, arrow] : {std::pair{"en", "→"}, std::pair{"ar", "←"}}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        sys::Localization::setLanguage(QString::fromLatin1(language));
        BVAIStrategyNowCell card;
        EXPECT_TRUE(card.body().freeLabel->text().endsWith(QString::fromUtf8(arrow))) << language;
        BVAIStrategyViewController page;
        page.view();
        const QString link = sys::localized(QStringLiteral("了解如何使用"));
        // Kept in a named list because the iterator found below points into it; searching a
        // temporary would leave that iterator dangling.
        const QList<kit::Label*> labels = page.view()->findChildren<kit::Label*>();
        // Searches by the start of the text only, so the banner is found whatever arrow follows,
        // and a wrong arrow shows in the comparison of the full text. The assertion comes before
        // the iterator is used, since the end must not be dereferenced.
        const auto banner = std::ranges::find_if(labels, [&](kit::Label* l) { return l->text().startsWith(link); });
        ASSERT_NE(banner, labels.end()) << language;
        EXPECT_EQ((*banner)->text(), link + QString::fromUtf8(arrow)) << language;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    sys::Localization::setLanguage(QStringLiteral("en"));
}

// The report dragged up by a finger: the bar fades in as far as the cards moved, and back at the
// top it is clear again.
TEST(StrategyPages, TheReportsBarFollowsAFingersDrag) {
    auto* page = new BVStrategyReportViewController;
    ShownScreen shown(page);
    kit::CollectionView* cards = page->collectionView();
    const QRectF area = cards->convertRect(cards->bounds(), nullptr);
    // A drag up starts 60 above the lower edge and a drag down 60 below the upper one, so the
    // press lands on the cards. The way is split into ten moves, like a finger's, and the release
    // comes at the last point.
    const auto drag = [&](double dy) {
        const QPointF from(area.center().x(), dy < 0 ? area.bottom() - 60 : area.top() + 60);
        bvtest::mouse(shown.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 10; ++i) bvtest::mouse(shown.window.get(), QEvent::MouseMove, from + QPointF(0, dy * i / 10));
        bvtest::mouse(shown.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, dy));
        shown.window->layoutIfNeeded();
    };
    ASSERT_EQ(page->xNavBar()->titleLabel()->alpha(), 0);
    drag(-navigationBarTotalHeight() * 3);
    EXPECT_GT(cards->contentOffset().y(), 0);
    // How far the cards move for a given drag is left open; the alpha is compared with what
    // barAlpha gives for the offset actually reached. The check after it makes sure that this was
    // not simply 0.
    EXPECT_NEAR(page->xNavBar()->titleLabel()->alpha(), BVStrategyReportViewController::barAlpha(cards->contentOffset().y()), 1e-9);
    EXPECT_GT(page->xNavBar()->titleLabel()->alpha(), 0);
    cards->setContentOffset({0, 0});
    EXPECT_EQ(page->xNavBar()->titleLabel()->alpha(), 0);
}

