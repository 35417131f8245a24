// What a change of one view costs the rest of the tree: a text of the same size asks for no
// layout, a size read again reaches the views whose sizes follow it, and an opaque view spares
// painting what lies under it only where it really covers it.
#include "SampleColors.h"
#include "kit/Font.h"
#include "kit/GradientView.h"
#include "kit/View.h"
#include "kit/ViewPrivate.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "kit/text/TextBlock.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// A view as wide as the label inside it, as a button is as wide as its title.
class Wrapping : public View {
public:
    Label* label = new Label;
    Wrapping() {
        addSubview(label);
        label->setFont(systemFont(14));
    }
    QSizeF intrinsicContentSize() const override { return label->intrinsicContentSize(); }
    void layoutSubviews() override { label->setFrame(bounds()); }
};

struct Row {
    View root;
    Label* price = new Label;
    View* after = new View;
    Row() {
        root.setFrame({0, 0, 375, 56});
        root.addSubview(price);
        root.addSubview(after);
        price->setFont(systemFont(14));
        price->makeConstraints([](ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(10);
            make.centerY().equalToSuperview();
        });
        after->makeConstraints([this](ConstraintMaker& make) {
            make.leading().equalTo(price->anchors().trailing());
            make.top().equalToSuperview();
            make.width().height().equalTo(10);
        });
        price->setText(QStringLiteral("1.10234"));
        root.layoutIfNeeded();
    }
};

} // namespace

TEST(ChangedViews, ALabelTextOfTheSameSizeAsksForNoLayoutAndAnotherSizeMovesItsNeighbours) {
    Row row;
    const double end = row.after->frame().x();
    ASSERT_GT(end, 10);
    // Digits are of one width: the new price lays out as the old one did.
    row.price->setText(QStringLiteral("1.10243"));
    EXPECT_FALSE(row.root.needsLayout());
    EXPECT_EQ(row.price->text(), QStringLiteral("1.10243"));
    row.root.layoutIfNeeded();
    EXPECT_EQ(row.after->frame().x(), end);
    // A longer price pushes what follows it.
    row.price->setText(QStringLiteral("11.10243"));
    EXPECT_TRUE(row.root.needsLayout());
    row.root.layoutIfNeeded();
    EXPECT_GT(row.after->frame().x(), end);
    EXPECT_EQ(row.price->frame().width(), row.price->intrinsicContentSize().width());
}

TEST(ChangedViews, AViewWhoseSizeFollowsItsLabelIsMeasuredAgainWhenTheLabelChanges) {
    View root;
    root.setFrame({0, 0, 375, 100});
    auto* wrap = new Wrapping;
    root.addSubview(wrap);
    wrap->label->setText(QStringLiteral("Buy"));
    wrap->makeConstraints([](ConstraintMaker& make) { make.leading().top().equalToSuperview(); });
    root.layoutIfNeeded();
    const double narrow = wrap->frame().width();
    wrap->label->setText(QStringLiteral("Buy at the market price"));
    root.layoutIfNeeded();
    EXPECT_GT(wrap->frame().width(), narrow);
    EXPECT_EQ(wrap->frame().width(), wrap->label->intrinsicContentSize().width());
}

