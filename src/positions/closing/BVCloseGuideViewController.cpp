#include "positions/closing/BVCloseGuideViewController.h"

#include "positions/closing/BVCloseAllAlertForIpadViewController.h"
#include "positions/closing/BVCloseAllAlertViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVGifImageView.h"
#include "foundation/GlobalPicker.h"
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
double gs(double v) { return scaledToWidth(v); }
constexpr double kGuideAspect = 738.0 / 978.0;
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
    return std::min(screenWidth(), screenHeight()) - gs(200);
}

BVPanModalFormHeight BVCloseGuideViewController::longForm() const {
    const QFont font = appFont(gs(14));
    if (m_tablet) {
        const double w = columnWidth();
        return BVPanModalFormHeight::content(gs(169) + w * kGuideAspect + wrappedTextHeight(tipStr, font, w));
    }
    const double w = screenWidth() - gs(32);
    return BVPanModalFormHeight::content(gs(154) + w * kGuideAspect + wrappedTextHeight(tipStr, font, w));
}

void BVCloseGuideViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("快捷平仓")));
    kit::themeTextColor(m_titleLabel, primary);
    m_tipLabel = new kit::Label(tipStr);
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, primary.withAlpha(0.8));
    m_gifImageView = new BVGifImageView;
    m_gifImageView->playGif(quickCloseGifName(kit::Theme::index()));
    m_nextButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_nextButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_nextButton->setCornerRadius(12);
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
    m_placedForWidth = screenWidth();
    m_titleLabel->setFont(appFont(gs(18), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(gs(14)));
    m_nextButton->titleLabel()->setFont(appFont(gs(14), kit::FontWeight::Medium));
    m_nextButton->setContentEdgeInsets({0, gs(60), 0, gs(60)});
    const bool tablet = m_tablet;
    const double columnWidth = BVCloseGuideViewController::columnWidth();
    const auto column = [tablet, columnWidth](kit::ConstraintMaker& make) {
        if (tablet) {
            make.centerX().equalToSuperview();
            make.width().equalTo(columnWidth);
        } else {
            make.leading().equalToSuperview().offset(gs(16));
            make.trailing().equalToSuperview().offset(-gs(16));
        }
    };
    m_titleLabel->remakeConstraints([column](kit::ConstraintMaker& make) {
        column(make);
        make.top().equalToSuperview().offset(gs(22));
    });
    m_tipLabel->remakeConstraints([this, column](kit::ConstraintMaker& make) {
        column(make);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(gs(14));
    });
    m_gifImageView->remakeConstraints([this, column](kit::ConstraintMaker& make) {
        column(make);
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(gs(16));
        make.height().equalTo(m_gifImageView->anchors().width()).multipliedBy(kGuideAspect);
    });
    m_nextButton->remakeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.height().equalTo(gs(44));
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + gs(24)));
    });
}

#include "moc_BVCloseGuideViewController.cpp"
