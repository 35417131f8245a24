#include "kit/Color.h"
#include "kit/View.h"
#include "kit/ViewPrivate.h"
#include "kit/controller/Screenshot.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

using namespace kit;

namespace {

QImage renderOf(View& v) {
    QImage img(v.frame().size().toSize(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    v.render(&img);
    return img;
}

} // namespace

TEST(View, HitTestingSkipsHiddenTransparentAndDisabledViews) {
    View root;
    root.setFrame({0, 0, 200, 200});
    auto* back = new View;
    auto* front = new View;
    auto* child = new View;
    root.addSubview(back);
    root.addSubview(front);
    front->addSubview(child);
    back->setFrame({0, 0, 100, 100});
    front->setFrame({50, 50, 100, 100});
    child->setFrame({10, 10, 20, 20});
    EXPECT_EQ(root.hitTest({65, 65}), child);
    EXPECT_EQ(root.hitTest({55, 55}), front);
    EXPECT_EQ(root.hitTest({20, 20}), back);
    EXPECT_EQ(root.hitTest({190, 20}), &root);
    EXPECT_EQ(root.hitTest({300, 20}), nullptr);
    struct Case {
        const char* what;
        std::function<void(View*)> change, undo;
    } cases[] = {
        {"hidden", [](View* v) { v->setHidden(true); }, [](View* v) { v->setHidden(false); }},
        {"alpha near 0", [](View* v) { v->setAlpha(0.005); }, [](View* v) { v->setAlpha(1); }},
        {"interaction off", [](View* v) { v->setUserInteractionEnabled(false); },
         [](View* v) { v->setUserInteractionEnabled(true); }},
    };
    for (auto& c : cases) {
        c.change(front);
        // The whole subtree drops out and the view behind takes the touch.
        EXPECT_EQ(root.hitTest({65, 65}), back) << c.what;
        EXPECT_EQ(root.hitTest({120, 120}), &root) << c.what;
        c.undo(front);
        EXPECT_EQ(root.hitTest({65, 65}), child) << c.what;
    }
    root.bringSubviewToFront(back);
    EXPECT_EQ(root.hitTest({65, 65}), back);
    EXPECT_EQ(root.subviews(), (std::vector<View*>{front, back}));
}

TEST(View, PaintsBackgroundCornersBorderAndChildShadows) {
    View root;
    root.setFrame({0, 0, 100, 100});
    auto* card = new View;
    root.addSubview(card);
    card->setFrame({20, 20, 60, 60});
    card->setBackgroundColor(rgb(255, 0, 0));
    card->setCornerRadius(20);
    card->setMaskedCorners(TopCorners);
    card->setBorderWidth(2);
    card->setBorderColor(Qt::blue);
    card->setShadow({Qt::black, {0, 4}, 6, 1});
    QImage img = renderOf(root);
    EXPECT_EQ(img.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_NE(img.pixelColor(21, 21), QColor(255, 0, 0)); // rounded top-left corner
    EXPECT_EQ(img.pixelColor(22, 77), QColor(255, 0, 0)); // square bottom-left corner, inside the border
    EXPECT_EQ(img.pixelColor(20, 60), QColor(Qt::blue));  // the border
    EXPECT_LT(qGray(img.pixel(50, 84)), 250);       // the shadow below the card
    EXPECT_EQ(img.pixelColor(50, 99), QColor(Qt::white));
    card->setShadowOpacity(0);
    card->setAlpha(0.5);
    img = renderOf(root);
    EXPECT_NEAR(img.pixelColor(50, 50).green(), 128, 2);
}

// A card that clips to its rounded corners clips its subviews too: a coloured header across its
// top and a picture nested at its bottom corner leave the page showing outside the curve, with
// the curve's edge blended as the card's own is. Only the views at the corners pay for it: they
// stop telling Qt they cover their rectangle, while a row clear of the corners still does.
TEST(View, ARoundedClipClipsTheSubviewsAtItsCorners) {
    const auto put = [](View* in, const QRectF& frame, const QColor& colour) {
        auto* v = new View;
        in->addSubview(v);
        v->setFrame(frame);
        if (colour.isValid()) v->setBackgroundColor(colour);
        return v;
    };
    View page;
    page.setFrame({0, 0, 100, 100});
    page.setBackgroundColor(rgb(0, 160, 0));
    View* card = put(&page, {20, 20, 60, 60}, rgb(255, 255, 255));
    card->setCornerRadius(16);
    card->setClipsToBounds(true);
    View* header = put(card, {0, 0, 60, 20}, rgb(255, 0, 0));
    View* picture = put(put(card, {0, 40, 30, 20}, QColor()), {0, 0, 30, 20}, rgb(0, 0, 255));
    View* row = put(card, {0, 24, 60, 12}, rgb(255, 0, 0));

    const auto opaque = [](View* v) { return v->testAttribute(Qt::WA_OpaquePaintEvent); };
    EXPECT_FALSE(opaque(header));
    EXPECT_FALSE(opaque(picture));
    EXPECT_TRUE(opaque(row));
    const QImage shot = renderView(&page, 2);
    const auto at = [&](double x, double y) { return shot.pixelColor(int(x * 2), int(y * 2)); };
    struct Point {
        const char* where;
        double x, y;
        QColor colour;
    };
    for (const Point& p : {Point{"the header's corner", 20.5, 20.5, QColor(0, 160, 0)}, Point{"the header's other corner", 79.5, 20.5, QColor(0, 160, 0)},
                           Point{"the header inside the curve", 36, 22, QColor(255, 0, 0)}, Point{"the picture's corner", 20.5, 79.5, QColor(0, 160, 0)},
                           Point{"the picture inside the curve", 23, 70, QColor(0, 0, 255)}, Point{"the card's own corner", 79.5, 79.5, QColor(0, 160, 0)},
                           Point{"the row", 21, 50, QColor(255, 0, 0)}})
        EXPECT_EQ(at(p.x, p.y), p.colour) << p.where;
    // Along the curve the header's red is blended into the card's edge (whose white blends with
    // the page's green).
    int blended = 0;
    for (int i = 0; i < 20; ++i) {
        const QColor c = shot.pixelColor(40 + i, 40 + i);
        blended += c.red() > c.blue() && c.green() > 0;
    }
    EXPECT_GT(blended, 0);

    // Out of the corners the header covers its rectangle again; the card's clip off, the corners
    // are the subviews' own.
    header->setFrame({0, 22, 60, 1});
    EXPECT_TRUE(opaque(header));
    header->setFrame({0, 0, 60, 20});
    EXPECT_FALSE(opaque(header));
    card->setClipsToBounds(false);
    EXPECT_TRUE(opaque(header));
    const QImage unclipped = renderView(&page, 2);
    EXPECT_EQ(unclipped.pixelColor(41, 41), QColor(255, 0, 0));
    EXPECT_EQ(unclipped.pixelColor(41, 159), QColor(0, 0, 255));
}

// A background is filled in parts (the bands with the rounded corners as a shape, the rest as a
// plain rectangle); the picture is the one the whole shape gives, without a seam between parts.
TEST(View, BackgroundsInPartsMatchTheWholeShape) {
    struct Case {
        double radius;
        unsigned corners;
        QColor colour;
        double scale;
    };
    for (const Case& c : {Case{0, AllCorners, QColor(255, 0, 0), 1}, Case{10, AllCorners, QColor(255, 0, 0), 1},
                          Case{7.5, TopCorners, QColor(0, 0, 255, 120), 2}, Case{12, BottomCorners, QColor(0, 160, 0), 3}}) {
        View card;
        card.setFrame({0, 0, 50, 90});
        card.setBackgroundColor(c.colour);
        card.setCornerRadius(c.radius);
        card.setMaskedCorners(c.corners);
        const QImage shot = renderView(&card, c.scale);
        QImage expected(shot.size(), shot.format());
        expected.setDevicePixelRatio(shot.devicePixelRatio());
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath shape;
            if (c.radius > 0) shape = roundedPath(QRectF(0, 0, 50, 90), c.radius, c.corners);
            else shape.addRect(QRectF(0, 0, 50, 90));
            p.fillPath(shape, c.colour);
        }
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor a = shot.pixelColor(x, y), b = expected.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) > 1 || std::abs(a.green() - b.green()) > 1 || std::abs(a.blue() - b.blue()) > 1
                    || std::abs(a.alpha() - b.alpha()) > 1)
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << c.radius << " " << c.scale;
    }
}

