#include "base/share/BVShareCodeView.h"

#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "base/model/SubscribeFor.h"
#include "base/share/BVQRCodeView.h"
#include "foundation/GlobalPicker.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <algorithm>

namespace {
// The code's design side in points.
constexpr double kCodeBox = 66;
} // namespace

BVShareCodeView::BVShareCodeView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeLineFaint());
    m_codeView = new BVQRCodeView;
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("扫码加入")));
    m_titleLabel->setFont(appFont(scaledToWidth(18), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_subLabel = new kit::Label(sys::localized(QStringLiteral("新人领88USD好礼")));
    m_subLabel->setFont(appFont(scaledToWidth(14)));
    m_subLabel->setNumberOfLines(2);
    m_subLabel->setAdjustsFontSizeToFitWidth(true);
    m_subLabel->setMinimumScaleFactor(0.5);
    kit::themeTextColor(m_subLabel, GlobalPicker::themeTextPrimary());
    for (kit::View* v : std::initializer_list<kit::View*>{m_lineView, m_codeView, m_titleLabel, m_subLabel}) addSubview(v);

    // The code of the user signed in now is there at once, for a picture taken right after the
    // strip is made; later changes come on the main thread.
    const auto inviteLink = [](const std::optional<BVUserModel>& user) { return user ? user->recomUrl : QString(); };
    showCode(inviteLink(BVSessionStore::shared().userModel().value()));
    subscribeFor(this, BVSessionStore::shared().userModel().asObservable().skip(1).map(inviteLink).observeOn(rx::MainScheduler::instance()),
                 [](BVShareCodeView& view, const QString& link) { view.showCode(link); });
}

void BVShareCodeView::showCode(const QString& link) {
    // Signed out, or a link that cannot be encoded: no code, rather than the last user's.
    m_codeView->setCode(BVQRCode::encode(link), scaledToWidth(kCodeBox), kit::Image::named(QStringLiteral("app_logo")));
    setNeedsLayout();  // its side follows its modules
}

void BVShareCodeView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{w, rtl};
    const double s = scaledToWidth(1);
    place(m_lineView, 16 * s, 0, std::max(0.0, w - 32 * s), 1 / SnapshotKit::screenScale());
    // A code that needs more room than its box on this screen grows to the leading side and up,
    // but stays inside the strip.
    const double code = m_codeView->sideFor(kCodeBox * s);
    const double codeX = w - 36 * s - code, codeY = std::max(0.0, h - 22 * s - code);
    place(m_codeView, codeX, codeY, code, code);
    const double textWidth = std::max(0.0, codeX - 12 * s - 20 * s);
    const double titleHeight = m_titleLabel->sizeThatFits({textWidth, 1000}).height();
    place(m_titleLabel, 20 * s, codeY, textWidth, titleHeight);
    const double subHeight = std::min(m_subLabel->sizeThatFits({textWidth, 1000}).height(), code - titleHeight);
    place(m_subLabel, 20 * s, codeY + code - subHeight, textWidth, std::max(0.0, subHeight));
}

#include "moc_BVShareCodeView.cpp"
