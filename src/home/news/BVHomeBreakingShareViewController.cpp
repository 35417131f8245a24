/*
 * Builds a poster from labels and strips inside a scroll view, places them by hand on each layout
 * pass, and turns the scroll view into one picture when a share action arrives. The texts are read
 * from the public fields once, when the view loads, so those fields have to be filled before that.
 * A tap on the bar leads through didSelectShareAction to use(), directly when shareImage is filled
 * and by way of a capture when it isn't.
 */
#include "home/news/BVHomeBreakingShareViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/share/BVShareButton.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/alert/ShareSheet.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the news flash's share poster, scaled to the screen width where used.
struct FlashPosterStyle {
    double side = Design::sideInset; // the poster from the screen's sides
    double sideTablet = 60;
    double bottomGap = 16;       // between the poster and the share bar
    double bottomGapTablet = 32;
    double textSide = 16;        // the texts from the poster's sides
    double logoHeight = 62;
    double titleTop = 18;        // under the logo strip
    double titleFont = Design::subtitleFont;
    double timeTop = 12;         // under the title
    double timeFont = Design::captionFont;
    double commentaryTop = 32;   // under the time
    double commentaryFont = Design::bodyFont;
    double codeTop = 16;         // under the commentary
    double codeHeight = 102;
};
constexpr FlashPosterStyle kFlashPoster{};

// Unscaled: the poster's gap under the status bar, the texts' least width.
constexpr double kFlashPosterTop = 12;
// Keeps the wrapping width above zero while the scroll view has no width yet.
constexpr double kFlashPosterMinimumTextWidth = 10;

// Makes a label that wraps without a line limit, since zero lines means no maximum. The size is a
// design length and is scaled here, so callers pass it unscaled.
kit::Label* posterLabel(double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setNumberOfLines(0);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    return label;
}

} // namespace

BVHomeBreakingShareViewController::BVHomeBreakingShareViewController(QObject* parent) : kit::ViewController(parent) {}

BVHomeBreakingShareViewController::~BVHomeBreakingShareViewController() {
    // The bar exists once the view has loaded, so a controller destroyed earlier skips this.
    // Otherwise the bar could still call a delegate that is gone.
    if (m_bottomView) m_bottomView->delegate = nullptr;
}

void BVHomeBreakingShareViewController::viewDidLoad() {
    view()->setBackgroundColor(GlobalPicker::backdropHalf());
    m_bottomView = BVCalendarShareV2BottomView::pinnedToBottom(view(), this);
    m_bgScrollView = new kit::ScrollView;
    m_bgScrollView->setShowsVerticalScrollIndicator(false);
    view()->addSubview(m_bgScrollView);
    const bool tablet = isIPad();
    // Needs the bar made above, as the scroll view's bottom edge hangs on the bar's top. The right
    // and bottom offsets are negative because they point inwards.
    m_bgScrollView->makeConstraints([this, tablet](kit::ConstraintMaker& make) {
        const FlashPosterStyle& st = kFlashPoster;
        make.left().equalToSuperview().offset(scaledToWidth(tablet ? st.sideTablet : st.side));
        make.right().equalToSuperview().offset(-scaledToWidth(tablet ? st.sideTablet : st.side));
        make.top().equalToSuperview().offset(statusBarHeight() + kFlashPosterTop);
        make.bottom().equalTo(m_bottomView->anchors().top()).offset(-scaledToWidth(tablet ? st.bottomGapTablet : st.bottomGap));
    });
    m_coverView = new kit::View;
    kit::themeBackgroundColor(m_coverView, GlobalPicker::themeBackgroundBase());
    m_logoView = new BVShareLogoView;
    m_titleLabel = posterLabel(kFlashPoster.titleFont, kit::FontWeight::Medium, 1);
    m_timeLabel = posterLabel(kFlashPoster.timeFont, kit::FontWeight::Regular, 0.6);
    m_animatedLabel = posterLabel(kFlashPoster.commentaryFont, kit::FontWeight::Regular, 0.9);
    m_codeView = new BVShareCodeView;
    // The cover goes in first so that it lies behind the texts; added later it would hide them.
    for (kit::View* part : std::initializer_list<kit::View*>{m_coverView, m_logoView, m_titleLabel, m_timeLabel, m_animatedLabel, m_codeView})
        m_bgScrollView->addSubview(part);
    m_titleLabel->setText(model ? model->summary : QString());
    if (model && model->isImportant()) {
        // Ends the theme binding made in posterLabel before the blue is set directly; a binding
        // left in place could put the primary text colour back on a theme change.
        kit::Theme::unbind(m_titleLabel, QStringLiteral("textColor"));
        m_titleLabel->setTextColor(GlobalPicker::themeBlueColor());
    }
    m_timeLabel->setText(model ? timestampDateTimeText(model->createTime) : QString());
    m_timeLabel->setNumberOfLines(1);
    m_animatedLabel->setText(aiNarrate);
}

void BVHomeBreakingShareViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_bgScrollView) return;
    // The poster down the scroll view's width: logo, text, time, commentary, QR strip.
    const FlashPosterStyle& st = kFlashPoster;
    // With a scale of 1 and a width of 343, the inner width is 343 - 32 = 311 and x is 16. At
    // width 0 the minimum applies: inner is 10 and x is -5, until a later pass brings a real
    // width.
    const double width = m_bgScrollView->bounds().width(), inner = std::max(kFlashPosterMinimumTextWidth, width - scaledToWidth(2 * st.textSide));
    const double x = (width - inner) / 2;
    m_logoView->setFrame({0, 0, width, scaledToWidth(st.logoHeight)});
    double y = m_logoView->frame().bottom() + scaledToWidth(st.titleTop);
    // Rounded up so that a lost fraction of a point can't cut off the last line.
    const double titleHeight = std::ceil(wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), inner));
    m_titleLabel->setFrame({x, y, inner, titleHeight});
    y += titleHeight + scaledToWidth(st.timeTop);
    const QSizeF time = m_timeLabel->sizeThatFits({inner, 1e4});
    // The time ends where the text ends.
    const double timeX = m_bgScrollView->isRightToLeft() ? x : x + inner - time.width();
    m_timeLabel->setFrame({timeX, y, time.width(), time.height()});
    y += time.height() + scaledToWidth(st.commentaryTop);
    const double narrateHeight = std::ceil(wrappedTextHeight(m_animatedLabel->text(), m_animatedLabel->font(), inner));
    m_animatedLabel->setFrame({x, y, inner, narrateHeight});
    y += narrateHeight + scaledToWidth(st.codeTop);
    m_codeView->setFrame({0, y, width, scaledToWidth(st.codeHeight)});
    // Depends on both strips' frames being set above: it fills exactly the space between them.
    m_coverView->setFrame({0, m_logoView->frame().bottom(), width, m_codeView->frame().top() - m_logoView->frame().bottom()});
    m_bgScrollView->setContentSize({width, m_codeView->frame().bottom()});
}

void BVHomeBreakingShareViewController::didSelectShareAction(int action) {
    if (shareImage) {
        use(*shareImage, action);
        return;
    }
    // A tap during a running capture is dropped, not queued, so its action never runs.
    if (m_capturing) return;
    m_capturing = true;
    // Counts captures started, including those that end without a picture.
    ++m_captures;
    // Settles pending layout first, so the picture is taken from current frames and content size.
    view()->layoutIfNeeded();
    // The capture may outlast the screen; the guarded pointer then reads null and the callback
    // leaves at once.
    QPointer<BVHomeBreakingShareViewController> weak(this);
    ViewSnapshots::snapshotLongImage(m_bgScrollView, nullptr, nullptr, [weak, action](const QImage& image) {
        if (!weak) return;
        weak->m_capturing = false;
        // No picture: nothing further; the next tap tries again.
        if (image.isNull()) return;
        // Stored after the null check, so a failed capture is never reused.
        weak->shareImage = image;
        weak->use(image, action);
    });
}

void BVHomeBreakingShareViewController::use(const QImage& image, int action) {
    // Action 1 saves to the album; every other value opens the share sheet.
    if (action == 1) {
        saveImageToAlbum(image, true);
        return;
    }
    auto* sheet = new kit::ShareSheet({sys::localized(QStringLiteral("分享的标题")), image});
    sheet->completion = [](bool completed) { logShareCompletion(completed); };
    // On a tablet the sheet points at the middle of the screen.
    sheet->setPopoverSource(view(), view()->bounds().center());
    present(sheet, true);
}

#include "moc_BVHomeBreakingShareViewController.cpp"