TEST(ChangedViews, OnlyAViewThatCoversItsRectangleOpaquelyIsMarkedOpaque) {
    View root;
    root.setFrame({0, 0, 40, 40});
    root.setBackgroundColor(sample::page);
    auto* parent = new View;
    auto* child = new View;
    root.addSubview(parent);
    parent->addSubview(child);
    parent->setFrame({0, 0, 40, 40});
    child->setFrame({0, 0, 40, 40});
    const auto opaque = [](View* v) { return v->testAttribute(Qt::WA_OpaquePaintEvent); };
    EXPECT_TRUE(opaque(&root));
    EXPECT_FALSE(opaque(child)); // no background
    child->setBackgroundColor(sample::red);
    EXPECT_TRUE(opaque(child));
    child->setCornerRadius(4);
    EXPECT_FALSE(opaque(child));
    child->setCornerRadius(0);
    child->setBackgroundColor(sample::halfRed);
    EXPECT_FALSE(opaque(child));
    child->setBackgroundColor(sample::red);
    // A translucent superview makes everything below it translucent, and back.
    parent->setAlpha(0.5);
    EXPECT_FALSE(opaque(child));
    parent->setAlpha(1);
    EXPECT_TRUE(opaque(child));
    // Moved under a translucent view, it is translucent there.
    auto* faded = new View;
    faded->setAlpha(0.5);
    root.addSubview(faded);
    faded->addSubview(child);
    EXPECT_FALSE(opaque(child));
    // What is drawn is the blend: white under half-opaque red.
    child->setFrame({0, 0, 40, 40});
    faded->setFrame({0, 0, 40, 40});
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(sample::ink);
    root.render(&picture);
    const QColor middle = picture.pixelColor(20, 20);
    EXPECT_NEAR(middle.red(), 255, 2);
    EXPECT_NEAR(middle.green(), 128, 3);
}

TEST(ChangedViews, ALabelSetToTheLookItAlreadyHasAsksForNoLayout) {
    Row row;
    // A layout pass that sets its labels' fonts and alignments again, as some views do.
    row.price->setFont(systemFont(14));
    row.price->setTextAlignment(row.price->textAlignment());
    row.price->setNumberOfLines(1);
    row.price->setTextColor(row.price->textColor());
    EXPECT_FALSE(row.root.needsLayout());
    row.price->setFont(systemFont(20));
    EXPECT_TRUE(row.root.needsLayout());
}

