// The condition tags drawn at one point a pixel: the arrow at the trailing end (the left one in a
// right-to-left language), the body 5 short of it, nothing without a colour; the count tag's term
// 6 from its leading edge with the count 2 after it.
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVActivityTagViews.h"
#include "foundation/BVLanguageManager.h"
#include "kit/text/Label.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "support/Looks.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTagWidth = 60, kTagHeight = 22;

QImage drawn(kit::View* tag) {
    tag->setFrame({0, 0, kTagWidth, kTagHeight});
    tag->layoutIfNeeded();
    return kit::renderView(tag, 1).convertToFormat(QImage::Format_ARGB32);
}

bool filled(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 200; }
bool clear(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) < 20; }

} // namespace

TEST(ActivityTags, TheArrowPointsToTheTrailingEndAndTheCountFollowsTheTerm) {
    kit::Window window(kit::DeviceProfile::phone());
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        const auto at = [&](int x) { return rtl ? int(kTagWidth) - 1 - x : x; };  // x from the leading edge
        const int mid = int(kTagHeight / 2);
        BVActivityIndicateView plain;
        BVActivityGoodsIndicateView goods;
        for (kit::View* tag : std::initializer_list<kit::View*>{&plain, &goods}) {
            if (tag == &plain) plain.color = QColor(87, 113, 249);
            else goods.color = QColor(87, 113, 249);
            const QImage image = drawn(tag);
            // The body fills from the leading edge to 5 before the trailing one; beyond it only the
            // arrow's middle, not its corners.
            EXPECT_TRUE(filled(image, at(2), 2));
            EXPECT_TRUE(filled(image, at(int(kTagWidth) - 8), mid));
            EXPECT_TRUE(clear(image, at(int(kTagWidth) - 3), 1));
            EXPECT_TRUE(clear(image, at(int(kTagWidth) - 3), int(kTagHeight) - 2));
            EXPECT_TRUE(filled(image, at(int(kTagWidth) - 4), mid));
        }
        // The term label sits 2 towards the arrow's opposite side of the centre.
        plain.termLabel()->setText(QStringLiteral("Term"));
        drawn(&plain);
        EXPECT_NEAR(plain.termLabel()->frame().center().x(), kTagWidth / 2 + (rtl ? 2 : -2), 0.01);
        goods.termLabel()->setText(QStringLiteral("Goods"));
        goods.countLabel()->setText(QStringLiteral("3"));
        drawn(&goods);
        const QRectF term = goods.termLabel()->frame(), count = goods.countLabel()->frame();
        const double termLeading = rtl ? kTagWidth - term.right() : term.left();
        const double gap = rtl ? term.left() - count.right() : count.left() - term.right();
        EXPECT_NEAR(termLeading, scaledToWidth(6), 0.01);
        EXPECT_NEAR(gap, scaledToWidth(2), 0.01);
        EXPECT_EQ(goods.countLabel()->textColor(), QColor(255, 143, 31));
        // No colour: only the labels.
        BVActivityIndicateView bare;
        const QImage none = drawn(&bare);
        EXPECT_TRUE(clear(none, at(2), 2));
        EXPECT_TRUE(clear(none, at(int(kTagWidth) - 3), mid));
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

namespace {

double fontSize(const kit::Label* label) {
    const QFont font = label->font();
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

} // namespace

// The value badge: white text 5 in from either end of an orange-to-red gradient with clipped
// corners, never narrower than 20 plus its insets, wider for a long text; the colours ignore the
// theme. On a wider screen the next layout pass gives every tag its rescaled font and the badge its
// rescaled insets.
TEST(ActivityTags, TheValueBadgeFitsItsTextAndEveryTagRescalesOnAWiderScreen) {
    bvtest::LooksRestored looks;
    kit::Window window(kit::DeviceProfile::phone());
    window.makeKeyAndVisible();
    kit::View host;
    host.setFrame({0, 0, 300, kTagHeight});
    auto* badge = new BVActivityValueView;
    host.addSubview(badge);
    badge->makeConstraints([](kit::ConstraintMaker& make) { make.leading().top().bottom().equalToSuperview(); });
    struct Case {
        const char* text;
        bool shortText;
    };
    for (const Case& c : {Case{"1", true}, Case{"Any lot size for every instrument", false}}) {
        SCOPED_TRACE(c.text);
        badge->titleLabel()->setText(QString::fromLatin1(c.text));
        host.layoutIfNeeded();
        const double width = badge->frame().width();
        const double inset = scaledToWidth(5);
        if (c.shortText) EXPECT_NEAR(width, 20 + 2 * inset, 0.5);
        else EXPECT_NEAR(width, badge->titleLabel()->intrinsicContentSize().width() + 2 * inset, 0.5);
        EXPECT_NEAR(badge->titleLabel()->frame().left(), inset, 0.5);
        EXPECT_EQ(badge->titleLabel()->textColor(), QColor(255, 255, 255));
    }
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        badge->titleLabel()->setText(QString());
        const QImage image = kit::renderView(badge, 1).convertToFormat(QImage::Format_ARGB32);
        const QColor start = image.pixelColor(1, image.height() / 2), end = image.pixelColor(image.width() - 2, image.height() / 2);
        EXPECT_NEAR(start.red(), 255, 4);
        EXPECT_NEAR(start.green(), 143, 6);
        EXPECT_NEAR(end.red(), 250, 4);
        EXPECT_NEAR(end.green(), 81, 10);
        EXPECT_LT(qAlpha(image.pixel(0, 0)), 100) << "the corner is clipped";
    }

    BVActivityIndicateView plain;
    BVActivityGoodsIndicateView goods;
    goods.countLabel()->setText(QStringLiteral("3"));
    for (kit::View* tag : std::initializer_list<kit::View*>{&plain, &goods}) drawn(tag);
    window.setProfile(kit::DeviceProfile{"phone-wide", {414, 896}, 47, 34, "iPhone", true});
    ASSERT_GT(scaledToWidth(12), 12.5) << "the wider screen scales";
    badge->titleLabel()->setText(QStringLiteral("1"));
    for (kit::View* view : std::initializer_list<kit::View*>{&plain, &goods, badge}) view->setNeedsLayout();
    for (kit::View* tag : std::initializer_list<kit::View*>{&plain, &goods}) tag->layoutIfNeeded();
    host.layoutIfNeeded();
    EXPECT_NEAR(fontSize(plain.termLabel()), scaledToWidth(12), 0.5);
    EXPECT_NEAR(fontSize(goods.termLabel()), scaledToWidth(12), 0.5);
    EXPECT_NEAR(fontSize(goods.countLabel()), scaledToWidth(12), 0.5);
    EXPECT_NEAR(fontSize(badge->titleLabel()), scaledToWidth(12), 0.5);
    EXPECT_NEAR(badge->titleLabel()->frame().left(), scaledToWidth(5), 0.1);
    EXPECT_NEAR(badge->frame().width(), 20 + 2 * scaledToWidth(5), 0.5);
}
