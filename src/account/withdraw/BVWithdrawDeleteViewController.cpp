#include "account/withdraw/BVWithdrawDeleteViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/Font.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the sheet, scaled where used.
struct DeleteSheetStyle {
    double rowHeight = 50;
    double gap = 5;
    double fontSize = 14;
};
constexpr DeleteSheetStyle kDelete{};

} // namespace

void BVWithdrawDeleteViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundElevated());
    const double row = scaledToWidth(kDelete.rowHeight);
    m_button = new kit::Button(sys::localized(QStringLiteral("解除绑定")));
    m_button->titleLabel()->setFont(kit::systemFont(scaledToWidth(kDelete.fontSize), kit::FontWeight::Medium));
    kit::Theme::bind(m_button, QStringLiteral("title"), [button = m_button](int theme) {
        button->setTitleColor(GlobalPicker::themeTextPrimary().at(theme));
    });
    kit::themeBackgroundColor(m_button, GlobalPicker::themeBackgroundElevated());
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeBackgroundPage());
    m_cancelButton = new kit::Button;
    kit::themeBackgroundColor(m_cancelButton, GlobalPicker::themeBackgroundElevated());
    auto* cancel = new kit::Label(sys::localized(QStringLiteral("取消")));
    cancel->setFont(appFont(scaledToWidth(kDelete.fontSize)));
    cancel->setTextAlignment(kit::TextAlignment::Center);
    cancel->setUserInteractionEnabled(false);
    kit::themeTextColor(cancel, GlobalPicker::themeTextPrimary());
    m_cancelButton->addSubview(cancel);
    for (kit::View* v : std::initializer_list<kit::View*>{m_button, line, m_cancelButton}) root->addSubview(v);
    m_button->makeConstraints([row](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(row);
    });
    // The cancel area is scaled by the screen's height, and grows by the home indicator's room
    // with its text centred above it.
    const double cancelRow = scaledToHeight(kDelete.rowHeight);
    m_cancelButton->makeConstraints([cancelRow](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(cancelRow + bottomSafeAreaInset());
    });
    cancel->makeConstraints([cancelRow](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(cancelRow);
    });
    line->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kDelete.gap));
        make.bottom().equalTo(m_cancelButton->anchors().top());
    });
    QPointer<BVWithdrawDeleteViewController> weak(this);
    m_button->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        if (weak->delegate) weak->delegate->unbindConfirmed();
        dismissPanModal(weak, true);
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

BVPanModalFormHeight BVWithdrawDeleteViewController::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(2 * kDelete.rowHeight + kDelete.gap));
}

#include "moc_BVWithdrawDeleteViewController.cpp"
