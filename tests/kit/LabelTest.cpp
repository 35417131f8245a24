/*
 * Checks text measuring, layout, drawing and tapping through measureText, TextBlock and Label, and
 * that their results agree. Expected sizes are mostly worked out from QFontMetricsF for the same
 * font, so few depend on fixed pixel numbers; tolerances of a pixel or so absorb rounding. Drawing
 * is checked by rendering a view into a white image and reading its pixels, and taps by passing
 * Touch objects straight to the label. The tests share the constants and helpers below but no
 * changing state, so they can run in any order.
 */
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/EqualWidthDigits.h"
#include "kit/text/TextBlock.h"
#include "kit/text/TextMeasure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

const QFont font14 = systemFont(14);
const QString sentence = QStringLiteral("The quick brown fox jumps over the lazy dog");

double lineHeight(const QFont& f) { return QFontMetricsF(f).height(); }

// Renders a view and returns the x of the leftmost and rightmost dark pixel.
std::pair<int, int> inkSpan(View& v) {
    QImage img(v.frame().size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; white makes whatever the view leaves unpainted count as
    // light.
    img.fill(Qt::white);
    v.render(&img);
    // Starting values beyond both ends, so the first dark pixel replaces both. A view 300 wide
    // without ink gives {300, -1}, so a caller that checks one bound alone may accept a blank
    // drawing.
    int lo = img.width(), hi = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
}

} // namespace

TEST(Text, MeasuredHeightsFollowWidthAndLineLimits) {
    // A width of 0 sets no limit, so the sentence stays on one line.
    const QSizeF one = measureText(sentence, font14, 0);
    EXPECT_NEAR(one.height(), std::ceil(lineHeight(font14)), 1);
    EXPECT_NEAR(one.width(), std::ceil(QFontMetricsF(font14).horizontalAdvance(sentence)), 1);
    // A line of 1/2.5 of the full width holds at most 40% of the sentence, so two lines cannot
    // hold it and at least three are needed.
    const QSizeF wrapped = measureText(sentence, font14, one.width() / 2.5);
    EXPECT_GE(wrapped.height(), 3 * lineHeight(font14) - 1);
    EXPECT_LE(wrapped.width(), one.width() / 2.5);
    EXPECT_NEAR(measureText(sentence, font14, one.width() / 2.5, 2).height(), std::ceil(2 * lineHeight(font14)), 1);
    // Spacing goes between lines and not after the last: two lines have one gap, so 6 is added
    // once and not twice.
    const QSizeF spaced = measureText(sentence, font14, one.width() / 2.5, 2, 6);
    EXPECT_NEAR(spaced.height(), std::ceil(2 * lineHeight(font14) + 6), 1);
    EXPECT_EQ(measureText(QString(), font14, 100), QSizeF(0, 0));
    // Explicit line breaks count.
    EXPECT_NEAR(measureText("a\nb\nc", font14, 0).height(), std::ceil(3 * lineHeight(font14)), 1);
    // Attributed runs in a bigger font make the line taller.
    AttributedText mixed("small ", {.font = font14});
    // The line takes the height of its tallest run, here the one at size 30, although it starts
    // with text at 14.
    mixed.append("BIG", {.font = systemFont(30)});
    EXPECT_GT(measureText(mixed, font14, 0).height(), lineHeight(systemFont(30)) - 1);
}

TEST(Text, TruncationShowsAnEllipsisOnlyWhenTheTextDoesNotFit) {
    Label label(sentence);
    label.setFont(font14);
    // The natural width serves as the unit for the frames below, so the test does not depend on
    // the width of the installed font.
    const double natural = label.intrinsicContentSize().width();
    label.setFrame({0, 0, natural, 20});
    EXPECT_FALSE(label.isTruncated());
    label.setFrame({0, 0, natural / 2, 20});
    EXPECT_TRUE(label.isTruncated());
    // Shrinking the font to fit instead, down to a limit.
    label.setAdjustsFontSizeToFitWidth(true);
    // At half the natural width the text must shrink to about 0.5 of its size. A limit of 0.4
    // allows that; the 0.8 below stops too early, so the text is cut again.
    label.setMinimumScaleFactor(0.4);
    EXPECT_FALSE(label.isTruncated());
    label.setMinimumScaleFactor(0.8);
    EXPECT_TRUE(label.isTruncated());
    label.setAdjustsFontSizeToFitWidth(false);
    struct Case {
        LineBreakMode mode;
        int lines;
        bool startsWithText, endsWithEllipsis;
    };
    // Cutting at the head puts the ellipsis in place of the first words, so the text neither
    // starts with "The" nor ends with the ellipsis. At a third of the natural width even two lines
    // hold too little, so all three cases are cut.
    for (auto c : {Case{LineBreakMode::TruncateTail, 1, true, true}, Case{LineBreakMode::TruncateHead, 1, false, false},
                   Case{LineBreakMode::TruncateTail, 2, true, true}}) {
        TextStyle style;
        style.font = font14;
        style.numberOfLines = c.lines;
        style.lineBreakMode = c.mode;
        TextBlock block(AttributedText(sentence), style, natural / 3);
        const QString shown = block.displayedText();
        EXPECT_TRUE(block.isTruncated());
        EXPECT_EQ(shown.startsWith("The"), c.startsWithText) << shown.toStdString();
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.endsWithEllipsis) << shown.toStdString();
        EXPECT_EQ(block.lineCount(), c.lines);
        // Compared with the width rounded up, since a measured size may be rounded to whole
        // pixels.
        EXPECT_LE(block.size().width(), std::ceil(natural / 3));
    }
}