// Hairlines thinner than a point are painted one point wide wherever they lie, also where their
// edges round to the same point.
TEST(View, HairlinesArePaintedAtAnyPosition) {
    for (double x : {10.0, 10.4, 10.667, 10.8}) {
        View root;
        root.setFrame({0, 0, 40, 40});
        auto* vertical = new View;
        root.addSubview(vertical);
        vertical->setFrame({x, 5, 0.5, 30});
        vertical->setBackgroundColor(rgb(255, 0, 0));
        auto* horizontal = new View;
        root.addSubview(horizontal);
        horizontal->setFrame({20, x, 15, 0.5});
        horizontal->setBackgroundColor(rgb(0, 0, 255));
        const QImage img = renderOf(root);
        int red = 0, blue = 0;
        for (int i = 0; i < 40; ++i) {
            red += img.pixelColor(i, 20) == QColor(255, 0, 0);
            blue += img.pixelColor(30, i) == QColor(0, 0, 255);
        }
        EXPECT_EQ(red, 1) << x;
        EXPECT_EQ(blue, 1) << x;
    }
    // Along its parent's bottom or trailing edge (a row's separator) it is painted inside the
    // parent, on the parent's last point, not on the point past it where the parent clips it.
    for (double thickness : {0.33, 0.5}) {
        View root;
        root.setFrame({0, 0, 40, 40});
        auto* row = new View;
        root.addSubview(row);
        row->setFrame({5, 5, 30, 20});
        auto* bottom = new View;
        row->addSubview(bottom);
        bottom->setFrame({0, 20 - thickness, 30, thickness});
        bottom->setBackgroundColor(rgb(0, 0, 255));
        auto* trailing = new View;
        row->addSubview(trailing);
        trailing->setFrame({30 - thickness, 0, thickness, 10});
        trailing->setBackgroundColor(rgb(255, 0, 0));
        const QImage img = renderOf(root);
        EXPECT_EQ(img.pixelColor(15, 24), QColor(0, 0, 255)) << thickness;
        EXPECT_EQ(img.pixelColor(34, 8), QColor(255, 0, 0)) << thickness;
    }
}

