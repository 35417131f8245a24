/*
 * Builds the empty state in its constructor: a picture near the centre with a localized text under
 * it. The background and picture go through the theme helpers, and the text's position depends on
 * the picture's.
 */
#include "chart/host/BVChartNoDataView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the empty chart, scaled to the screen width where used.
struct ChartNoDataStyle {
    double labelFont = Design::captionFont;
    double imageRise = 10; // the image above the centre
    double labelTop = 12;  // under the image
};
constexpr ChartNoDataStyle kChartNoData{};

} // namespace

BVChartNoDataView::BVChartNoDataView(QWidget* parent)
    : kit::View(parent), m_imageView(new kit::ImageView), m_label(new kit::Label(sys::localized(QStringLiteral("暂无数据")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    // The picker holds two names of the same picture, one per theme look.
    kit::themeImage(m_imageView, kit::ImagePicker{QStringLiteral("tb_icon_search_empty"), QStringLiteral("tb_icon_search_empty_skin2")});
    m_label->setFont(appFont(scaledToWidth(kChartNoData.labelFont)));
    m_label->setTextColor(GlobalPicker::inactiveGrey());
    // Both views join the parent before any constraint is made, since the constraints refer to the
    // superview and to each other.
    addSubview(m_imageView);
    addSubview(m_label);
    m_imageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        // Y grows downward, so the negative offset raises the picture above the centre and leaves
        // room for the text.
        make.centerY().equalToSuperview().offset(-scaledToWidth(kChartNoData.imageRise));
    });
    m_label->makeConstraints([this](kit::ConstraintMaker& make) {
        // Tied to the picture's bottom edge, so a picture of another height or rise takes the text
        // along.
        make.top().equalTo(m_imageView->anchors().bottom()).offset(scaledToWidth(kChartNoData.labelTop));
        make.centerX().equalToSuperview();
    });
}

#include "moc_BVChartNoDataView.cpp"
