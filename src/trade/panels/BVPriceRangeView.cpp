#include "trade/panels/BVPriceRangeView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVNotificationName.h"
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
#include "trade/instrument/BVTradeDetailDataViewModel.h"

#include <QTransform>
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {

QColor sentimentAccent() { return GlobalPicker::themeBlueColor(); }

} // namespace

// ---- Price range

double priceMarkerOffset(double position, double screenWidth) {
    double p = std::isfinite(position) ? position : 0;
    p = std::clamp(p, 0.0, 1.0);
    const double s16 = scaledToWidth(16);
    return s16 + p * (s16 + (screenWidth - scaledToWidth(32)) - scaledToWidth(8) - s16);
}

BVDataPriceValueView::BVDataPriceValueView(double viewAlpha, const QString& titleKey) {
    QColor accent = sentimentAccent();
    accent.setAlphaF(float(viewAlpha));
    m_triangleView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_triangleView->setTintColor(sentimentAccent());
    m_triangleView->setAlpha(viewAlpha);
    m_valueView = new kit::View;
    m_valueView->setBackgroundColor(accent);
    m_valueView->setCornerRadius(scaledToWidth(2));
    m_valueView->setClipsToBounds(true);
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
    m_titleLabel = BVPanelParts::label(11, kit::FontWeight::Medium, GlobalPicker::themeTextCaption(), sys::localized(titleKey));
    m_minValueLabel = BVPanelParts::label(11, kit::FontWeight::Medium, text);
    m_maxValueLabel = BVPanelParts::label(11, kit::FontWeight::Medium, text);
    for (kit::View* v : {static_cast<kit::View*>(m_triangleView), m_valueView, static_cast<kit::View*>(m_titleLabel),
                         static_cast<kit::View*>(m_minValueLabel), static_cast<kit::View*>(m_maxValueLabel)})
        addSubview(v);
    const double s16 = scaledToWidth(16), s8 = scaledToWidth(8);
    m_markerOffset = s16;
    m_triangleView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview();
        make.size().equalTo(QSizeF(s8, s8));
    });
    m_valueView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.top().equalToSuperview().offset(scaledToWidth(10));
        make.height().equalTo(scaledToWidth(4));
    });
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_valueView->anchors().bottom()).offset(scaledToWidth(2));
        make.centerX().equalToSuperview();
    });
    m_minValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.centerY().equalTo(m_titleLabel);
    });
    m_maxValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s16);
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
    m_lowLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("最低价")));
    m_heightLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("最高价")));
    m_fiveView = new BVDataPriceValueView(0.5, QStringLiteral("5分钟"));
    m_sixthView = new BVDataPriceValueView(0.7, QStringLiteral("60分钟"));
    m_todayView = new BVDataPriceValueView(1.0, QStringLiteral("今天"));
    for (kit::View* v : {static_cast<kit::View*>(m_lowLabel), static_cast<kit::View*>(m_heightLabel), static_cast<kit::View*>(m_fiveView),
                         static_cast<kit::View*>(m_sixthView), static_cast<kit::View*>(m_todayView)})
        addSubview(v);
    const double s16 = scaledToWidth(16), row = scaledToWidth(32), s10 = scaledToWidth(10);
    m_lowLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview().offset(scaledToWidth(12));
    });
    m_heightLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s16);
        make.centerY().equalTo(m_lowLabel);
    });
    kit::View* above = m_lowLabel;
    double spacing = scaledToWidth(4);
    for (BVDataPriceValueView* r : {m_fiveView, m_sixthView, m_todayView}) {
        r->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(above->anchors().bottom()).offset(spacing);
            make.height().equalTo(row);
        });
        above = r;
        spacing = s10;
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