// A view half a point off its row's points is drawn at the same points of the row wherever the
// row lies, above the window's top included, and whether its frame was set before the row came to
// its place (a row taken back from the spares) or after (a row made there).
TEST(View, AHalfPointSubviewKeepsItsPlaceInARowWhereverTheRowLies) {
    for (const bool madeThere : {true, false})
        for (double rowY : {-40.0, -10.0, -9.0, 0.0, 12.0, 300.0}) {
            View root;
            root.setFrame({0, 0, 100, 400});
            auto* row = new View;
            root.addSubview(row);
            auto* time = new View;
            row->addSubview(time);
            const QRectF timeFrame(4.5, 9.5, 30, 17);
            if (!madeThere) {
                row->setFrame({0, 500, 100, 20});
                time->setFrame(timeFrame);
            }
            row->setFrame({-7, rowY, 100, 20});
            if (madeThere) time->setFrame(timeFrame);
            EXPECT_EQ(time->geometry(), QRect(5, 10, 30, 17)) << "row at " << rowY << (madeThere ? ", made there" : ", moved there");
        }
}

TEST(View, TagsNamesAndConversions) {
    View root;
    root.setFrame({0, 0, 300, 300});
    auto* a = new View;
    auto* b = new View;
    root.addSubview(a);
    a->addSubview(b);
    a->setFrame({10, 20, 100, 100});
    b->setFrame({5, 5, 10, 10});
    b->setTag(99);
    b->setObjectName("cover");
    EXPECT_EQ(root.viewWithTag(99), b);
    EXPECT_EQ(root.viewNamed("cover"), b);
    EXPECT_EQ(b->convertPoint({1, 1}, nullptr), QPointF(16, 26));
    EXPECT_EQ(b->convertPoint({1, 1}, a), QPointF(6, 6));
    b->removeFromSuperview();
    EXPECT_EQ(root.viewWithTag(99), nullptr);
    delete b;
}

TEST(Color, HexAndComponentHelpers) {
    struct Case {
        const char* text;
        QColor expected;
    } cases[] = {
        {"#FFF", QColor(0, 15, 255)},
        {"80FF0000", QColor(255, 0, 0)},
        {" #1a2b3c\n", QColor(26, 43, 60)},
        {"#151A20", QColor(21, 26, 32)},
        {"zz", QColor(0, 0, 0)},
        {"12xyz", QColor(0, 0, 0x12)},
    };
    for (const auto& c : cases) EXPECT_EQ(hexColor(c.text), c.expected) << c.text;
    EXPECT_EQ(rgb(255, 161, 161), QColor(255, 161, 161));
    EXPECT_NEAR(rgba(51, 51, 51, 0.1).alphaF(), 0.1, 1e-3);
}
