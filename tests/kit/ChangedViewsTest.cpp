// What a change of one view costs the rest of the tree: a text of the same size asks for no
// layout, a size read again reaches the views whose sizes follow it, and an opaque view spares
// painting what lies under it only where it really covers it.
#include "kit/Font.h"
#include "kit/View.h"
#include "kit/ViewPrivate.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "kit/text/TextBlock.h"

#include <QImage>
#include <QPainter>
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
    root.setBackgroundColor(Qt::white);
    auto* parent = new View;
    auto* child = new View;
    root.addSubview(parent);
    parent->addSubview(child);
    parent->setFrame({0, 0, 40, 40});
    child->setFrame({0, 0, 40, 40});
    const auto opaque = [](View* v) { return v->testAttribute(Qt::WA_OpaquePaintEvent); };
    EXPECT_TRUE(opaque(&root));
    EXPECT_FALSE(opaque(child)); // no background
    child->setBackgroundColor(Qt::red);
    EXPECT_TRUE(opaque(child));
    child->setCornerRadius(4);
    EXPECT_FALSE(opaque(child));
    child->setCornerRadius(0);
    child->setBackgroundColor(QColor(255, 0, 0, 128));
    EXPECT_FALSE(opaque(child));
    child->setBackgroundColor(Qt::red);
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
    picture.fill(Qt::black);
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
    image.fill(Qt::white);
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
            measured.setColor(QColor(200, 30, 90));
            style.color = QColor(200, 30, 90);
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
    root.setBackgroundColor(Qt::white);
    root.addSubview(label);
    label->setText(text);
    label->setFont(systemFont(13));
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(Qt::black);
    label->setBackgroundColor(QColor(20, 160, 60));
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
        EXPECT_EQ(shown.pixelColor(10, 7), QColor(Qt::white));
        EXPECT_EQ(shown.pixelColor(79, 32), QColor(Qt::white));
    }
}
