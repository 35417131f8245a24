#include "account/checkout/BVCheckoutSheets.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVToastService.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/PhotoLibrary.h"

#include <QImage>
#include <QUrl>

namespace {

// Design lengths of the checkout's sheets and notice, scaled where used.
struct CheckoutSheetStyle {
    double rowHeight = 40;
    double listTop = 10;
    double gapHeight = 5;
    double cancelHeight = 50;  // scaled by the screen's height
    double frameHeight = 65;   // the chooser without rows
    double lineInset = 16;
    double rowFont = 14;
    double saveRowHeight = 44;
    double saveGap = 8;
    double saveSheetHeight = 108;
    // The denied notice
    double coverInset = 58;
    double coverInsetTablet = 258;
    double titleTop = 24;
    double titleFont = 16;
    double tipTop = 20;
    double tipInset = 30;
    double buttonTop = 22;
    double buttonInset = 22;
    double buttonHeight = 45;
    double buttonFont = 16;
};
constexpr CheckoutSheetStyle kCS{};
constexpr double kNoticeCornerRadius = 16;
constexpr double kCoverCornerRadius = 20;
constexpr double kButtonCornerRadius = 12;

double cs(double v) { return scaledToWidth(v); }

kit::Button* plainRow(const QString& title, double size, kit::FontWeight weight) {
    auto* row = new kit::Button(title);
    row->titleLabel()->setFont(appFont(cs(size), weight));
    row->setTitleColor(GlobalPicker::themeTextPrimary().current());
    kit::Theme::bind(row, QStringLiteral("rowTitle"),
                     [row](int theme) { row->setTitleColor(GlobalPicker::themeTextPrimary().at(theme)); });
    return row;
}

} // namespace

// ---- Wallet chooser

void BVCryptoSchemesViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundElevated());
    QPointer<BVCryptoSchemesViewController> weak(this);
    const double rowHeight = cs(kCS.rowHeight);
    for (int i = 0; i < channels.size(); ++i) {
        const BVCryptoChannel channel = channels.at(i);
        auto* row = plainRow(channel.name, kCS.rowFont, kit::FontWeight::Regular);
        root->addSubview(row);
        row->makeConstraints([i, rowHeight](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(cs(kCS.listTop) + i * rowHeight);
            make.leading().trailing().equalToSuperview();
            make.height().equalTo(rowHeight);
        });
        row->addAction(kit::ControlEvent::TouchUpInside, [weak, channel] {
            if (weak) weak->openChannel(channel);
        });
        auto* line = new kit::View;
        kit::themeBackgroundColor(line, GlobalPicker::themeTextPrimary().withAlpha(0.1));
        line->setHidden(i == channels.size() - 1);
        row->addSubview(line);
        line->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(cs(kCS.lineInset));
            make.trailing().equalToSuperview().offset(-cs(kCS.lineInset));
            make.bottom().equalToSuperview();
            make.height().equalTo(hairlineWidth());
        });
        m_rowButtons.append(row);
        m_rowLines.append(line);
    }
    m_cancelButton = new kit::Button;
    kit::themeBackgroundColor(m_cancelButton, GlobalPicker::themeBackgroundElevated());
    auto* cancel = new kit::Label(sys::localized(QStringLiteral("取消")));
    cancel->setFont(appFont(cs(kCS.rowFont)));
    cancel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(cancel, GlobalPicker::themeTextPrimary());
    cancel->setUserInteractionEnabled(false);
    m_cancelButton->addSubview(cancel);
    root->addSubview(m_cancelButton);
    const double safe = bottomSafeAreaInset();
    m_cancelButton->makeConstraints([safe](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(scaledToHeight(kCS.cancelHeight) + safe);
    });
    cancel->makeConstraints([safe](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.bottom().equalToSuperview().offset(-safe);
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->cancelButtonAction();
    });
    auto* gap = new kit::View;
    kit::themeBackgroundColor(gap, GlobalPicker::themeBackgroundPage());
    root->addSubview(gap);
    gap->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(cs(kCS.gapHeight));
        make.bottom().equalTo(m_cancelButton->anchors().top());
    });
}

void BVCryptoSchemesViewController::openChannel(const BVCryptoChannel& channel) {
    const QUrl url(channel.scheme);
    if (channel.scheme.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return;
    if (!kit::Application::shared().openURL(url)) {
        BVToastService::app()->show(BVToastService::Failure, sys::localized(QStringLiteral("请在设备上安装必要应用后再尝试")));
        return;
    }
    const std::function<void()> opened = didOpenApp;
    dismissPanModal(this, false);
    if (opened) opened();
}

void BVCryptoSchemesViewController::cancelButtonAction() {
    if (delegate) delegate->schemesDidCancel();
    dismissPanModal(this, true);
}

BVPanModalFormHeight BVCryptoSchemesViewController::longForm() const {
    return BVPanModalFormHeight::content(cs(kCS.frameHeight + kCS.rowHeight * channels.size()));
}

// ---- Saving sheet

void BVCryptoCheckoutSaveViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundElevated());
    m_saveButton = new kit::Button(sys::localized(QStringLiteral("保存二维码")));
    m_saveButton->titleLabel()->setFont(appFont(cs(kCS.rowFont), kit::FontWeight::Medium));
    m_saveButton->setTitleColor(GlobalPicker::themeBlueColor());
    auto* gap = new kit::View;
    kit::themeBackgroundColor(gap, GlobalPicker::themeBackgroundPage());
    m_cancelButton = new kit::Button;
    auto* cancel = new kit::Label(sys::localized(QStringLiteral("取消")));
    cancel->setFont(appFont(cs(kCS.rowFont), kit::FontWeight::Medium));
    cancel->setTextAlignment(kit::TextAlignment::Center);
    cancel->setUserInteractionEnabled(false);
    kit::themeTextColor(cancel, GlobalPicker::themeTextPrimary());
    m_cancelButton->addSubview(cancel);
    for (kit::View* v : std::initializer_list<kit::View*>{m_saveButton, gap, m_cancelButton}) root->addSubview(v);
    m_saveButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(cs(kCS.saveRowHeight));
    });
    gap->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_saveButton->anchors().bottom());
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(cs(kCS.saveGap));
    });
    m_cancelButton->makeConstraints([gap](kit::ConstraintMaker& make) {
        make.top().equalTo(gap->anchors().bottom());
        make.leading().trailing().bottom().equalToSuperview();
    });
    cancel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(cs(kCS.saveRowHeight));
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

