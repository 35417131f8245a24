// What a change of one view costs the rest of the tree: a text of the same size asks for no
// layout, a size read again reaches the views whose sizes follow it, and an opaque view spares
// painting what lies under it only where it really covers it.
#include "kit/Font.h"
#include "kit/View.h"
#include "kit/ViewPrivate.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"

#include <QImage>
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
