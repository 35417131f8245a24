#include "positions/sheets/BVOrderNoticeViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalFormHeight.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>
#include <cmath>

namespace {
double noticeScaled(double v) { return scaledToWidth(v); }
} // namespace

BVOrderNoticeViewController::BVOrderNoticeViewController(const QString& title, const QString& tip, QObject* parent)
    : kit::ViewController(parent), m_title(sys::localized(title)), m_tip(sys::localized(tip)) {}

void BVOrderNoticeViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheetPage());
    m_titleLabel = new kit::Label(m_title);
    m_titleLabel->setFont(appFont(noticeScaled(16), kit::FontWeight::Semibold));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setNumberOfLines(0);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tipLabel = new kit::Label(m_tip);
    m_tipLabel->setFont(appFont(noticeScaled(14)));
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setAlpha(0.5);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextPrimary());
    m_detailButton = new kit::Button(sys::localized(QStringLiteral("查看详情")));
    m_detailButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_detailButton->setTitleColor(GlobalPicker::textOnAccent());
    m_detailButton->titleLabel()->setFont(appFont(noticeScaled(16), kit::FontWeight::Medium));
    m_detailButton->setCornerRadius(12);
    m_detailButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->titleLabel()->setFont(appFont(noticeScaled(14), kit::FontWeight::Medium));
    m_cancelButton->setContentEdgeInsets({0, 60, 0, 60});
    for (kit::View* part : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_detailButton, m_cancelButton})
        view()->addSubview(part);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(noticeScaled(24));
        make.leading().equalToSuperview().offset(noticeScaled(22));
        make.trailing().equalToSuperview().offset(-noticeScaled(22));
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(noticeScaled(16));
        make.leading().equalToSuperview().offset(noticeScaled(22));
        make.trailing().equalToSuperview().offset(-noticeScaled(22));
    });
    m_detailButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(noticeScaled(30));
        make.leading().equalToSuperview().offset(noticeScaled(22));
        make.trailing().equalToSuperview().offset(-noticeScaled(22));
        make.height().equalTo(noticeScaled(45));
    });
    m_cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_detailButton->anchors().bottom()).offset(noticeScaled(8));
        make.centerX().equalToSuperview();
        make.height().equalTo(noticeScaled(44));
    });
    m_detailButton->addAction(kit::ControlEvent::TouchUpInside, [this] { sureButtonAction(); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelButtonAction(); });
}

BVPanModalFormHeight BVOrderNoticeViewController::longForm() const {
    const double width = screenWidth() - 32;
    const double title = m_title.isEmpty() ? 0 : std::ceil(wrappedTextHeight(m_title, appFont(noticeScaled(16), kit::FontWeight::Medium), width));
    const double tip = m_tip.isEmpty() ? 0 : std::ceil(wrappedTextHeight(m_tip, appFont(noticeScaled(14)), width));
    return BVPanModalFormHeight::content(title + tip + 180);
}

// The closure is taken at the tap, so that it runs once, after the sheet has gone.
void BVOrderNoticeViewController::close(std::function<void()> BVOrderNoticeViewController::* action) {
    auto run = std::exchange(this->*action, nullptr);
    if (m_closing) return;
    m_closing = true;
    dismissPanModal(this, true, [run] {
        if (run) run();
    });
}

void BVOrderNoticeViewController::sureButtonAction() { close(&BVOrderNoticeViewController::completion); }

void BVOrderNoticeViewController::cancelButtonAction() { close(&BVOrderNoticeViewController::knowBtnClick); }

BVEntrustDeliveredViewController::BVEntrustDeliveredViewController(QObject* parent)
    : BVOrderNoticeViewController(QStringLiteral("此订单已成交"), QStringLiteral("此订单已经成交，您可以查看交易详情了解具体原因"), parent) {}

#include "moc_BVOrderNoticeViewController.cpp"