BVPanModalFormHeight BVCryptoCheckoutSaveViewController::longForm() const { return BVPanModalFormHeight::content(cs(kCS.saveSheetHeight)); }

// ---- Album-denied notice

BVCryptoCheckoutDeniedView::BVCryptoCheckoutDeniedView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    setCornerRadius(kNoticeCornerRadius);
    setClipsToBounds(true);
    m_cover = new kit::View;
    kit::themeBackgroundColor(m_cover, GlobalPicker::themeBackgroundElevated());
    m_cover->setCornerRadius(kCoverCornerRadius);
    m_cover->setClipsToBounds(true);
    addSubview(m_cover);
    auto* title = new kit::Label(sys::localized(QStringLiteral("保存失败")));
    title->setFont(appFont(cs(kCS.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    auto* tip = new kit::Label(sys::localized(QStringLiteral("请在设置中开启相册访问权限")));
    tip->setFont(appFont(cs(kCS.rowFont)));
    tip->setAlpha(0.5);
    tip->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(tip, GlobalPicker::themeTextPrimary());
    m_sure = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sure->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sure->setCornerRadius(kButtonCornerRadius);
    m_sure->setClipsToBounds(true);
    m_sure->setTitleColor(GlobalPicker::textOnAccent());
    m_sure->titleLabel()->setFont(appFont(cs(kCS.buttonFont), kit::FontWeight::Medium));
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setCornerRadius(kButtonCornerRadius);
    m_cancel->setClipsToBounds(true);
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancel->titleLabel()->setFont(appFont(cs(kCS.buttonFont)));
    for (kit::View* v : std::initializer_list<kit::View*>{title, tip, m_sure, m_cancel}) m_cover->addSubview(v);
    const double inset = isIPad() ? kCS.coverInsetTablet : kCS.coverInset;
    m_cover->makeConstraints([inset](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalToSuperview().offset(-cs(inset));
    });
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(cs(kCS.titleTop));
        make.centerX().equalToSuperview();
    });
    tip->makeConstraints([title](kit::ConstraintMaker& make) {
        make.top().equalTo(title->anchors().bottom()).offset(cs(kCS.tipTop));
        make.leading().equalToSuperview().offset(cs(kCS.tipInset));
        make.trailing().equalToSuperview().offset(-cs(kCS.tipInset));
    });
    m_sure->makeConstraints([tip](kit::ConstraintMaker& make) {
        make.top().equalTo(tip->anchors().bottom()).offset(cs(kCS.buttonTop));
        make.leading().equalToSuperview().offset(cs(kCS.buttonInset));
        make.trailing().equalToSuperview().offset(-cs(kCS.buttonInset));
        make.height().equalTo(cs(kCS.buttonHeight));
    });
    m_cancel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_sure->anchors().bottom());
        make.leading().equalToSuperview().offset(cs(kCS.buttonInset));
        make.trailing().equalToSuperview().offset(-cs(kCS.buttonInset));
        make.height().equalTo(cs(kCS.buttonHeight));
        make.bottom().equalToSuperview();
    });
    m_sure->addAction(kit::ControlEvent::TouchUpInside, [] {
        BVAlertView::hideAlertAndCallBlock([] { kit::Application::shared().openURL(QUrl(QStringLiteral("app-settings:"))); });
    });
    m_cancel->addAction(kit::ControlEvent::TouchUpInside, [] { BVAlertView::hideAlertAndCallBlock({}); });
}

void BVCheckoutAlbum::saveQRCode(const QImage& image) {
    if (image.isNull()) return;
    using Status = sys::PhotoLibrary::Status;
    const auto saveOrRefuse = [image](Status status) {
        if (sys::PhotoLibrary::isAccessible(status)) {
            saveImageToAlbum(image, true);
            return;
        }
        auto* notice = new BVCryptoCheckoutDeniedView;
        notice->setFrame(QRectF(0, 0, screenWidth(), screenHeight()));
        BVAlertView::showAlert(notice);
    };
    const Status status = sys::PhotoLibrary::authorizationStatus();
    if (status == Status::notDetermined) {
        sys::PhotoLibrary::requestAuthorization(saveOrRefuse);
        return;
    }
    saveOrRefuse(status);
}

#include "moc_BVCheckoutSheets.cpp"
