#include "trade/landscape/BVLandScreenKLineSwitchView.h"

#include "base/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "trade/kline/BVKLineSwitchButtonView.h"

BVLandScreenKLineSwitchView::BVLandScreenKLineSwitchView(QWidget* parent)
    : kit::View(parent), m_segmentedView(new BVKLineSwitchButtonView(BVKLineSwitchButtonView::Placement::landscape)),
      m_setButton(new kit::Button), m_lineView(new kit::View) {
    m_setButton->setImage(kit::Image::named(QStringLiteral("line_set")));
    m_setButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (onSetButton) onSetButton();
    });
    kit::themeBackgroundColor(m_lineView, kit::ColorPicker::hex({"#FFFFFF", "#333333"}).withAlpha(0.2));
    addSubview(m_segmentedView);
    addSubview(m_setButton);
    addSubview(m_lineView);
    m_segmentedView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(statusBarHeight());
        make.top().bottom().trailing().equalToSuperview();
    });
    m_setButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(58), scaledToWidth(44)));
    });
    m_lineView->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview();
        make.width().equalTo(scaledToWidth(58));
        make.height().equalTo(1.0 / ChartScreen::scale());
    });
}
