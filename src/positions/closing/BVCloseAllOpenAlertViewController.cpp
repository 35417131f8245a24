#include "positions/closing/BVCloseAllOpenAlertViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>

namespace {
double os(double v) { return scaledToWidth(v); }
} // namespace

BVCloseAllOpenAlertViewController::BVCloseAllOpenAlertViewController(QObject* parent)
    : kit::ViewController(parent), tipStr(sys::localized(QStringLiteral("快速平仓功能启动提示语"))),
      tipStr1(sys::localized(QStringLiteral("快速平仓功能打开提示语"))) {}

BVCloseAllOpenAlertViewController::~BVCloseAllOpenAlertViewController() {
    qDebug().noquote() << "BVCloseAllOpenAlertViewController deinit";
}

BVPanModalFormHeight BVCloseAllOpenAlertViewController::longForm() const {
    // The tips' column, as placeViews lays them out.
    const double width = screenWidth() - os(32);
    return BVPanModalFormHeight::content(os(250) + wrappedTextHeight(tipStr, appFont(os(14)), width)
                                         + wrappedTextHeight(tipStr1, appFont(os(14)), width));
}

void BVCloseAllOpenAlertViewController::save() {
    if (completion) completion();
    dismissPanModal(this, true);
}

void BVCloseAllOpenAlertViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundCloseAll());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    const QColor blue = GlobalPicker::themeBlueColor();
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("快捷平仓")));
    kit::themeTextColor(m_titleLabel, primary);
    m_tipLabel = new kit::Label(tipStr);
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, primary.withAlpha(0.8));
    m_subTitleLabel = new kit::Label(sys::localized(QStringLiteral("如何关闭")));
    kit::themeTextColor(m_subTitleLabel, primary);
    m_subTipLabel = new kit::Label(tipStr1);
    m_subTipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_subTipLabel, primary.withAlpha(0.8));
    m_saveButton = new kit::Button(sys::localized(QStringLiteral("确认打开")));
    m_saveButton->setBackgroundColor(blue);
    m_saveButton->setCornerRadius(12);
    m_saveButton->setClipsToBounds(true);
    m_saveButton->setTitleColor(GlobalPicker::textOnAccent());
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setCornerRadius(12);
    m_cancelButton->setClipsToBounds(true);
    m_cancelButton->setTitleColor(blue);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_subTitleLabel, m_subTipLabel, m_saveButton, m_cancelButton})
        view()->addSubview(v);
    placeViews();
    QPointer<BVCloseAllOpenAlertViewController> weak(this);
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->save();
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

void BVCloseAllOpenAlertViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_titleLabel || screenWidth() == m_placedForWidth) return;
    placeViews();
}

// The fonts and every length, scaled for the screen as it is now: made anew after a rotation, as
// the scale follows the orientation.
void BVCloseAllOpenAlertViewController::placeViews() {
    m_placedForWidth = screenWidth();
    m_titleLabel->setFont(appFont(os(18), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(os(14)));
    m_subTitleLabel->setFont(appFont(os(16), kit::FontWeight::Medium));
    m_subTipLabel->setFont(appFont(os(14)));
    for (kit::Button* button : {m_saveButton, m_cancelButton}) button->titleLabel()->setFont(appFont(os(14), kit::FontWeight::Semibold));
    const auto inset = [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(os(16));
        make.trailing().equalToSuperview().offset(-os(16));
    };
    m_titleLabel->remakeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(os(16));
        make.top().equalToSuperview().offset(os(22));
    });
    m_tipLabel->remakeConstraints([this, inset](kit::ConstraintMaker& make) {
        inset(make);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(os(14));
    });
    m_subTitleLabel->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(os(16));
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(os(16));
    });
    m_subTipLabel->remakeConstraints([this, inset](kit::ConstraintMaker& make) {
        inset(make);
        make.top().equalTo(m_subTitleLabel->anchors().bottom()).offset(os(14));
    });
    m_saveButton->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_subTipLabel->anchors().bottom()).offset(os(32));
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-os(44));
        make.height().equalTo(os(45));
    });
    m_cancelButton->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_saveButton->anchors().bottom());
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-os(44));
        make.height().equalTo(os(44));
    });
}

#include "moc_BVCloseAllOpenAlertViewController.cpp"
