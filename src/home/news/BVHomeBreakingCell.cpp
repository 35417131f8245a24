#include "home/news/BVHomeBreakingCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/ShapeView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace {

// Design lengths of a flash item, scaled where used.
struct FlashRowStyle {
    double textLeading = 34;     // the time and the text from the row's leading edge
    double textTrailing = 14;    // the time and the text short of the row's trailing edge
    double circleLeading = 14;
    double circleSide = 6;
    double textGap = 10;         // between the time and the text
    double timeFont = Design::captionFont;
    double textFont = Design::bodyFont;
};
constexpr FlashRowStyle kFlashRow{};

// Unscaled: the circle's border, the timeline's width.
constexpr double kFlashCircleBorder = 1;
constexpr double kFlashTimelineWidth = 1;

// A dashed vertical line along the view's leading edge, the timeline of the flash list.
class DashedLineLayerView : public kit::View {
public:
    DashedLineLayerView() : m_shape(new kit::ShapeView) {
        m_shape->setFillColor(QColor());
        m_shape->setLineWidth(kFlashTimelineWidth);
        m_shape->setLineDashPattern({4, 2});
        kit::Theme::bind(m_shape, QStringLiteral("strokeColor"), [shape = m_shape](int theme) {
            shape->setStrokeColor(GlobalPicker::themeFlashTimeline().at(theme));
        });
        addSubview(m_shape);
    }

protected:
    void layoutSubviews() override {
        m_shape->setFrame(bounds());
        // The line runs down the view's leading edge; the stroke, centred on that edge, would stand
        // half outside the view and be cut off, so the view stands one stroke further out (see the
        // item's layout) and the stroke is drawn inside it.
        QPainterPath path;
        path.moveTo(bounds().width() / 2, 0);
        path.lineTo(bounds().width() / 2, bounds().height());
        m_shape->setPath(path);
    }

private:
    kit::ShapeView* m_shape;
};

} // namespace

BVHomeBreakingCell::BVHomeBreakingCell(const QString& identifier) : kit::CollectionViewCell(identifier) {
    setBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_timeLabel = new kit::Label(QStringLiteral("09:10"));
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextSecondary());
    m_circleView = new kit::View;
    kit::themeBackgroundColor(m_circleView, GlobalPicker::themeBackgroundPage());
    kit::themeBorderColor(m_circleView, GlobalPicker::themeTextSecondary());
    m_circleView->setBorderWidth(kFlashCircleBorder);
    m_circleView->setClipsToBounds(true);
    m_lineView = new DashedLineLayerView;
    m_titleLabel = new kit::Label;
    m_titleLabel->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_timeLabel, m_circleView, m_lineView, m_titleLabel}) contentView()->addSubview(v);
}

void BVHomeBreakingCell::configure(const BVHomeBreakingModel& model) {
    m_titleLabel->setText(model.summary);
    m_timeLabel->setText(timestampDateTimeText(model.createTime, QStringLiteral("HH:mm")));
    m_important = model.isImportant();
    if (m_important) {
        // A reused row drops the theme binding of its earlier item, so that a theme switch keeps the blue.
        kit::Theme::unbind(m_titleLabel, QStringLiteral("textColor"));
        m_titleLabel->setTextColor(GlobalPicker::themeBlueColor());
    } else kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
}

void BVHomeBreakingCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const FlashRowStyle& s = kFlashRow;
    const QRectF b = contentView()->bounds();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const kit::LeadingPlacer place{b.width(), rtl};
    m_timeLabel->setFont(appFont(scaledToWidth(s.timeFont), kit::FontWeight::Medium));
    m_titleLabel->setFont(appFont(scaledToWidth(s.textFont)));
    // Fonts here are sized in pixels, so their point size reads -1: measure the line instead.
    const double timeHeight = std::ceil(QFontMetricsF(m_timeLabel->font()).height());
    place(m_timeLabel, scaledToWidth(s.textLeading), 0, b.width() - scaledToWidth(s.textLeading) - scaledToWidth(s.textTrailing), timeHeight);
    const double circle = scaledToWidth(s.circleSide);
    place(m_circleView, scaledToWidth(s.circleLeading), (timeHeight - circle) / 2, circle, circle);
    m_circleView->setCornerRadius(circle / 2);
    // The timeline's view centred on the circle, less half a stroke: its dashes cover the point
    // just before the circle's middle, where a stroke on the centred view's edge would lie.
    place(m_lineView, scaledToWidth(s.circleLeading) + circle / 2 - kFlashTimelineWidth, (timeHeight + circle) / 2, kFlashTimelineWidth,
          std::max(0.0, b.height() - (timeHeight + circle) / 2));
    const double textWidth = b.width() - scaledToWidth(s.textLeading) - scaledToWidth(s.textTrailing);
    place(m_titleLabel, scaledToWidth(s.textLeading), timeHeight + scaledToWidth(s.textGap), textWidth,
          wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), textWidth));
}

#include "moc_BVHomeBreakingCell.cpp"
