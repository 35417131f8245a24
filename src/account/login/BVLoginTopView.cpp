/*
 * Shows a looping background video behind the login's logo, welcome text and close button, with a
 * still image covering the player until the video is ready. The player's two callbacks drive that
 * image: ready fades it out and then hides it, failure brings it back at full opacity. The
 * constructor builds the layers from back to front, prepares the audio session and then starts
 * playback. Sizes and positions are set in the layout.
 */
#include "account/login/BVLoginTopView.h"

#include "account/login/BVLoginForm.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/media/VideoPlayer.h"
#include "kit/theme/Theme.h"
#include "foundation/device/AudioSession.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QFile>
#include <QPointer>

namespace {

// Design lengths of the login header, scaled to the screen width where used.
struct LoginTopStyle {
    double shadeHeight = 138;        // the fade at the lower edge
    double tipFont = Design::titleFont;
    double tipBottom = 15;           // the welcome above the lower edge
    double logoWidth = 211;
    double logoHeight = 65;
    double logoLeading = 82;
    double logoBottom = 85;          // the logo above the lower edge
    double closeInset = 16;          // the close button from the leading edge, and its top before the offset
};
constexpr LoginTopStyle kLoginTop;

// Unscaled: the close button's offset under the top and its width.
constexpr double kLoginCloseTopOffset = 60;
constexpr double kLoginCloseWidth = 60;
constexpr double kPlaceholderFadeSeconds = 0.25;

} // namespace

BVLoginTopView::BVLoginTopView(QWidget* parent)
    : kit::View(parent), m_player(new kit::VideoPlayer), m_placeholder(new kit::ImageView(kit::Image::named(QStringLiteral("login_place")))),
      m_topBg(new kit::ImageView), m_logo(new kit::ImageView(kit::Image::named(QStringLiteral("login_logo")))),
      m_tip(new kit::Label(sys::localized(QStringLiteral("欢迎来到Brisvale")))),
      m_close(new kit::Button) {
    setClipsToBounds(true);
    m_player->setVideoGravity(kit::ContentMode::ScaleAspectFill);
    // Both callbacks are set before the URL and play() below, so an early ready or failure is not
    // missed.
    m_player->onReady = [this] { videoReady(); };
    m_player->onFailed = [this](const QString&) { videoFailed(); };
    // The order of adding is the stacking order: the still image must cover the player, and the
    // fade must lie over both but under the logo, the welcome and the button.
    addSubview(m_player);
    m_placeholder->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_placeholder->setClipsToBounds(true);
    m_placeholder->setUserInteractionEnabled(false);
    addSubview(m_placeholder);
    // The lower edge fades into the page of the theme.
    m_topBg->setContentMode(kit::ContentMode::ScaleToFill);
    kit::themeImage(m_topBg, kit::ImagePicker{QStringLiteral("login_bg_lt"), QStringLiteral("login_bg")});
    addSubview(m_topBg);
    addSubview(m_logo);
    kit::themeTextColor(m_tip, GlobalPicker::themeTextPrimary());
    addSubview(m_tip);
    m_close->setImage(kit::Image::named(QStringLiteral("login_close")));
    addSubview(m_close);
    // The header's video plays without interrupting other audio.
    AudioSession::shared().setCategory(QStringLiteral("ambient"), QString());
    AudioSession::shared().setActive(true);
    m_player->setURL(videoURL());
    m_player->setLooping(true);
    m_player->play();
}

// Yields "qrc:/videos/login_bg.mp4" when the resource is built in, since QFile uses the ":/" form
// and a URL the "qrc:" scheme. An absent resource gives an empty URL.
QUrl BVLoginTopView::videoURL() {
    const QString resource = QStringLiteral(":/videos/login_bg.mp4");
    return QFile::exists(resource) ? QUrl(QStringLiteral("qrc") + resource) : QUrl();
}

void BVLoginTopView::videoReady() {
    // Once the image is hidden, a repeated ready call has nothing left to fade.
    if (m_placeholder->isHidden()) return;
    QPointer<kit::ImageView> placeholder(m_placeholder);
    kit::animate(kPlaceholderFadeSeconds, 0, {kit::AnimationCurve::EaseOut}, [placeholder] { placeholder->setAlpha(0); }, [placeholder](bool) {
        // The alpha is checked because videoFailed may run during the fade and set it back to 1;
        // hiding the image then would uncover a failed player. The weak pointer covers a header
        // destroyed before the fade ends.
        if (placeholder && placeholder->alpha() == 0) placeholder->setHidden(true);
    });
}

void BVLoginTopView::videoFailed() {
    // Both are reset because a finished fade leaves the image transparent as well as hidden.
    m_placeholder->setAlpha(1);
    m_placeholder->setHidden(false);
}

// Logo, welcome and fade are placed from the lower edge. At scale 1 and a height of 300, the fade
// starts at 162, the logo covers 150 to 215, and a welcome 24 high covers 261 to 285.
void BVLoginTopView::layoutSubviews() {
    const double w = bounds().width();
    const double h = bounds().height();
    m_player->setFrame(bounds());
    m_placeholder->setFrame(bounds());
    const auto& st = kLoginTop;
    const double shade = scaledToWidth(st.shadeHeight);
    m_topBg->setFrame({0, h - shade, w, shade});
    m_tip->setFont(appFont(scaledToWidth(st.tipFont), kit::FontWeight::Semibold));
    const QSizeF tip = m_tip->intrinsicContentSize();
    m_tip->setFrame({(w - tip.width()) / 2, h - scaledToWidth(st.tipBottom) - tip.height(), tip.width(), tip.height()});
    const QSizeF logo(scaledToWidth(st.logoWidth), scaledToWidth(st.logoHeight));
    // The leading distance is mirrored by hand for right-to-left layouts: at scale 1 and a width
    // of 400, the logo starts at 82, or at 400 - 82 - 211 = 107 when mirrored.
    const double logoX = isRightToLeft() ? w - scaledToWidth(st.logoLeading) - logo.width() : scaledToWidth(st.logoLeading);
    m_logo->setFrame({logoX, h - scaledToWidth(st.logoBottom) - logo.height(), logo.width(), logo.height()});
    // Only the inset scales with the screen; the 60 below the top and the width of 60 stay fixed,
    // so at scale 1 the button's top is at 76.
    m_close->setFrame({scaledToWidth(st.closeInset), scaledToWidth(st.closeInset) + kLoginCloseTopOffset, kLoginCloseWidth, navigationBarHeight()});
}

#include "moc_BVLoginTopView.cpp"
