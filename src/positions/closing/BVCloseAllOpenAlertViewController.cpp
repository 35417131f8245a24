#include "positions/closing/BVCloseAllOpenAlertViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of the sheet, scaled to the screen width where used.
struct QuickCloseOpenStyle {
    double side = Design::sideInset; // the texts from the sheet's sides
    double titleFont = Design::titleFont;
    double tipFont = Design::bodyFont;
    double subtitleFont = Design::subtitleFont;
    double buttonFont = Design::bodyFont;
    double titleTop = 22;
    double tipGap = 14;         // a tip under its title
    double subtitleGap = 16;    // the second title under the first tip
    double buttonsGap = 32;     // the confirm button under the tips
    double buttonsNarrower = 44; // the buttons narrower than the sheet by
    double confirmHeight = 45;
    double cancelHeight = 44;
    double extra = 250;         // the sheet's height beyond its two tips
};
constexpr QuickCloseOpenStyle kQuickCloseOpen;
constexpr double kQuickCloseButtonCorner = 12;  // not scaled

} // namespace

BVCloseAllOpenAlertViewController::BVCloseAllOpenAlertViewController(QObject* parent)
    : kit::ViewController(parent), tipStr(sys::localized(QStringLiteral("快速平仓功能启动提示语"))),
      tipStr1(sys::localized(QStringLiteral("快速平仓功能打开提示语"))) {}

BVCloseAllOpenAlertViewController::~BVCloseAllOpenAlertViewController() {
    qDebug().noquote() << "BVCloseAllOpenAlertViewController deinit";
}

BVPanModalFormHeight BVCloseAllOpenAlertViewController::longForm() const {
    // The tips' column, as placeViews lays them out.
    const QuickCloseOpenStyle& s = kQuickCloseOpen;
    const double width = screenWidth() - scaledToWidth(2 * s.side);
    return BVPanModalFormHeight::content(scaledToWidth(s.extra) + wrappedTextHeight(tipStr, appFont(scaledToWidth(s.tipFont)), width)
                                         + wrappedTextHeight(tipStr1, appFont(scaledToWidth(s.tipFont)), width));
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
    kit::themeTextColor(m_tipLabel, GlobalPicker::themePositionsCloseTip());
    m_subTitleLabel = new kit::Label(sys::localized(QStringLiteral("如何关闭")));
    kit::themeTextColor(m_subTitleLabel, primary);
    m_subTipLabel = new kit::Label(tipStr1);
    m_subTipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_subTipLabel, GlobalPicker::themePositionsCloseTip());
    m_saveButton = new kit::Button(sys::localized(QStringLiteral("确认打开")));
    m_saveButton->setBackgroundColor(blue);
    m_saveButton->setCornerRadius(kQuickCloseButtonCorner);
    m_saveButton->setClipsToBounds(true);
    m_saveButton->setTitleColor(GlobalPicker::textOnAccent());
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setCornerRadius(kQuickCloseButtonCorner);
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
    const QuickCloseOpenStyle& s = kQuickCloseOpen;
    m_placedForWidth = screenWidth();
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(scaledToWidth(s.tipFont)));
    m_subTitleLabel->setFont(appFont(scaledToWidth(s.subtitleFont), kit::FontWeight::Medium));
    m_subTipLabel->setFont(appFont(scaledToWidth(s.tipFont)));
    for (kit::Button* button : {m_saveButton, m_cancelButton}) button->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Semibold));
    const auto inset = [&s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
    };
    m_titleLabel->remakeConstraints([&s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
    });
    m_tipLabel->remakeConstraints([this, inset, &s](kit::ConstraintMaker& make) {
        inset(make);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(s.tipGap));
    });
    m_subTitleLabel->remakeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(s.subtitleGap));
    });
    m_subTipLabel->remakeConstraints([this, inset, &s](kit::ConstraintMaker& make) {
        inset(make);
        make.top().equalTo(m_subTitleLabel->anchors().bottom()).offset(scaledToWidth(s.tipGap));
    });
    m_saveButton->remakeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_subTipLabel->anchors().bottom()).offset(scaledToWidth(s.buttonsGap));
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-scaledToWidth(s.buttonsNarrower));
        make.height().equalTo(scaledToWidth(s.confirmHeight));
    });
    m_cancelButton->remakeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_saveButton->anchors().bottom());
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-scaledToWidth(s.buttonsNarrower));
        make.height().equalTo(scaledToWidth(s.cancelHeight));
    });
}

#include "moc_BVCloseAllOpenAlertViewController.cpp"