// A label of several lines given less height than its text needs shows the lines that fit whole,
// the last cut with an ellipsis, rather than half a line at its bottom.
TEST(Text, ASqueezedLabelShowsTheLinesThatFitWhole) {
    Label label(sentence);
    label.setFont(font14);
    label.setNumberOfLines(0);
    // A third of the natural width makes the sentence wrap to three lines or more, which the 2.5
    // line case below needs in order to be cut.
    const double width = label.intrinsicContentSize().width() / 3;
    TextStyle style;
    style.font = font14;
    style.numberOfLines = 0;
    // Laid out without a height limit, as the reference for the full line count and the height of
    // one line.
    const TextBlock all(AttributedText(sentence), style, width);
    ASSERT_GE(all.lineCount(), 3);
    // No line spacing is set, so dividing the total height by the count gives the height of one
    // line.
    const double line = all.size().height() / all.lineCount();
    struct Case {
        double lines;  // the label's height, in lines
        int shown;
        bool truncated;
    };
    // A height of 1.6 lines has room for one whole line and 2.5 for two, the rest being cut. At
    // the full count nothing is lost and no ellipsis is due.
    for (const Case& c : {Case{1.6, 1, true}, Case{2.5, 2, true}, Case{double(all.lineCount()), all.lineCount(), false}}) {
        const TextBlock fitted = fittedTextBlock(AttributedText(sentence), style, width, line * c.lines);
        EXPECT_EQ(fitted.lineCount(), c.shown) << c.lines;
        EXPECT_EQ(fitted.isTruncated(), c.truncated) << c.lines;
        if (c.truncated) {
            EXPECT_TRUE(fitted.displayedText().endsWith(QChar(0x2026))) << c.lines;
        }
        // Rounded up so that the frame does not end a fraction of a pixel short in the full height
        // case, which would cost the last line. The label has to agree with the block fitted
        // directly above.
        label.setFrame({0, 0, width, std::ceil(line * c.lines)});
        EXPECT_EQ(label.isTruncated(), c.truncated) << c.lines;
    }
}

TEST(Text, MultiLineLabelTakesTheHeightOfItsConstrainedWidth) {
    View root;
    root.setFrame({0, 0, 200, 600});
    auto* label = new Label(sentence + " " + sentence);
    label->setFont(font14);
    label->setNumberOfLines(0);
    auto* below = new View;
    // Both views join the root before their constraints are made, as these refer to the superview
    // and to the label's bottom edge.
    root.addSubview(label);
    root.addSubview(below);
    label->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.leading().trailing().equalToSuperview().inset(10);
    });
    below->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(label->anchors().bottom()).offset(4);
        make.leading().equalToSuperview();
        make.size().equalTo(QSizeF(10, 10));
    });
    root.layoutIfNeeded();
    // The label is 200 wide less an inset of 10 on both sides, so its height is the one measured
    // at 180.
    const double expected = measureText(label->text(), font14, 180).height();
    EXPECT_EQ(label->frame(), QRectF(10, 0, 180, expected));
    EXPECT_GT(expected, 3 * lineHeight(font14) - 1);
    // The label starts at 0, so its bottom equals its height and the view below follows 4 further
    // down. It moves with the label when the text wraps differently.
    EXPECT_EQ(below->frame().y(), expected + 4);
}

