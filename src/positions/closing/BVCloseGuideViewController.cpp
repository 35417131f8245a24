#include "positions/closing/BVCloseGuideViewController.h"

#include "base/display/DesignValues.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "positions/closing/BVCloseAllAlertForIpadViewController.h"
#include "positions/closing/BVCloseAllAlertViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVGifImageView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the guide, scaled to the screen width where used.
struct CloseGuideStyle {
    double side = Design::sideInset; // the column from the sheet's sides (phone)
    double tabletNarrower = 200; // the tablet's column narrower than the screen's shorter side by
    double titleFont = Design::titleFont;
    double tipFont = Design::bodyFont;
    double buttonFont = Design::bodyFont;
    double buttonPadding = 60;   // the button's title from its sides
    double titleTop = 22;
    double tipGap = 14;          // the tip under the title
    double gifGap = 16;          // the animation under the tip
    double buttonHeight = Design::buttonHeight;
    double buttonBottom = 24;    // above the safe area
    double extra = 154;          // the sheet's height beyond the tip and the animation (phone)
    double tabletExtra = 169;    // and on a tablet
};
constexpr CloseGuideStyle kCloseGuide;
constexpr double kGuideAspect = 738.0 / 978.0;
constexpr double kGuideButtonCorner = 12;  // not scaled

} // namespace

QString quickCloseGifName(int themeIndex) {
    return themeIndex == 0 ? QStringLiteral("positions/quick_closed_dark") : QStringLiteral("positions/quick_closed_light");
}

BVCloseGuideViewController* BVCloseGuideViewController::make() {
    if (isIPad()) return new BVCloseAllAlertForIpadViewController;
    return new BVCloseAllAlertViewController;
}

BVCloseGuideViewController::BVCloseGuideViewController(bool tablet, QObject* parent)
    : kit::ViewController(parent), tipStr(sys::localized(QStringLiteral("快捷平仓描述语"))), m_tablet(tablet) {}

BVCloseGuideViewController::~BVCloseGuideViewController() { qDebug().noquote() << metaObject()->className() << "deinit"; }

double BVCloseGuideViewController::columnWidth() {
    return std::min(screenWidth(), screenHeight()) - scaledToWidth(kCloseGuide.tabletNarrower);
}

BVPanModalFormHeight BVCloseGuideViewController::longForm() const {
    const CloseGuideStyle& s = kCloseGuide;
    const QFont font = appFont(scaledToWidth(s.tipFont));
    if (m_tablet) {
        const double w = columnWidth();
        return BVPanModalFormHeight::content(scaledToWidth(s.tabletExtra) + w * kGuideAspect + wrappedTextHeight(tipStr, font, w));
    }
    const double w = screenWidth() - scaledToWidth(2 * s.side);
    return BVPanModalFormHeight::content(scaledToWidth(s.extra) + w * kGuideAspect + wrappedTextHeight(tipStr, font, w));
}

void BVCloseGuideViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("快捷平仓")));
    kit::themeTextColor(m_titleLabel, primary);
    m_tipLabel = new kit::Label(tipStr);
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themePositionsCloseTip());
    m_gifImageView = new BVGifImageView;
    m_gifImageView->playGif(quickCloseGifName(kit::Theme::index()));
    m_nextButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_nextButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_nextButton->setCornerRadius(kGuideButtonCorner);
    m_nextButton->setClipsToBounds(true);
    m_nextButton->setTitleColor(GlobalPicker::textOnAccent());
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_gifImageView, m_nextButton})
        view()->addSubview(v);

    placeViews();
    QPointer<BVCloseGuideViewController> weak(this);
    m_nextButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
    if (m_tablet)
        kit::Theme::bind(m_gifImageView, QStringLiteral("quickCloseGif"), [gif = m_gifImageView](int index) {
            if (gif->gifName() != quickCloseGifName(index)) gif->playGif(quickCloseGifName(index));
        });
}

void BVCloseGuideViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_titleLabel || screenWidth() == m_placedForWidth) return;
    placeViews();
}

// The fonts and every length, scaled for the screen as it is now: made anew after a rotation, as
// the scale follows the orientation.
void BVCloseGuideViewController::placeViews() {
    const CloseGuideStyle& s = kCloseGuide;
    m_placedForWidth = screenWidth();
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(scaledToWidth(s.tipFont)));
    m_nextButton->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Medium));
    m_nextButton->setContentEdgeInsets({0, scaledToWidth(s.buttonPadding), 0, scaledToWidth(s.buttonPadding)});
    const bool tablet = m_tablet;
    const double columnWidth = BVCloseGuideViewController::columnWidth();
    const auto column = [tablet, columnWidth, &s](kit::ConstraintMaker& make) {
        if (tablet) {
            make.centerX().equalToSuperview();
            make.width().equalTo(columnWidth);
        } else {
            make.leading().equalToSuperview().offset(scaledToWidth(s.side));
            make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
        }
    };
    m_titleLabel->remakeConstraints([column, &s](kit::ConstraintMaker& make) {
        column(make);
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
    });
    m_tipLabel->remakeConstraints([this, column, &s](kit::ConstraintMaker& make) {
        column(make);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(s.tipGap));
    });
    m_gifImageView->remakeConstraints([this, column, &s](kit::ConstraintMaker& make) {
        column(make);
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(s.gifGap));
        make.height().equalTo(m_gifImageView->anchors().width()).multipliedBy(kGuideAspect);
    });
    m_nextButton->remakeConstraints([&s](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.height().equalTo(scaledToWidth(s.buttonHeight));
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(s.buttonBottom)));
    });
}

#include "moc_BVCloseGuideViewController.cpp"
