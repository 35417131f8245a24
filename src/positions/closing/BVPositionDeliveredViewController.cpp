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
double ds(double v) { return scaledToWidth(v); }
QString deliveredTitle() { return sys::localized(QStringLiteral("此订单已平仓")); }
QString deliveredTip() { return sys::localized(QStringLiteral("此订单已经平仓，您可以查看交易详情了解具体原因")); }
} // namespace

BVPositionDeliveredViewController::BVPositionDeliveredViewController(QObject* parent) : kit::ViewController(parent) {}

BVPositionDeliveredViewController::~BVPositionDeliveredViewController() {
    qDebug().noquote() << "BVPositionDeliveredViewController deinit";
}

BVPanModalFormHeight BVPositionDeliveredViewController::longForm() const {
    const double width = screenWidth() - 32;
    const double title = std::ceil(wrappedTextHeight(deliveredTitle(), appFont(ds(16), kit::FontWeight::Medium), width));
    const double tip = std::ceil(wrappedTextHeight(deliveredTip(), appFont(ds(14)), width));
    return BVPanModalFormHeight::content(title + tip + 180);
}

void BVPositionDeliveredViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheetPage());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    const QColor blue = GlobalPicker::themeBlueColor();
    m_titleLabel = new kit::Label(deliveredTitle());
    m_titleLabel->setFont(appFont(ds(16), kit::FontWeight::Semibold));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, primary);
    m_tipLabel = new kit::Label(deliveredTip());
    m_tipLabel->setFont(appFont(ds(14)));
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setAlpha(0.5);
    kit::themeTextColor(m_tipLabel, primary);
    m_detailButton = new kit::Button(sys::localized(QStringLiteral("查看详情")));
    m_detailButton->setBackgroundColor(blue);
    m_detailButton->setCornerRadius(12);
    m_detailButton->setClipsToBounds(true);
    m_detailButton->setTitleColor(GlobalPicker::textOnAccent());
    m_detailButton->titleLabel()->setFont(appFont(ds(16), kit::FontWeight::Medium));
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_cancelButton->setCornerRadius(12);
    m_cancelButton->setClipsToBounds(true);
    m_cancelButton->setTitleColor(blue);
    m_cancelButton->titleLabel()->setFont(appFont(ds(14), kit::FontWeight::Medium));
    m_cancelButton->setContentEdgeInsets({0, ds(60), 0, ds(60)});
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_detailButton, m_cancelButton})
        view()->addSubview(v);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(ds(24));
        make.leading().equalToSuperview().offset(ds(22));
        make.trailing().equalToSuperview().offset(-ds(22));
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(ds(16));
        make.leading().equalToSuperview().offset(ds(22));
        make.trailing().equalToSuperview().offset(-ds(22));
    });
    m_detailButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(ds(30));
        make.leading().equalToSuperview().offset(ds(22));
        make.trailing().equalToSuperview().offset(-ds(22));
        make.height().equalTo(ds(45));
    });
    m_cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_detailButton->anchors().bottom()).offset(ds(8));
        make.height().equalTo(ds(44));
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
