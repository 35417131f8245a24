#include "positions/closing/BVCloseAllAffirmAlertIpadViewController.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/widgets/BVGifImageView.h"
#include "foundation/GlobalPicker.h"
#include "foundation/TextHelpers.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/closing/BVCloseGuideViewController.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

namespace {
double as(double v) { return scaledToWidth(v); }
constexpr double kAffirmAspect = 738.0 / 978.0;
} // namespace

BVCloseAllAffirmAlertIpadViewController::BVCloseAllAffirmAlertIpadViewController(QObject* parent)
    : kit::ViewController(parent), tipStr(sys::localized(QStringLiteral("快捷平仓描述语"))) {}

BVCloseAllAffirmAlertIpadViewController::~BVCloseAllAffirmAlertIpadViewController() {
    qDebug().noquote() << "BVCloseAllAffirmAlertIpadViewController deinit";
}

double BVCloseAllAffirmAlertIpadViewController::contentWidth() { return std::min(screenWidth(), screenHeight()) - as(200); }

BVPanModalFormHeight BVCloseAllAffirmAlertIpadViewController::longForm() const {
    const double cw = contentWidth();
    return BVPanModalFormHeight::content(as(202) + cw * kAffirmAspect + wrappedTextHeight(tipStr, appFont(as(14)), cw));
}

void BVCloseAllAffirmAlertIpadViewController::saveButtonAction() {
    if (completion) completion();
    dismissPanModal(this, true);
}

void BVCloseAllAffirmAlertIpadViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    const QColor blue = GlobalPicker::themeBlueColor();
    const double cw = contentWidth();
    auto* title = new kit::Label(sys::localized(QStringLiteral("快捷平仓")));
    title->setFont(appFont(as(18), kit::FontWeight::Medium));
    kit::themeTextColor(title, primary);
    auto* save = new kit::Button(sys::localized(QStringLiteral("确认打开")));
    save->setBackgroundColor(blue);
    save->setCornerRadius(12);
    save->setClipsToBounds(true);
    save->setTitleColor(GlobalPicker::textOnAccent());
    save->titleLabel()->setFont(appFont(as(14), kit::FontWeight::Semibold));
    auto* cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    cancel->setCornerRadius(12);
    cancel->setClipsToBounds(true);
    cancel->setTitleColor(blue);
    cancel->titleLabel()->setFont(appFont(as(14), kit::FontWeight::Semibold));
    m_scrollView = new kit::ScrollView;
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    auto* tip = new kit::Label(tipStr);
    tip->setFont(appFont(as(14)));
    tip->setNumberOfLines(0);
    kit::themeTextColor(tip, primary.withAlpha(0.8));
    m_gifImageView = new BVGifImageView;
    m_gifImageView->playGif(quickCloseGifName(kit::Theme::index()));
    for (kit::View* v : std::initializer_list<kit::View*>{title, cancel, save, m_scrollView}) view()->addSubview(v);
    m_scrollView->addSubview(tip);
    m_scrollView->addSubview(m_gifImageView);
    title->makeConstraints([cw](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.top().equalToSuperview().offset(as(22));
    });
    cancel->makeConstraints([cw](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.height().equalTo(as(44));
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + as(12)));
    });
    save->makeConstraints([cw, cancel](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.height().equalTo(as(45));
        make.bottom().equalTo(cancel->anchors().top());
    });
    m_scrollView->makeConstraints([cw, title, save](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.top().equalTo(title->anchors().bottom()).offset(as(14));
        make.bottom().equalTo(save->anchors().top()).offset(-as(26));
    });
    const double tipHeight = wrappedTextHeight(tipStr, appFont(as(14)), cw);
    tip->setFrame({0, 0, cw, tipHeight});
    m_gifImageView->setFrame({0, tipHeight + as(16), cw, cw * kAffirmAspect});
    m_scrollView->setContentSize({cw, tipHeight + as(16) + cw * kAffirmAspect});
    QPointer<BVCloseAllAffirmAlertIpadViewController> weak(this);
    save->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->saveButtonAction();
    });
    cancel->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

#include "moc_BVCloseAllAffirmAlertIpadViewController.cpp"