TEST(Text, NaturalAlignmentFollowsTheLayoutDirection) {
    View root;
    root.setFrame({0, 0, 300, 40});
    auto* label = new Label("Hello");
    label->setFont(systemFont(20, FontWeight::Bold));
    root.addSubview(label);
    label->setFrame({0, 0, 300, 40});
    auto [lo, hi] = inkSpan(*label);
    EXPECT_LT(lo, 10);
    // The direction is set on the root and not on the label, so the label has to take it from its
    // parent.
    root.setSemanticDirection(LayoutDirection::RightToLeft);
    std::tie(lo, hi) = inkSpan(*label);
    EXPECT_GT(hi, 290);
    // Together with the check before it, this shows that the short word moved as a whole to the
    // right edge and left the first 200 pixels empty.
    EXPECT_GT(lo, 200);
    // An explicit left alignment does not flip.
    label->setTextAlignment(TextAlignment::Left);
    std::tie(lo, hi) = inkSpan(*label);
    EXPECT_LT(lo, 10);
}

// In a right-to-left interface figures, signs and currency keep their written order and still
// sit at the trailing edge; a text with right-to-left letters is laid out right to left.
TEST(Text, FiguresKeepTheirOrderInARightToLeftInterface) {
    TextStyle style;
    style.font = font14;
    // Set on the style itself, as no view is involved here that could supply a direction.
    style.rightToLeft = true;
    const QRectF rect(0, 0, 300, 30);
    // The characters from the left edge of the drawn text to the right.
    const auto visualOrder = [&](const QString& text) {
        const TextBlock block(AttributedText(text), style, rect.width());
        QList<int> order;
        // Steps of half a pixel are narrower than a character of this font, so the scan does not
        // jump over one.
        for (double x = 0; x < rect.width(); x += 0.5) {
            const int at = block.indexAt(QPointF(x, rect.center().y()), rect);
            // A negative index means no character at that point, and repeats of the last index are
            // dropped, so a character several steps wide is listed once.
            if (at >= 0 && (order.isEmpty() || order.last() != at)) order.append(at);
        }
        return order;
    };
    // For "+0.57%" the scan must begin with index 0, the sign, and end with index 5, the percent
    // sign, though the style is right to left.
    for (const QString& figure : {QStringLiteral("$+26.79"), QStringLiteral("+0.57%"), QStringLiteral("-1,234.50")}) {
        const QList<int> order = visualOrder(figure);
        ASSERT_FALSE(order.isEmpty()) << figure.toStdString();
        EXPECT_EQ(order.first(), 0) << figure.toStdString() << ": the sign or currency comes first";
        EXPECT_EQ(order.last(), figure.size() - 1) << figure.toStdString();
    }
    const QList<int> arabic = visualOrder(QStringLiteral("ربح"));
    ASSERT_FALSE(arabic.isEmpty());
    EXPECT_EQ(arabic.last(), 0) << "the first Arabic letter lies rightmost";
}

TEST(Text, TapsOnLinksAndTappableRanges) {
    View root;
    root.setFrame({0, 0, 400, 40});
    auto* label = new Label;
    root.addSubview(label);
    AttributedText text("Read the ", {.font = font14});
    text.append("terms", {.font = font14, .link = "bv://terms"});
    text.append(" ... more", {.font = font14});
    label->setAttributedText(text);
    label->setFrame({0, 0, 400, 40});
    QString opened;
    int more = 0;
    label->setLinkHandler([&](const QString& link) { opened = link; });
    // The text is 9 + 5 + 9 = 23 characters long, so the range starts at 19 and covers "more". It
    // is added after the text is set, as its start is worked out from that length.
    label->addTappableRange(text.length() - 4, 4, [&] { ++more; });
    QFontMetricsF m(font14);
    // The label fills the root from its origin, so x is the same in both. The hit test is checked
    // first, then the touch is given to the label directly.
    auto tapAt = [&](double x) {
        Touch t;
        t.rootLocation = QPointF(x, 20);
        t.view = label;
        EXPECT_EQ(root.hitTest(t.rootLocation), label);
        label->touchesBegan(t);
        label->touchesEnded(t);
    };
    // The width of the text up to a point inside a word gives an x within that word, here after
    // the "te" of the link.
    tapAt(m.horizontalAdvance("Read the te"));
    EXPECT_EQ(opened, "bv://terms");
    // Cleared so that the next check tells a tap that opened nothing from the link opened before.
    opened.clear();
    tapAt(m.horizontalAdvance("Re"));
    EXPECT_TRUE(opened.isEmpty());
    tapAt(m.horizontalAdvance("Read the terms ... mo"));
    EXPECT_EQ(more, 1);
    // Still inside the label's frame, which is 400 wide, so the label receives the touch but has
    // no character there to act on.
    tapAt(390); // past the end of the text
    EXPECT_EQ(more, 1);
}

