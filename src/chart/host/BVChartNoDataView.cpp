#include "chart/host/BVChartNoDataView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

BVChartNoDataView::BVChartNoDataView(QWidget* parent)
    : kit::View(parent), m_imageView(new kit::ImageView), m_label(new kit::Label(sys::localized(QStringLiteral("暂无数据")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeImage(m_imageView, kit::ImagePicker{QStringLiteral("tb_icon_search_empty"), QStringLiteral("tb_icon_search_empty_skin2")});
    m_label->setFont(appFont(scaledToWidth(12)));
    m_label->setTextColor(GlobalPicker::inactiveGrey());
    addSubview(m_imageView);
    addSubview(m_label);
    m_imageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(-scaledToWidth(10));
    });
    m_label->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom()).offset(scaledToWidth(12));
        make.centerX().equalToSuperview();
    });
}

#include "moc_BVChartNoDataView.cpp"
