#include "positions/closing/BVPositionDeliveredViewController.h"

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
#include <cmath>

namespace {

// Design lengths of the sheet, scaled to the screen width where used.
struct DeliveredSheetStyle {
    double side = 22;          // the texts and the detail button from the sheet's sides
    double titleFont = 16;
    double tipFont = 14;
    double detailFont = 16;
    double cancelFont = 14;
    double cancelPadding = 60; // the dismiss button's title from its sides
    double titleTop = 24;
    double tipGap = 16;        // the tip under the title
    double buttonsGap = 30;    // the detail button under the tip
    double detailHeight = 45;
    double cancelGap = 8;      // the dismiss button under the detail button
    double cancelHeight = 44;
};
constexpr DeliveredSheetStyle kDeliveredSheet;
// Not scaled.
constexpr double kDeliveredButtonCorner = 12;
constexpr double kDeliveredMeasureNarrower = 32;  // the width the sheet's height measures its texts at, less than the screen's
constexpr double kDeliveredExtra = 180;           // the sheet's height beyond its texts

double ds(double v) { return scaledToWidth(v); }
QString deliveredTitle() { return sys::localized(QStringLiteral("此订单已平仓")); }
QString deliveredTip() { return sys::localized(QStringLiteral("此订单已经平仓，您可以查看交易详情了解具体原因")); }
} // namespace

BVPositionDeliveredViewController::BVPositionDeliveredViewController(QObject* parent) : kit::ViewController(parent) {}

BVPositionDeliveredViewController::~BVPositionDeliveredViewController() {
    qDebug().noquote() << "BVPositionDeliveredViewController deinit";
}

BVPanModalFormHeight BVPositionDeliveredViewController::longForm() const {
    const double width = screenWidth() - kDeliveredMeasureNarrower;
    const double title = std::ceil(wrappedTextHeight(deliveredTitle(), appFont(ds(kDeliveredSheet.titleFont), kit::FontWeight::Medium), width));
    const double tip = std::ceil(wrappedTextHeight(deliveredTip(), appFont(ds(kDeliveredSheet.tipFont)), width));
    return BVPanModalFormHeight::content(title + tip + kDeliveredExtra);
}

void BVPositionDeliveredViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheetPage());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    const QColor blue = GlobalPicker::themeBlueColor();
    const DeliveredSheetStyle& s = kDeliveredSheet;
    m_titleLabel = new kit::Label(deliveredTitle());
    m_titleLabel->setFont(appFont(ds(s.titleFont), kit::FontWeight::Semibold));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, primary);
    m_tipLabel = new kit::Label(deliveredTip());
    m_tipLabel->setFont(appFont(ds(s.tipFont)));
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setAlpha(0.5);
    kit::themeTextColor(m_tipLabel, primary);
    m_detailButton = new kit::Button(sys::localized(QStringLiteral("查看详情")));
    m_detailButton->setBackgroundColor(blue);
    m_detailButton->setCornerRadius(kDeliveredButtonCorner);
    m_detailButton->setClipsToBounds(true);
    m_detailButton->setTitleColor(GlobalPicker::textOnAccent());
    m_detailButton->titleLabel()->setFont(appFont(ds(s.detailFont), kit::FontWeight::Medium));
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_cancelButton->setCornerRadius(kDeliveredButtonCorner);
    m_cancelButton->setClipsToBounds(true);
    m_cancelButton->setTitleColor(blue);
    m_cancelButton->titleLabel()->setFont(appFont(ds(s.cancelFont), kit::FontWeight::Medium));
    m_cancelButton->setContentEdgeInsets({0, ds(s.cancelPadding), 0, ds(s.cancelPadding)});
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_detailButton, m_cancelButton})
        view()->addSubview(v);
    m_titleLabel->makeConstraints([&s](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(ds(s.titleTop));
        make.leading().equalToSuperview().offset(ds(s.side));
        make.trailing().equalToSuperview().offset(-ds(s.side));
    });
    m_tipLabel->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(ds(s.tipGap));
        make.leading().equalToSuperview().offset(ds(s.side));
        make.trailing().equalToSuperview().offset(-ds(s.side));
    });
    m_detailButton->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(ds(s.buttonsGap));
        make.leading().equalToSuperview().offset(ds(s.side));
        make.trailing().equalToSuperview().offset(-ds(s.side));
        make.height().equalTo(ds(s.detailHeight));
    });
    m_cancelButton->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_detailButton->anchors().bottom()).offset(ds(s.cancelGap));
        make.height().equalTo(ds(s.cancelHeight));
        make.centerX().equalToSuperview();
    });
    QPointer<BVPositionDeliveredViewController> weak(this);
    m_detailButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->sureButtonAction();
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->cancelButtonAction();
    });
}

void BVPositionDeliveredViewController::sureButtonAction() { leave(completion); }
void BVPositionDeliveredViewController::cancelButtonAction() { leave(knowBtnClick); }

// Each closure runs at most once, after the sheet has gone; the other never runs.
void BVPositionDeliveredViewController::leave(std::function<void()> then) {
    if (m_leaving) return;
    m_leaving = true;
    dismissPanModal(this, true, [then] {
        if (then) then();
    });
}

#include "moc_BVPositionDeliveredViewController.cpp"