// A label already drawn at its width draws in a new colour once given one (a theme switch, a
// selected tab's title), though nothing about its size changed.
TEST(Text, ANewColourShowsOnTheNextDrawAtTheSameWidth) {
    Label label("Trade");
    label.setFont(systemFont(20, FontWeight::Bold));
    label.setFrame({0, 0, 120, 40});
    const auto inkIsRed = [&label] {
        QImage img(label.frame().size().toSize(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        label.render(&img);
        int red = 0, blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // The thresholds count clearly coloured pixels and pass over the pale ones that
                // smoothing leaves at the edges of the letters.
                if (c.red() > 200 && c.blue() < 80) ++red;
                if (c.blue() > 200 && c.red() < 80) ++blue;
            }
        // A blank drawing would give 0 > 0, which is false and would pass for blue in the second
        // check.
        EXPECT_GT(red + blue, 0);
        return red > blue;
    };
    label.setTextColor(Qt::red);
    EXPECT_TRUE(inkIsRed());
    // Nothing but the colour changes between the two draws, so a layout kept from the first with
    // its old colour would still show red.
    label.setTextColor(Qt::blue);
    EXPECT_FALSE(inkIsRed());
}

// A picture in the text takes its width in the line, wraps with the text before it, sits at the
// end in the text's direction, is drawn there, and is tapped within its frame grown by its outsets.
TEST(Text, AnAttachmentFlowsWithTheTextAndIsTappedWhereItIsDrawn) {
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    struct Case {
        const char* name;
        QString text;
        LayoutDirection direction;
        double width;  // 0: the text's natural width
        bool wraps;
    };
    const QString arabic = QStringLiteral("ادفع إلى العنوان أدناه ثم انسخه");
    const Case cases[] = {
        {"left to right", sentence, LayoutDirection::LeftToRight, 0, false},
        {"left to right, wrapped", sentence, LayoutDirection::LeftToRight, 120, true},
        {"right to left", arabic, LayoutDirection::RightToLeft, 0, false},
        {"right to left, wrapped", arabic, LayoutDirection::RightToLeft, 110, true},
    };
    for (const Case& c : cases) {
        View root;
        root.setFrame({0, 0, 400, 300});
        root.setSemanticDirection(c.direction);
        auto* label = new Label;
        root.addSubview(label);
        label->setNumberOfLines(0);
        int taps = 0;
        AttributedText text(c.text, {.font = font14});
        TextAttachment picture;
        // 32 pixels at a scale of 2 make 16, the size given to the picture on the next line.
        picture.image = Image::fromImage(red, 2);
        picture.size = QSizeF(16, 16);
        picture.tapOutsets = {10, 20, 10, 20};
        picture.action = [&taps] { ++taps; };
        text.appendAttachment(picture);
        label->setAttributedText(text);
        const double natural = QFontMetricsF(font14).horizontalAdvance(c.text);
        // The offered width of 1e7 is far more than the text needs, so nothing wraps and the
        // result is the text plus the 16 of the picture.
        EXPECT_NEAR(label->sizeThatFits({1e7, 0}).width(), natural + 16, 2) << c.name << ": the picture takes its width";
        const double width = c.width > 0 ? c.width : label->sizeThatFits({1e7, 0}).width();
        // The height is asked for at the very width the frame gets. The origin is not zero, so
        // mixing up label and root coordinates would make the taps miss.
        label->setFrame({20, 10, width, label->sizeThatFits({width, 0}).height()});
        ASSERT_EQ(label->attachmentRects().size(), 1) << c.name;
        const QRectF at = label->attachmentRects().first();
        EXPECT_NEAR(at.width(), 16, 0.5) << c.name;
        EXPECT_NEAR(at.height(), 16, 0.5) << c.name;
        EXPECT_GE(at.left(), -0.5) << c.name;
        EXPECT_LE(at.right(), width + 0.5) << c.name;
        if (c.wraps) EXPECT_GT(at.top(), lineHeight(font14)) << c.name << ": on a later line";
        else EXPECT_LT(at.top(), lineHeight(font14)) << c.name;
        EXPECT_LE(at.bottom(), label->frame().height() + 0.5) << c.name << ": the line makes room for it";
        // At the end in reading order: rightmost left to right, leftmost right to left.
        if (!c.wraps && c.direction == LayoutDirection::LeftToRight) { EXPECT_NEAR(at.right(), width, 2) << c.name; }
        if (!c.wraps && c.direction == LayoutDirection::RightToLeft) { EXPECT_NEAR(at.left(), 0, 2) << c.name; }

        QImage drawn(label->frame().size().toSize(), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        label->render(&drawn);
        EXPECT_EQ(drawn.pixelColor(at.center().toPoint()), QColor(Qt::red)) << c.name;

        const auto tapAt = [&](QPointF local) {
            Touch t;
            // attachmentRects() are in the label's coordinates while the touch is in the root's,
            // so the frame's origin is added.
            t.rootLocation = label->frame().topLeft() + local;
            t.view = label;
            // A point that does not hit the label sends no touch, so the count stays as it was,
            // which is also right for the tap past the outsets.
            if (root.hitTest(t.rootLocation) != label) return;
            label->touchesBegan(t);
            label->touchesEnded(t);
        };
        tapAt(at.center());
        EXPECT_EQ(taps, 1) << c.name;
        // This lies 18 beyond the side and 8 below the bottom, within the outsets of 20 and 10.
        // Unwrapped left to right the picture ends at the label's right edge, so the point is
        // outside the frame and the hit test must still return the label.
        tapAt(at.center() + QPointF(at.width() / 2 + 18, at.height() / 2 + 8));  // within the outsets
        EXPECT_EQ(taps, 2) << c.name;
        // 24 beyond the side is past the outset of 20, so the count stays at 2.
        tapAt(at.center() + QPointF(at.width() / 2 + 24, 0));  // past them
        EXPECT_EQ(taps, 2) << c.name;
    }
}

// A picture taller than the line makes the line taller.
TEST(Text, ATallAttachmentMakesItsLineTaller) {
    Label label;
    AttributedText text("Copy", {.font = font14});
    TextAttachment tall;
    // No image is set: the size alone has to make room in the line.
    tall.size = QSizeF(10, 40);
    text.appendAttachment(tall);
    label.setAttributedText(text);
    EXPECT_GE(label.intrinsicContentSize().height(), 40);
    // The same word without the picture stays below 40, so the height above comes from the
    // attachment.
    EXPECT_LT(Label("Copy").intrinsicContentSize().height(), 40);
}

// In a face whose own digits differ in width, digits set at equal width make a number as wide as
// any other of its shape, in the label and in the measure alike; the other characters keep theirs.
TEST(Text, DigitsAtEqualWidthMakeNumbersOfOneShapeOneWidth) {
    // The test stops here if the face is absent, as a substitute might have digits of one width
    // and show nothing.
    ASSERT_TRUE(fontFamilyExists(QStringLiteral("Noto Serif CJK SC"))) << "installed by scripts/setup";
    const QFont face = namedFont(QStringLiteral("Noto Serif CJK SC"), 14, FontWeight::Semibold);
    const QFontMetricsF metrics(face);
    ASSERT_GT(metrics.horizontalAdvance(QStringLiteral("8888")) - metrics.horizontalAdvance(QStringLiteral("1111")), 4)
        << "the face's own digits differ";
    // Besides returning the width, this checks that the digit treatment leaves the characters as
    // they were and that label and measure agree on the width.
    const auto shown = [&face](const QString& text) {
        Label label;
        label.setFont(face);
        label.setAttributedText(equalWidthDigits(text, face));
        EXPECT_EQ(label.text(), text);
        const double width = label.intrinsicContentSize().width();
        EXPECT_DOUBLE_EQ(width, measureText(equalWidthDigits(text, face), face, 0).width()) << text.toStdString();
        return width;
    };
    struct Pair {
        const char* narrow;
        const char* wide;
    };
    // The numbers of a pair have digits and signs in the same places and differ in the digits
    // alone. The tolerance of 1 leaves room for rounding.
    for (const Pair& p : {Pair{"1111", "8888"}, Pair{"$+1,011.11", "$+9,088.08"}, Pair{"-0.1", "-9.8"}})
        EXPECT_NEAR(shown(QString::fromLatin1(p.narrow)), shown(QString::fromLatin1(p.wide)), 1.0) << p.narrow;
    // The shared width is about that of an 8 in this face, so "1111" is widened to match "8888"
    // and wide digits are not squeezed.
    EXPECT_NEAR(shown(QStringLiteral("8888")), 4 * metrics.horizontalAdvance(QStringLiteral("8")), 1.0);
    // Without digits there is nothing to even out, so the width must equal that of the untreated
    // text exactly.
    EXPECT_DOUBLE_EQ(shown(QStringLiteral("$+,.")), measureText(QStringLiteral("$+,."), face, 0).width());
}
