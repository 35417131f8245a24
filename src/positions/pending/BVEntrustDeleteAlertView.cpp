#include "positions/pending/BVEntrustDeleteAlertView.h"

#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace {
double deleteAlertScaled(double v) { return scaledToWidth(v); }
} // namespace

QString BVEntrustDeleteAlertView::questionText(const QString& title) {
    QString format = sys::localized(QStringLiteral("撤销订单提示语"));
    return format.replace(QStringLiteral("%@"), title);
}

BVEntrustDeleteAlertView::BVEntrustDeleteAlertView(const QString& title, std::function<void()> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    m_bgCoverView = new kit::View;
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(20);
    m_bgCoverView->setClipsToBounds(true);
    addSubview(m_bgCoverView);

    auto* heading = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    heading->setFont(appFont(deleteAlertScaled(16), kit::FontWeight::Medium));
    kit::themeTextColor(heading, GlobalPicker::themeTextPrimary());
    m_tipLabel = new kit::Label(questionText(title));
    m_tipLabel->setFont(appFont(deleteAlertScaled(14)));
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setAlpha(0.5);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextPrimary());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->titleLabel()->setFont(appFont(deleteAlertScaled(16), kit::FontWeight::Medium));
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setCornerRadius(12);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->titleLabel()->setFont(appFont(deleteAlertScaled(16)));
    m_cancelButton->setCornerRadius(12);
    for (kit::View* part : {static_cast<kit::View*>(heading), static_cast<kit::View*>(m_tipLabel),
                            static_cast<kit::View*>(m_sureButton), static_cast<kit::View*>(m_cancelButton)})
        m_bgCoverView->addSubview(part);

    m_bgCoverView->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        if (isIPad()) make.width().equalTo(deleteAlertScaled(260));
        else make.width().equalToSuperview().offset(-deleteAlertScaled(60));
    });
    heading->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(deleteAlertScaled(24));
        make.centerX().equalToSuperview();
    });
    m_tipLabel->makeConstraints([heading](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(deleteAlertScaled(30));
        make.trailing().equalToSuperview().offset(-deleteAlertScaled(30));
        make.top().equalTo(heading->anchors().bottom()).offset(deleteAlertScaled(20));
    });
    // The two buttons stack under the question, 22 in from the card's sides, 45 high each.
    kit::View* above = m_tipLabel;
    double gap = deleteAlertScaled(22);
    for (kit::Button* button : {m_sureButton, m_cancelButton}) {
        const bool last = button == m_cancelButton;
        button->makeConstraints([above, gap, last](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(deleteAlertScaled(22));
            make.trailing().equalToSuperview().offset(-deleteAlertScaled(22));
            make.top().equalTo(above->anchors().bottom()).offset(gap);
            make.height().equalTo(deleteAlertScaled(45));
            if (last) make.bottom().equalToSuperview();
        });
        above = button;
        gap = 0;
    }
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [this] { sureButtonAction(); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelButtonAction(); });
}

void BVEntrustDeleteAlertView::sureButtonAction() {
    const auto block = std::exchange(m_sureBlock, nullptr);
    BVAlertView::hideAlert();
    if (block) block();
}

void BVEntrustDeleteAlertView::cancelButtonAction() { BVAlertView::hideAlert(); }

#include "moc_BVEntrustDeleteAlertView.cpp"
