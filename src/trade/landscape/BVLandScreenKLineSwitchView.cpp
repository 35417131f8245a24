#include "trade/landscape/BVLandScreenKLineSwitchView.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/device/DeviceOrientation.h"
#include "sys/NotificationCenter.h"
#include "trade/kline/BVKLineSwitchButtonView.h"
#include "trade/palette/TradePalette.h"

#include <QPointer>

namespace {

// Design lengths of the landscape chart's period bar, scaled to the screen width where used.
struct LandscapeSwitchBarStyle {
    double setButtonWidth = 58;
    double setButtonHeight = 44;
    double lineWidth = 58;       // the separator under the set button
};
constexpr LandscapeSwitchBarStyle kLandscapeSwitchBar;

} // namespace

BVLandScreenKLineSwitchView::BVLandScreenKLineSwitchView(QWidget* parent)
    : kit::View(parent), m_segmentedView(new BVKLineSwitchButtonView(BVKLineSwitchButtonView::Placement::landscape)),
      m_setButton(new kit::Button), m_lineView(new kit::View) {
    m_setButton->setImage(kit::Image::named(QStringLiteral("line_set")));
    m_setButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (onSetButton) onSetButton();
    });
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeSwitchBarLine());
    addSubview(m_segmentedView);
    addSubview(m_setButton);
    addSubview(m_lineView);
    m_segmentedView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(statusBarHeight());
        make.top().bottom().trailing().equalToSuperview();
    });
    placeSetButton();
    m_lineView->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview();
        make.width().equalTo(scaledToWidth(kLandscapeSwitchBar.lineWidth));
        make.height().equalTo(1.0 / ChartScreen::scale());
    });
    // Turning between the two landscape readings leaves the safe area as it was: look again.
    QPointer<BVLandScreenKLineSwitchView> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(kit::deviceOrientationDidChangeNotification,
                                                         [weak](const sys::Notification&) {
                                                             if (weak) weak->setNeedsLayout();
                                                         },
                                                         objectDisposeBag(this));
}

bool BVLandScreenKLineSwitchView::trailingInsetApplies(kit::DeviceOrientation orientation, bool rightToLeft) {
    return (orientation == kit::DeviceOrientation::LandscapeRight) != rightToLeft;
}

void BVLandScreenKLineSwitchView::placeSetButton() {
    m_setButton->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(m_setButtonOffset);
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kLandscapeSwitchBar.setButtonWidth), scaledToWidth(kLandscapeSwitchBar.setButtonHeight)));
    });
}

void BVLandScreenKLineSwitchView::layoutSubviews() {
    kit::View::layoutSubviews();
    const std::pair reading{kit::deviceOrientation(*this), safeAreaInsets()};
    if (m_placedFor == reading) return;
    m_placedFor = reading;
    const double offset = trailingInsetApplies(reading.first, isInterfaceRightToLeft()) ? -reading.second.right : 0;
    if (offset == m_setButtonOffset) return;
    m_setButtonOffset = offset;
    placeSetButton();
}

#include "moc_BVLandScreenKLineSwitchView.cpp"
