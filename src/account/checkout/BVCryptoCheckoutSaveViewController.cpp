#include "account/checkout/BVCryptoCheckoutSaveViewController.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVToastService.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the saving sheet, scaled where used.
struct CheckoutSaveStyle {
    double rowFont = Design::bodyFont;
    double saveRowHeight = 44;
    double saveGap = 8;
    double saveSheetHeight = 108;
};
constexpr CheckoutSaveStyle kSaveSheet{};

} // namespace

void BVCryptoCheckoutSaveViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundElevated());
    m_saveButton = new kit::Button(sys::localized(QStringLiteral("保存二维码")));
    m_saveButton->titleLabel()->setFont(appFont(scaledToWidth(kSaveSheet.rowFont), kit::FontWeight::Medium));
    m_saveButton->setTitleColor(GlobalPicker::themeBlueColor());
    auto* gap = new kit::View;
    kit::themeBackgroundColor(gap, GlobalPicker::themeBackgroundPage());
    m_cancelButton = new kit::Button;
    auto* cancel = new kit::Label(sys::localized(QStringLiteral("取消")));
    cancel->setFont(appFont(scaledToWidth(kSaveSheet.rowFont), kit::FontWeight::Medium));
    cancel->setTextAlignment(kit::TextAlignment::Center);
    cancel->setUserInteractionEnabled(false);
    kit::themeTextColor(cancel, GlobalPicker::themeTextPrimary());
    m_cancelButton->addSubview(cancel);
    for (kit::View* v : std::initializer_list<kit::View*>{m_saveButton, gap, m_cancelButton}) root->addSubview(v);
    m_saveButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kSaveSheet.saveRowHeight));
    });
    gap->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_saveButton->anchors().bottom());
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kSaveSheet.saveGap));
    });
    m_cancelButton->makeConstraints([gap](kit::ConstraintMaker& make) {
        make.top().equalTo(gap->anchors().bottom());
        make.leading().trailing().bottom().equalToSuperview();
    });
    cancel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kSaveSheet.saveRowHeight));
    });
    QPointer<BVCryptoCheckoutSaveViewController> weak(this);
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        const std::function<void()> save = weak->onSave;
        if (save) save();
        dismissPanModal(weak, true);
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

BVPanModalFormHeight BVCryptoCheckoutSaveViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kSaveSheet.saveSheetHeight)); }

#include "moc_BVCryptoCheckoutSaveViewController.cpp"
