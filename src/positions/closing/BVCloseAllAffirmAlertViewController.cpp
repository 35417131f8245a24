#include "positions/closing/BVCloseAllAffirmAlertViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVGifImageView.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/closing/BVCloseGuideViewController.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>

namespace {
double quickCloseLength(double v) { return scaledToWidth(v); }
constexpr double kQuickCloseAspect = 738.0 / 978.0;
} // namespace

BVCloseAllAffirmAlertViewController::BVCloseAllAffirmAlertViewController(Form form, QObject* parent)
    : kit::ViewController(parent), tipStr(sys::localized(QStringLiteral("快捷平仓描述语"))), m_form(form) {}

BVCloseAllAffirmAlertViewController::~BVCloseAllAffirmAlertViewController() = default;

double BVCloseAllAffirmAlertViewController::contentWidth(Form form) {
    if (form == Form::tablet) return std::min(screenWidth(), screenHeight()) - quickCloseLength(200);
    return screenWidth() - quickCloseLength(32);
}

double BVCloseAllAffirmAlertViewController::sheetHeight() const {
    const double cw = contentWidth(m_form);
    const double body = cw * kQuickCloseAspect + wrappedTextHeight(tipStr, appFont(quickCloseLength(14)), cw);
    if (m_form == Form::tablet) return quickCloseLength(202) + body;
    return std::min(screenHeight() - navigationBarTotalHeight(), quickCloseLength(188) + body);
}

BVPanModalFormHeight BVCloseAllAffirmAlertViewController::longForm() const { return BVPanModalFormHeight::content(sheetHeight()); }

void BVCloseAllAffirmAlertViewController::saveButtonAction() {
    if (completion) completion();
    dismissPanModal(this, true);
}

void BVCloseAllAffirmAlertViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    const QColor blue = GlobalPicker::themeBlueColor();
    m_title = new kit::Label(sys::localized(QStringLiteral("快捷平仓")));
    kit::themeTextColor(m_title, primary);
    m_save = new kit::Button(sys::localized(QStringLiteral("确认打开")));
    m_save->setBackgroundColor(blue);
    m_save->setCornerRadius(12);
    m_save->setClipsToBounds(true);
    m_save->setTitleColor(GlobalPicker::textOnAccent());
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setCornerRadius(12);
    m_cancel->setClipsToBounds(true);
    m_cancel->setTitleColor(blue);
    m_scrollView = new kit::ScrollView;
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setAlwaysBounceHorizontal(false);
    m_tip = new kit::Label(tipStr);
    m_tip->setNumberOfLines(0);
    kit::themeTextColor(m_tip, primary.withAlpha(0.8));
    m_gifImageView = new BVGifImageView;
    m_gifImageView->playGif(quickCloseGifName(kit::Theme::index()));
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_cancel, m_save, m_scrollView}) view()->addSubview(v);
    m_scrollView->addSubview(m_tip);
    m_scrollView->addSubview(m_gifImageView);
    placeViews(false);
    m_placedForWidth = screenWidth();
    QPointer<BVCloseAllAffirmAlertViewController> weak(this);
    m_save->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->saveButtonAction();
    });
    m_cancel->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

void BVCloseAllAffirmAlertViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_title || screenWidth() == m_placedForWidth) return;
    m_placedForWidth = screenWidth();
    placeViews(true);
}

// The fonts and every length, scaled for the screen as it is now. Made anew after a rotation, the
// button titles are medium; the sheet opens with semibold ones.
void BVCloseAllAffirmAlertViewController::placeViews(bool rescaled) {
    const auto s = [](double v) { return quickCloseLength(v); };
    const bool tablet = m_form == Form::tablet;
    const double cw = contentWidth(m_form);
    m_title->setFont(appFont(s(18), kit::FontWeight::Medium));
    m_tip->setFont(appFont(s(14)));
    for (kit::Button* button : {m_save, m_cancel})
        button->titleLabel()->setFont(appFont(s(14), rescaled ? kit::FontWeight::Medium : kit::FontWeight::Semibold));
    m_title->remakeConstraints([s, cw](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.top().equalToSuperview().offset(s(22));
    });
    const double buttonWidth = tablet ? cw : screenWidth() - s(44);
    m_cancel->remakeConstraints([s, buttonWidth](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(buttonWidth);
        make.height().equalTo(s(44));
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + s(12)));
    });
    m_save->remakeConstraints([this, s, buttonWidth, tablet](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(buttonWidth);
        make.height().equalTo(s(tablet ? 45 : 44));
        make.bottom().equalTo(m_cancel->anchors().top());
    });
    m_scrollView->remakeConstraints([this, s, cw, tablet](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.top().equalTo(m_title->anchors().bottom()).offset(s(14));
        make.bottom().equalTo(m_save->anchors().top()).offset(-s(tablet ? 26 : 12));
    });
    const double tipHeight = wrappedTextHeight(tipStr, appFont(s(14)), cw);
    m_tip->setFrame({0, 0, cw, tipHeight});
    m_gifImageView->setFrame({0, tipHeight + s(16), cw, cw * kQuickCloseAspect});
    m_scrollView->setContentSize({cw, tipHeight + s(16) + cw * kQuickCloseAspect});
}

#include "moc_BVCloseAllAffirmAlertViewController.cpp"
