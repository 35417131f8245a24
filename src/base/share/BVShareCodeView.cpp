#include "base/share/BVShareCodeView.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "base/model/SubscribeFor.h"
#include "base/share/BVQRCodeView.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Design lengths of the invite code strip. The fonts and the code's box are scaled to the screen width
// where used; the layout's lengths are multiples of one design point scaled.
struct ShareCodeStyle {
    double titleFontSize = Design::titleFont;
    double subtitleFontSize = Design::bodyFont;
    double codeBox = 66;                // the code's side
    double lineInset = 16;              // the hairline from either side
    double codeTrailing = 36;
    double codeBottom = 22;
    double textLeading = 20;
    double textGap = 12;                // between the texts and the code
};
constexpr ShareCodeStyle kShareCode{};
constexpr double kDesignPoint = 1;

} // namespace

BVShareCodeView::BVShareCodeView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeLineFaint());
    m_codeView = new BVQRCodeView;
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("扫码加入")));
    m_titleLabel->setFont(appFont(scaledToWidth(kShareCode.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_subLabel = new kit::Label(sys::localized(QStringLiteral("新人领88USD好礼")));
    m_subLabel->setFont(appFont(scaledToWidth(kShareCode.subtitleFontSize)));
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
    m_codeView->setCode(BVQRCode::encode(link), scaledToWidth(kShareCode.codeBox), kit::Image::named(QStringLiteral("app_logo")));
    setNeedsLayout();  // its side follows its modules
}

void BVShareCodeView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{w, rtl};
    const double s = scaledToWidth(kDesignPoint);
    place(m_lineView, kShareCode.lineInset * s, 0, std::max(0.0, w - 2 * kShareCode.lineInset * s), 1 / SnapshotKit::screenScale());
    // A code that needs more room than its box on this screen grows to the leading side and up,
    // but stays inside the strip.
    const double code = m_codeView->sideFor(kShareCode.codeBox * s);
    const double codeX = w - kShareCode.codeTrailing * s - code, codeY = std::max(0.0, h - kShareCode.codeBottom * s - code);
    place(m_codeView, codeX, codeY, code, code);
    const double textWidth = std::max(0.0, codeX - kShareCode.textGap * s - kShareCode.textLeading * s);
    const double titleHeight = m_titleLabel->sizeThatFits({textWidth, 1000}).height();
    place(m_titleLabel, kShareCode.textLeading * s, codeY, textWidth, titleHeight);
    const double subHeight = std::min(m_subLabel->sizeThatFits({textWidth, 1000}).height(), code - titleHeight);
    place(m_subLabel, kShareCode.textLeading * s, codeY + code - subHeight, textWidth, std::max(0.0, subHeight));
}

#include "moc_BVShareCodeView.cpp"
