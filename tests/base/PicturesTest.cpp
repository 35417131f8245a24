#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "base/sheet/BVPanModalLayoutInfo.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "base/strip/BVTradeSegmentedTitleDataSource.h"
#include "base/chart/GraphView.h"
#include "kit/text/Label.h"
#include "kit/controller/Screenshot.h"
#include "support/TestSupport.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Screens of the widgets at the phone and tablet profiles, to be looked at; the carousel's banners
// are checked where they must show.

namespace {

const QColor bannerColours[] = {QColor(0x2f, 0x6f, 0xeb), QColor(0xeb, 0x8f, 0x2f), QColor(0x2f, 0xb3, 0x6f)};

struct Banners : FSPagerViewDataSource {
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = p->dequeueReusableCell("cell", index);
        cell->contentView()->setBackgroundColor(bannerColours[index % 3]);
        auto* label = cell->contentView()->viewWithTag(1);
        if (!label) {
            auto* l = new kit::Label;
            l->setTag(1);
            l->setTextColor(Qt::white);
            cell->contentView()->addSubview(l);
            l->setFrame({16, 16, 200, 24});
            label = l;
        }
        static_cast<kit::Label*>(label)->setText(QStringLiteral("Banner %1").arg(index + 1));
        return cell;
    }
    int numberOfItemsInPagerView(FSPagerView*) override { return 3; }
};

struct Sheet : BVPanModalPresentable {
    kit::View* panModalView() const override { return nullptr; }
    BVPanModalFormHeight shortForm() const override { return BVPanModalFormHeight::content(240); }
    BVPanModalFormHeight mediumForm() const override { return BVPanModalFormHeight::content(460); }
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::belowTop(88); }
};

kit::View* widgetsScreen(Banners* banners, BVPanModalState sheetState, bool tablet) {
    auto* screen = new kit::View;
    screen->setBackgroundColor(QColor(0xf2, 0xf3, 0xf5));
    const double width = tablet ? 768 : 375;

    // Carousel with its dots, the middle item half way in view of its neighbours.
    auto* pager = new FSPagerView;
    pager->registerCell<FSPagerViewCell>("cell");
    pager->dataSource = banners;
    pager->setInfinite(true);
    pager->setItemSize({width - 80, 150});
    pager->setInteritemSpacing(12);
    pager->setCornerRadius(16);
    pager->setClipsToBounds(true);
    screen->addSubview(pager);
    pager->setFrame({16, 60, width - 32, 170});
    auto* dots = new FSPageControl;
    screen->addSubview(dots);
    dots->setFrame({16, 230, width - 32, 20});
    dots->setNumberOfPages(3);
    dots->setCurrentPage(0);
    dots->setFillColor(QColor(0xc0, 0xc4, 0xcc), FSControlState::normal);
    dots->setFillColor(QColor(0x2f, 0x6f, 0xeb), FSControlState::selected);

    // Tab strip: titles with the line under the selected one.
    BVTradeSegmentedTitleDataSource titles;
    titles.titles = {"Forex", "Metals", "Indices", "Crypto"};
    titles.titleSelectedColor = QColor(0x2f, 0x6f, 0xeb);
    const auto items = titles.makeItems(1);
    double x = 28;
    QRectF selectedRect;
    for (const auto& item : items) {
        const double w = titles.widthForItem(item) + titles.itemSpacing;
        auto* l = new kit::Label(item.title);
        l->setTextColor(item.currentColor);
        screen->addSubview(l);
        l->setFrame({x, 270, w, 36});
        if (&item == &items[1]) selectedRect = QRectF(x - 16, 270, w, 36);
        x += w;
    }
    auto* line = new BVSegmentedIndicatorLineView;
    line->indicatorWidth = 20;
    line->indicatorColor = QColor(0x2f, 0x6f, 0xeb);
    screen->addSubview(line);
    line->refreshState(selectedRect, items[1].textWidth);
    line->setFrame(line->frame().translated(16, 270));

    auto* graph = new GraphView;
    screen->addSubview(graph);
    graph->setFrame({16, 330, width - 32, 120});

    // The sheet resting in the given state over its dimmed backdrop.
    Sheet sheet;
    const auto profile = tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone();
    const QSizeF size = profile.screenSize(kit::Orientation::Portrait);
    const auto info = BVPanModalLayoutInfo::compute(sheet, size, profile.safeAreaInsets(kit::Orientation::Portrait));
    auto* backdrop = new kit::View;
    backdrop->setBackgroundColor(QColor(0, 0, 0, int(255 * sheet.backgroundConfig().dimAlpha(1))));
    screen->addSubview(backdrop);
    backdrop->setFrame({{0, 0}, size});
    auto* panel = new kit::View;
    panel->setBackgroundColor(Qt::white);
    panel->setCornerRadius(sheet.topCornerRadius());
    panel->setMaskedCorners(kit::TopCorners);
    screen->addSubview(panel);
    panel->setFrame({info.contentXPos, info.yPos(sheetState), info.contentWidth, size.height() - info.anchoredYPos});
    auto* caption = new kit::Label(QStringLiteral("Sheet, %1 form").arg(
        QStringList{"short", "medium", "long"}[int(sheetState)]));
    panel->addSubview(caption);
    caption->setFrame({20, 20, 300, 24});
    QCoreApplication::processEvents(); // the page control's deferred rebuild
    return screen;
}

} // namespace

TEST(Pictures, CarouselStripGraphAndSheets) {
    Banners banners;
    const QString dir = bvtest::shotsFolder();
    for (bool tablet : {false, true}) {
        for (auto state : {BVPanModalState::shortForm, BVPanModalState::mediumForm, BVPanModalState::longForm}) {
            kit::ScreenshotOptions options;
            options.profile = tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone();
            const QImage image = kit::renderScreen(
                [&] { return widgetsScreen(&banners, state, tablet); },
                options);
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/base-%2-sheet%3.png")
                                                       .arg(dir, tablet ? "tablet" : "phone")
                                                       .arg(int(state))));
            SCOPED_TRACE(testing::Message() << (tablet ? "tablet" : "phone") << " form " << int(state));
            const double width = tablet ? 768 : 375, scale = options.scale, middle = 60 + 85;
            // The sheet's panel, undimmed, from its resting place down, across its width.
            const auto info = BVPanModalLayoutInfo::compute(Sheet(), options.profile.screenSize(kit::Orientation::Portrait),
                                                            options.profile.safeAreaInsets(kit::Orientation::Portrait));
            for (const double x : {info.contentXPos + 4, info.contentXPos + info.contentWidth / 2, info.contentXPos + info.contentWidth - 4})
                basetest::expectColourAt(image, QPointF(x, info.yPos(state) + 60) * scale, Qt::white, "the sheet's panel");
            if (state == BVPanModalState::longForm) continue; // the sheet covers the carousel
            // Under the dimmed backdrop: the first banner in the middle of the carousel, the last and
            // the second peeking in at its ends (it goes round).
            const QColor dim(0, 0, 0, int(255 * Sheet().backgroundConfig().dimAlpha(1)));
            const std::pair<double, int> shown[] = {{width / 2, 0}, {22, 2}, {width - 22, 1}};
            for (const auto& [x, banner] : shown)
                basetest::expectColourAt(image, QPointF(x, middle) * scale, basetest::blended(dim, bannerColours[banner]),
                                         QStringLiteral("banner %1").arg(banner + 1).toUtf8().constData());
        }
    }
}
