#include "account/records/lists/BVRecordAllView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {
// Design lengths of the total's card.
struct RecordAllStyle {
    double font = 14;          // the caption and the amount
    double barInset = 12;      // the accent bar from the leading side
    double barWidth = 4;
    double barHeight = 16;
    double titleInset = 22;    // the caption from the leading side
    double valueInset = 16;    // the amount from the trailing side
    double titleGap = 6;       // the least gap between the caption and the amount
};
constexpr RecordAllStyle kRecordAll;

// Unscaled: the card's and the bar's corner radii.
constexpr double kRecordAllRadius = 14;
constexpr double kRecordAllBarRadius = 2;
} // namespace

BVRecordAllView::BVRecordAllView(const QString& title, QWidget* parent) : kit::View(parent) {
    setCornerRadius(kRecordAllRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    auto* line = new kit::View;
    line->setObjectName(QStringLiteral("lineView"));
    line->setBackgroundColor(GlobalPicker::themeBlueColor());
    line->setCornerRadius(kRecordAllBarRadius);
    addSubview(line);
    m_titleLabel = new kit::Label(sys::localized(title));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
    m_valueLabel = new kit::Label;  // no amount until the first total arrives
    m_valueLabel->setTextColor(GlobalPicker::profitGreen());
    addSubview(m_valueLabel);
    addSubview(m_titleLabel);
}

void BVRecordAllView::setTitle(const QString& sourceTitle) {
    m_titleLabel->setText(sys::localized(sourceTitle));
    setNeedsLayout();
}

void BVRecordAllView::setTotal(const QString& total) {
    m_valueLabel->setText(QStringLiteral("$") + localizedDecimalText(total));
    setNeedsLayout();
}

QString BVRecordAllView::channelTitle(const QString& channel) {
    if (channel == QLatin1String("4")) return QStringLiteral("合计入金金额");
    if (channel == QLatin1String("5")) return QStringLiteral("活动赠金总额");
    return QStringLiteral("佣金划转总额");
}

void BVRecordAllView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer leading{width, rtl};
    const auto place = [&](kit::View* view, double x, double w, double h) { leading(view, x, (height - h) / 2, w, h); };
    const auto& st = kRecordAll;
    m_valueLabel->setFont(appFont(scaledToWidth(st.font), kit::FontWeight::Medium));
    place(subviews().front(), scaledToWidth(st.barInset), scaledToWidth(st.barWidth), scaledToWidth(st.barHeight));
    // The amount keeps its text's width; the caption takes the rest and shrinks to fit, down to half.
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double titleX = scaledToWidth(st.titleInset);
    const double valueX = width - scaledToWidth(st.valueInset) - value.width();
    place(m_valueLabel, valueX, value.width(), value.height());
    const double titleWidth = std::max(0.0, valueX - scaledToWidth(st.titleGap) - titleX);
    m_titleLabel->setFont(appFont(scaledToWidth(st.font), kit::FontWeight::Medium));
    place(m_titleLabel, titleX, titleWidth, m_titleLabel->intrinsicContentSize().height());
}

#include "moc_BVRecordAllView.cpp"
