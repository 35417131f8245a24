#include "trade/panels/BVPriceRangeView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "foundation/palette/TextColors.h"

#include <QTransform>
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {

QColor sentimentAccent() { return GlobalPicker::themeBlueColor(); }

// Design lengths of the price ranges, scaled to the screen width where used.
struct PriceRangeStyle {
    double sideInset = Design::sideInset; // the bars, the labels and the marker's start from the sides
    double barSides = 32;         // both side insets together
    double markerSide = 8;
    double barTop = 10;           // under the marker's top
    double barHeight = 4;
    double barRadius = 2;
    double rowFontSize = 11;
    double rowTitleTop = 2;       // under the bar
    double headingFontSize = Design::captionFont;
    double headingTop = 12;
    double rowHeight = 32;
    double firstRowTop = 4;       // under the headings
    double rowSpacing = 10;
};
constexpr PriceRangeStyle kPriceRange;

} // namespace

// ---- Price range

double priceMarkerOffset(double position, double screenWidth) {
    double p = std::isfinite(position) ? position : 0;
    p = std::clamp(p, 0.0, 1.0);
    const double inset = scaledToWidth(kPriceRange.sideInset);
    return inset + p * (inset + (screenWidth - scaledToWidth(kPriceRange.barSides)) - scaledToWidth(kPriceRange.markerSide) - inset);
}

BVDataPriceValueView::BVDataPriceValueView(double viewAlpha, const QString& titleKey) {
    QColor accent = sentimentAccent();
    accent.setAlphaF(float(viewAlpha));
    m_triangleView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_triangleView->setTintColor(sentimentAccent());
    m_triangleView->setAlpha(viewAlpha);
    m_valueView = new kit::View;
    m_valueView->setBackgroundColor(accent);
    m_valueView->setCornerRadius(scaledToWidth(kPriceRange.barRadius));
    m_valueView->setClipsToBounds(true);
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
    m_titleLabel = BVPanelParts::label(kPriceRange.rowFontSize, kit::FontWeight::Medium, GlobalPicker::themeTextCaption(), sys::localized(titleKey));
    m_minValueLabel = BVPanelParts::label(kPriceRange.rowFontSize, kit::FontWeight::Medium, text);
    m_maxValueLabel = BVPanelParts::label(kPriceRange.rowFontSize, kit::FontWeight::Medium, text);
    for (kit::View* v : {static_cast<kit::View*>(m_triangleView), m_valueView, static_cast<kit::View*>(m_titleLabel),
                         static_cast<kit::View*>(m_minValueLabel), static_cast<kit::View*>(m_maxValueLabel)})
        addSubview(v);
    const PriceRangeStyle& st = kPriceRange;
    const double inset = scaledToWidth(st.sideInset), marker = scaledToWidth(st.markerSide);
    m_markerOffset = inset;
    m_triangleView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalToSuperview();
        make.size().equalTo(QSizeF(marker, marker));
    });
    m_valueView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.top().equalToSuperview().offset(scaledToWidth(st.barTop));
        make.height().equalTo(scaledToWidth(st.barHeight));
    });
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_valueView->anchors().bottom()).offset(scaledToWidth(st.rowTitleTop));
        make.centerX().equalToSuperview();
    });
    m_minValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.centerY().equalTo(m_titleLabel);
    });
    m_maxValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-inset);
        make.centerY().equalTo(m_titleLabel);
    });
}

void BVDataPriceValueView::configure(int precision, double low, double high, double position) {
    m_minValueLabel->setText(formattedText(low, precision, true));
    m_maxValueLabel->setText(formattedText(high, precision, true));
    m_markerOffset = priceMarkerOffset(position, screenWidth());
    m_triangleView->updateConstraints([this](kit::ConstraintMaker& make) { make.leading().equalToSuperview().offset(m_markerOffset); });
}

BVPriceRangeView::BVPriceRangeView(QWidget* parent) : kit::View(parent) {
    m_lowLabel = BVPanelParts::label(kPriceRange.headingFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("最低价")));
    m_heightLabel = BVPanelParts::label(kPriceRange.headingFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("最高价")));
    m_fiveView = new BVDataPriceValueView(0.5, QStringLiteral("5分钟"));
    m_sixthView = new BVDataPriceValueView(0.7, QStringLiteral("60分钟"));
    m_todayView = new BVDataPriceValueView(1.0, QStringLiteral("今天"));
    for (kit::View* v : {static_cast<kit::View*>(m_lowLabel), static_cast<kit::View*>(m_heightLabel), static_cast<kit::View*>(m_fiveView),
                         static_cast<kit::View*>(m_sixthView), static_cast<kit::View*>(m_todayView)})
        addSubview(v);
    const PriceRangeStyle& st = kPriceRange;
    const double inset = scaledToWidth(st.sideInset), row = scaledToWidth(st.rowHeight), rowGap = scaledToWidth(st.rowSpacing);
    m_lowLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalToSuperview().offset(scaledToWidth(st.headingTop));
    });
    m_heightLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-inset);
        make.centerY().equalTo(m_lowLabel);
    });
    kit::View* above = m_lowLabel;
    double spacing = scaledToWidth(st.firstRowTop);
    for (BVDataPriceValueView* r : {m_fiveView, m_sixthView, m_todayView}) {
        r->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(above->anchors().bottom()).offset(spacing);
            make.height().equalTo(row);
        });
        above = r;
        spacing = rowGap;
    }
}

namespace {
rx::Observer<BVTradeDetailChangeRangeModel> rangeRowBinder(BVDataPriceValueView* row) {
    return kit::binder<BVTradeDetailChangeRangeModel, BVDataPriceValueView>(
        row, [](BVDataPriceValueView* r, const BVTradeDetailChangeRangeModel& v) { r->configure(v.priceDigits, v.lowPrice, v.highPrice, v.scale); });
}
} // namespace

rx::Observer<BVTradeDetailChangeRangeModel> BVPriceRangeView::fiveMinutes() { return rangeRowBinder(m_fiveView); }
rx::Observer<BVTradeDetailChangeRangeModel> BVPriceRangeView::sixtyMinutes() { return rangeRowBinder(m_sixthView); }
rx::Observer<BVTradeDetailChangeRangeModel> BVPriceRangeView::today() { return rangeRowBinder(m_todayView); }

#include "moc_BVPriceRangeView.cpp"
