#include "account/checkout/BVCryptoSchemesViewController.h"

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

// Design lengths of the wallet chooser, scaled where used.
struct CryptoSchemesStyle {
    double rowHeight = 40;
    double listTop = 10;
    double gapHeight = 5;
    double cancelHeight = 50;  // scaled by the screen's height
    double frameHeight = 65;   // the chooser without rows
    double lineInset = 16;
    double rowFont = Design::bodyFont;
};
constexpr CryptoSchemesStyle kSchemesSheet{};

kit::Button* plainRow(const QString& title, double size, kit::FontWeight weight) {
    auto* row = new kit::Button(title);
    row->titleLabel()->setFont(appFont(scaledToWidth(size), weight));
    row->setTitleColor(GlobalPicker::themeTextPrimary().current());
    kit::Theme::bind(row, QStringLiteral("rowTitle"),
                     [row](int theme) { row->setTitleColor(GlobalPicker::themeTextPrimary().at(theme)); });
    return row;
}

} // namespace

void BVCryptoSchemesViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundElevated());
    QPointer<BVCryptoSchemesViewController> weak(this);
    const double rowHeight = scaledToWidth(kSchemesSheet.rowHeight);
    for (int i = 0; i < channels.size(); ++i) {
        const BVCryptoChannel channel = channels.at(i);
        auto* row = plainRow(channel.name, kSchemesSheet.rowFont, kit::FontWeight::Regular);
        root->addSubview(row);
        row->makeConstraints([i, rowHeight](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(scaledToWidth(kSchemesSheet.listTop) + i * rowHeight);
            make.leading().trailing().equalToSuperview();
            make.height().equalTo(rowHeight);
        });
        row->addAction(kit::ControlEvent::TouchUpInside, [weak, channel] {
            if (weak) weak->openChannel(channel);
        });
        auto* line = new kit::View;
        kit::themeBackgroundColor(line, GlobalPicker::themeCheckoutRowLine());
        line->setHidden(i == channels.size() - 1);
        row->addSubview(line);
        line->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kSchemesSheet.lineInset));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kSchemesSheet.lineInset));
            make.bottom().equalToSuperview();
            make.height().equalTo(hairlineWidth());
        });
        m_rowButtons.append(row);
        m_rowLines.append(line);
    }
    m_cancelButton = new kit::Button;
    kit::themeBackgroundColor(m_cancelButton, GlobalPicker::themeBackgroundElevated());
    auto* cancel = new kit::Label(sys::localized(QStringLiteral("取消")));
    cancel->setFont(appFont(scaledToWidth(kSchemesSheet.rowFont)));
    cancel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(cancel, GlobalPicker::themeTextPrimary());
    cancel->setUserInteractionEnabled(false);
    m_cancelButton->addSubview(cancel);
    root->addSubview(m_cancelButton);
    const double safe = bottomSafeAreaInset();
    m_cancelButton->makeConstraints([safe](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(scaledToHeight(kSchemesSheet.cancelHeight) + safe);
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
        make.height().equalTo(scaledToWidth(kSchemesSheet.gapHeight));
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
    return BVPanModalFormHeight::content(scaledToWidth(kSchemesSheet.frameHeight + kSchemesSheet.rowHeight * channels.size()));
}

#include "moc_BVCryptoSchemesViewController.cpp"
