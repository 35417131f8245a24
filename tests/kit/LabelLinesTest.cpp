// How many lines a label of several lines draws: those its reported height is for, at its frame's
// width; squeezed below them, shrunk to fit where it may shrink, else the lines that fit whole.
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/text/TextBlock.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace kit;

// A label lays its text out at the width of its frame, which its reported height is for, also
// where the frame's edges fall between pixels and the widget under it is a pixel narrower: drawn at
// the narrower width the text took a line more, and the label cut its last line to fit its height.
TEST(LabelLines, TextIsDrawnAtTheFrameWidthItsHeightIsFor) {
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps on running past the river bank");
    TextStyle style;
    style.font = systemFont(14);
    style.numberOfLines = 0;
    style.lineSpacing = 6;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    const auto widgetWidth = [](double x, double w) { return double(std::lround(x + w) - std::lround(x)); };
    // Frame widths whose pixel-wide widget is narrow enough to wrap the text once more.
    int checked = 0;
    for (double width = 120; width < 260 && checked < 3; width += 0.05) {
        const double x = 16.6;
        const TextBlock atFrame(AttributedText(text), style, width);
        if (TextBlock(AttributedText(text), style, widgetWidth(x, width)).lineCount() <= atFrame.lineCount()) continue;
        ++checked;
        View root;
        root.setFrame({0, 0, 400, 400});
        auto* label = new Label(text);
        label->setFont(style.font);
        label->setNumberOfLines(0);
        label->setLineSpacing(6);
        root.addSubview(label);
        const double height = label->sizeThatFits({width, 1e6}).height();
        EXPECT_EQ(height, atFrame.size().height());
        label->setFrame({x, 20, width, height});
        EXPECT_FALSE(label->isTruncated());
        QImage drawn(label->size(), QImage::Format_ARGB32_Premultiplied), expected = drawn;
        drawn.fill(Qt::white);
        expected.fill(Qt::white);
        label->render(&drawn);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(QRectF(QPointF(), QSizeF(label->size())));
            atFrame.draw(painter, QRectF(QPointF(), QSizeF(label->size())));
        }
        EXPECT_TRUE(drawn == expected) << "at " << width << ": every line the height was measured for";
    }
    EXPECT_EQ(checked, 3) << "no frame width wraps differently at its widget's width";
}

// A label of several lines that may shrink its text does so until the text fits its height, down
// to its minimum scale, before it cuts lines.
TEST(LabelLines, SeveralLinesShrinkToTheirHeightBeforeTheyAreCut) {
    const QString title = QStringLiteral("Trade gold and silver this week and earn a rebate on every lot you close before Sunday");
    Label label(title);
    label.setFont(systemFont(13));
    label.setNumberOfLines(0);
    const double twoLines = std::ceil(2 * QFontMetricsF(label.font()).height());
    label.setFrame({0, 0, 180, twoLines});
    ASSERT_GT(label.sizeThatFits({180, 1e6}).height(), twoLines) << "the text needs more than two lines at its size";
    EXPECT_TRUE(label.isTruncated());
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    EXPECT_FALSE(label.isTruncated()) << "shrunk, the whole text fits";
    // Below its minimum scale it still cuts what does not fit.
    label.setMinimumScaleFactor(0.95);
    EXPECT_TRUE(label.isTruncated());
}