namespace {

QImage drawn(const TextBlock& block, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(sample::page);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    block.draw(painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

} // namespace

TEST(ChangedViews, AOneLineBlockFittedToAWidthDrawsAsTheBlockLaidOutForIt) {
    const QString price = QStringLiteral("-1,234.567");
    for (const TextAlignment alignment : {TextAlignment::Natural, TextAlignment::Right, TextAlignment::Center}) {
        for (const bool rightToLeft : {false, true}) {
            SCOPED_TRACE(int(alignment) * 2 + int(rightToLeft));
            TextStyle style;
            style.font = systemFont(15);
            style.alignment = alignment;
            style.rightToLeft = rightToLeft;
            TextBlock measured(AttributedText(price), style, 0);
            const double width = measured.size().width() + 23.5;
            ASSERT_TRUE(measured.fitToWidth(width));
            measured.setColor(sample::rose);
            style.color = sample::rose;
            const TextBlock laid(AttributedText(price), style, width);
            EXPECT_EQ(measured.size(), laid.size());
            EXPECT_EQ(measured.isTruncated(), laid.isTruncated());
            EXPECT_EQ(drawn(measured, QSize(int(width) + 1, 30)), drawn(laid, QSize(int(width) + 1, 30)));
            // Too narrow, the text would be cut: the block stays as it was.
            EXPECT_FALSE(measured.fitToWidth(measured.size().width() / 2));
            EXPECT_EQ(drawn(measured, QSize(int(width) + 1, 30)), drawn(laid, QSize(int(width) + 1, 30)));
        }
    }
}

namespace {

// A label that always draws through its rounded clip, as every rounded label did.
class AlwaysClippedLabel : public Label {
public:
    using Label::Label;
    QRectF drawnArea(const QRectF& rect) const override { return rect; }
};

QImage roundedBox(Label* label, const QString& text) {
    View root;
    root.setFrame({0, 0, 90, 40});
    root.setBackgroundColor(sample::page);
    root.addSubview(label);
    label->setText(text);
    label->setFont(systemFont(13));
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(sample::ink);
    label->setBackgroundColor(sample::green);
    label->setCornerRadius(8);
    label->setClipsToBounds(true);
    label->setFrame({10, 7, 70, 26});
    QImage picture(90, 40, QImage::Format_ARGB32_Premultiplied);
    root.render(&picture);
    return picture;
}

} // namespace

TEST(ChangedViews, ARoundedLabelWhoseTextKeepsClearOfItsCornersDrawsAsThroughItsClip) {
    for (const QString& text : {QStringLiteral("+0.60%"), QStringLiteral("+0.60% of a much longer change"), QStringLiteral("XXXXXXXXXXXXXXXXXXXX")}) {
        SCOPED_TRACE(text.toStdString());
        const QImage shown = roundedBox(new Label, text);
        EXPECT_EQ(shown, roundedBox(new AlwaysClippedLabel, text));
        // Outside the rounded box, at its corners, the page's white shows.
        EXPECT_EQ(shown.pixelColor(10, 7), sample::page);
        EXPECT_EQ(shown.pixelColor(79, 32), sample::page);
    }
}

namespace {

// A gradient view over a white page, drawn at `scale` device pixels a point.
QImage gradientOnPage(GradientView* gradient, QRectF frame, double scale) {
    View root;
    root.setFrame({0, 0, 60, 30});
    root.setBackgroundColor(sample::page);
    root.addSubview(gradient);
    gradient->setFrame(frame);
    QImage picture(QSize(60, 30) * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    root.render(&picture);
    return picture;
}

// The same gradient as the antialiased path of the view's rectangle, painted straight.
QImage gradientPathOnPage(const std::vector<QColor>& colors, QPointF start, QPointF end, QRectF frame, double scale) {
    QImage picture(QSize(60, 30) * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(sample::page);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto at = [&](QPointF unit) { return QPointF(frame.x() + unit.x() * frame.width(), frame.y() + unit.y() * frame.height()); };
    QLinearGradient g(at(start), at(end));
    for (size_t i = 0; i < colors.size(); ++i) g.setColorAt(double(i) / double(colors.size() - 1), colors[i]);
    QPainterPath path;
    path.addRect(frame);
    painter.fillPath(path, g);
    return picture;
}

} // namespace

TEST(ChangedViews, AnUnroundedGradientDrawsThePixelsOfItsAntialiasedRectangle) {
    struct Case {
        std::vector<QColor> colors;
        QPointF start, end;
        QRectF frame;
        double scale;
    };
    const QColor clear = sample::clearRed, strong = sample::faintRed;
    const Case cases[] = {
        {{clear, strong}, {0, 0}, {1, 0}, {0, 0, 60, 30}, 2},       // a price flash over a whole row
        {{clear, strong}, {0, 0}, {1, 0}, {5, 3, 41, 17}, 1},
        {{sample::blue, sample::halfMint, sample::red}, {0.5, 0}, {0.5, 1}, {7, 2, 33, 21}, 2},
        {{sample::blue, sample::red}, {0, 0}, {1, 1}, {3, 2, 20, 11}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.x() * 10 + c.scale);
        auto* gradient = new GradientView;
        gradient->setColors(c.colors);
        gradient->setStartPoint(c.start);
        gradient->setEndPoint(c.end);
        const QImage shown = gradientOnPage(gradient, c.frame, c.scale);
        EXPECT_EQ(shown, gradientPathOnPage(c.colors, c.start, c.end, c.frame, c.scale));
        // The strong end shows over the page, the clear end lets it through.
        const QPoint middle = (c.frame.center() * c.scale).toPoint();
        EXPECT_NE(shown.pixelColor(middle), sample::page);
    }
}

TEST(ChangedViews, ARoundedBackgroundDrawsThePixelsOfItsAntialiasedPath) {
    struct Case {
        QRectF frame;
        double radius;
        unsigned corners;
        QColor colour;
        double scale;
    };
    const unsigned top = TopLeftCorner | TopRightCorner;
    const Case cases[] = {
        {{4, 6, 110, 40}, 20, AllCorners, sample::night, 2},          // a floating capsule
        {{4, 6, 110, 40}, 20, AllCorners, sample::nightTranslucent, 1},     // translucent
        {{10, 3, 120, 60}, 10, AllCorners, sample::green, 2},        // a card
        {{10, 3, 120, 60}, 12, top, sample::green, 2},               // rounded at the top only
        {{20, 20, 30, 13}, 3, AllCorners, sample::pale, 2},       // a lever tag
        {{20, 20, 30, 13}, 7, AllCorners, sample::rose, 2},         // corners meeting: the whole path
        {{2, 2, 20, 70}, 10, AllCorners, sample::rose, 1},          // an upright capsule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width() * 1000 + c.radius * 10 + c.scale);
        View root;
        root.setFrame({0, 0, 140, 80});
        root.setBackgroundColor(sample::page);
        auto* box = new View;
        root.addSubview(box);
        box->setFrame(c.frame);
        box->setBackgroundColor(c.colour);
        box->setCornerRadius(c.radius);
        box->setMaskedCorners(c.corners);
        QImage shown(QSize(140, 80) * c.scale, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(c.scale);
        root.render(&shown);
        QImage path(shown.size(), QImage::Format_ARGB32_Premultiplied);
        path.setDevicePixelRatio(c.scale);
        path.fill(sample::page);
        QPainter painter(&path);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(roundedPath(c.frame, c.radius, c.corners), c.colour);
        painter.end();
        EXPECT_EQ(shown, path);
        // The corner's tip is the page's; the box's middle is its colour.
        EXPECT_EQ(shown.pixelColor((c.frame.topLeft() * c.scale).toPoint()), sample::page);
        EXPECT_NE(shown.pixelColor((c.frame.center() * c.scale).toPoint()), sample::page);
    }
}

// Rounded boxes of one shape and colour in many places (the rows of a list) and a box that
// changes its colour, size or corners between two paints, as a list's percent badges do, each
// draw their own antialiased path's pixels, in the first paint and the next.
TEST(ChangedViews, RoundedBoxesOfOneShapeInManyPlacesAndChangingLooksDrawTheirPathsPixels) {
    struct Look {
        QSizeF size;
        double radius;
        unsigned corners;
        QColor colour;
    };
    const Look looks[] = {
        {{70, 26}, 8, AllCorners, sample::green},
        {{70, 26}, 8, AllCorners, sample::rose},              // the colour changes
        {{72, 26}, 8, AllCorners, sample::rose},              // so does the width
        {{72, 26}, 8, TopLeftCorner | BottomLeftCorner, sample::rose},
        {{70, 26}, 8, AllCorners, sample::nightTranslucent},
    };
    const QPointF places[] = {{4, 2}, {50, 31}, {13, 60}};
    for (double scale : {1.0, 2.0}) {
        View root;
        root.setFrame({0, 0, 140, 90});
        root.setBackgroundColor(sample::page);
        std::vector<View*> boxes;
        for (const QPointF& place : places) {
            auto* box = new View;
            root.addSubview(box);
            box->setFrame(QRectF(place, looks[0].size));
            boxes.push_back(box);
        }
        for (const Look& look : looks) {
            SCOPED_TRACE(look.size.width() * 100 + look.colour.red() + look.corners * 1000 + scale * 1e5);
            for (View* box : boxes) {
                box->setFrame(QRectF(box->frame().topLeft(), look.size));
                box->setBackgroundColor(look.colour);
                box->setCornerRadius(look.radius);
                box->setMaskedCorners(look.corners);
            }
            QImage path(QSize(140, 90) * scale, QImage::Format_ARGB32_Premultiplied);
            path.setDevicePixelRatio(scale);
            path.fill(sample::page);
            QPainter painter(&path);
            painter.setRenderHint(QPainter::Antialiasing);
            for (View* box : boxes) painter.fillPath(roundedPath(box->frame(), look.radius, look.corners), look.colour);
            painter.end();
            for (int paint = 0; paint < 2; ++paint) {
                QImage shown(QSize(140, 90) * scale, QImage::Format_ARGB32_Premultiplied);
                shown.setDevicePixelRatio(scale);
                root.render(&shown);
                EXPECT_EQ(shown, path) << "paint " << paint;
            }
        }
    }
}
