/*
 * Builds a themed backdrop with a centred card whose texts and measurements are picked by the kind
 * given at construction. The constructor sets the texts and whatever no theme changes, and a theme
 * binding hands the remaining colours to `applyTheme`. Fonts and frames wait for `layoutSubviews`,
 * which measures the texts and stacks the card from top to bottom. A tap on the button goes out
 * through `onSure`, and nothing here takes the cover down.
 */
#include "shell/ui/BVErrorCoverView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "shell/palette/ShellPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// UTF-8 literals in Chinese, decoded with `fromUtf8` and then passed to `sys::localized`, so
// rewording one also changes the string that is looked up.
struct CoverTexts {
    const char* title;
    const char* tip;
    const char* button;
};

const CoverTexts kNoNetwork{"加载失败", "未连线到网络或未能获取网络权限，请到“设置“中查看。", "设置"};
const CoverTexts kServerBusy{"服务器繁忙", "我们正在加急修复中，请稍后回来看看~", "马上重试"};

// Whatever is not `noNetwork` gets the server-busy texts. `coverStyle` splits the same way, so a
// new kind needs a branch in both.
const CoverTexts& texts(BVErrorCoverView::Kind kind) {
    return kind == BVErrorCoverView::Kind::noNetwork ? kNoNetwork : kServerBusy;
}

// Design lengths of the card, scaled to the screen width where used; the title, the button and the
// tip's gap to it differ by kind.
struct ErrorCoverStyle {
    // These four have no default: a style that leaves one out gets 0 for it. The fields with
    // defaults are shared by both kinds.
    double titleFont;
    double buttonFont;
    double buttonGap; // under the tip
    double buttonHeight;
    double tipFont = Design::bodyFont;
    double tabletCardWidth = 360;
    double phoneCardTrim = 58; // the card narrower than the screen on phones
    double tipSide = 30;       // the tip from the card's sides
    double titleTop = 24;
    double tipTop = 20;        // under the title
    double buttonSide = 22;
    double bottom = 20;        // under the button
};
constexpr ErrorCoverStyle kNoNetworkCover{.titleFont = 18, .buttonFont = 14, .buttonGap = 22, .buttonHeight = 44};
constexpr ErrorCoverStyle kServerBusyCover{.titleFont = 17, .buttonFont = 15, .buttonGap = 32, .buttonHeight = 45};

const ErrorCoverStyle& coverStyle(BVErrorCoverView::Kind kind) {
    return kind == BVErrorCoverView::Kind::noNetwork ? kNoNetworkCover : kServerBusyCover;
}

// Unscaled: the card's and the button's corners, and a height that any text fits in.
constexpr double kErrorCoverCardRadius = 20;
constexpr double kErrorCoverButtonRadius = 12;
constexpr double kErrorCoverTextMaxHeight = 1000;

} // namespace

BVErrorCoverView::BVErrorCoverView(Kind kind, QWidget* parent)
    : kit::View(parent), m_kind(kind), m_card(new kit::View), m_title(new kit::Label), m_tip(new kit::Label),
      m_button(new kit::Button) {
    const CoverTexts& t = texts(kind);
    m_card->setCornerRadius(kErrorCoverCardRadius);
    m_card->setClipsToBounds(true);
    addSubview(m_card);
    m_title->setText(sys::localized(QString::fromUtf8(t.title)));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_tip->setText(sys::localized(QString::fromUtf8(t.tip)));
    m_tip->setNumberOfLines(0);
    m_tip->setTextAlignment(kit::TextAlignment::Center);
    m_tip->setAlpha(Opacity::fadedText);
    m_button->setTitle(sys::localized(QString::fromUtf8(t.button)));
    m_button->setTitleColor(GlobalPicker::textOnAccent());
    m_button->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_button->setCornerRadius(kErrorCoverButtonRadius);
    m_button->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_tip, m_button}) m_card->addSubview(v);
    // `onSure` is read at the tap, not at construction, so it can be assigned or replaced later;
    // while it is empty a tap does nothing.
    m_button->tap().subscribe([this](const rx::Unit&) {
        if (onSure) onSure();
    });
    kit::Theme::bind(this, QStringLiteral("errorCover"), [this](int index) { applyTheme(index); });
}

// Only the backdrop, the card and the two texts follow the theme index; the button keeps the
// colours from the constructor.
void BVErrorCoverView::applyTheme(int index) {
    setBackgroundColor(GlobalPicker::themeBackdropErrorCover().at(index));
    m_card->setBackgroundColor(GlobalPicker::themeBackgroundElevated().at(index));
    const QColor text = GlobalPicker::themeTextPrimary().at(index);
    m_title->setTextColor(text);
    m_tip->setTextColor(text);
}

void BVErrorCoverView::layoutSubviews() {
    const ErrorCoverStyle& style = coverStyle(m_kind);
    // Lengths scale against the device's design width: 768 points on tablets, where the card keeps
    // its design width, 375 on phones, where it spans the screen but for a margin.
    m_title->setFont(appFont(scaledToWidth(style.titleFont), kit::FontWeight::Medium));
    m_tip->setFont(appFont(scaledToWidth(style.tipFont)));
    m_button->titleLabel()->setFont(appFont(scaledToWidth(style.buttonFont), kit::FontWeight::Medium));

    // On a phone 375 points wide, where lengths scale by 1, the card is 375 - 58 = 317 wide, the
    // tip 317 - 60 = 257 and the button 317 - 44 = 273.
    const double cardWidth = isIPad() ? scaledToWidth(style.tabletCardWidth) : bounds().width() - scaledToWidth(style.phoneCardTrim);
    const double inner = cardWidth - 2 * scaledToWidth(style.tipSide);
    const QSizeF titleSize = m_title->sizeThatFits({cardWidth, kErrorCoverTextMaxHeight});
    const QSizeF tipSize = m_tip->sizeThatFits({inner, kErrorCoverTextMaxHeight});
    // `y` runs down the card and ends as its height, so the card's own frame comes last. Unscaled,
    // the no-network card is 24 + 20 + 22 + 44 + 20 = 130 points plus the heights of title and
    // tip.
    double y = scaledToWidth(style.titleTop);
    m_title->setFrame({(cardWidth - titleSize.width()) / 2, y, titleSize.width(), titleSize.height()});
    y += titleSize.height() + scaledToWidth(style.tipTop);
    m_tip->setFrame({scaledToWidth(style.tipSide), y, inner, tipSize.height()});
    y += tipSize.height() + scaledToWidth(style.buttonGap);
    m_button->setFrame({scaledToWidth(style.buttonSide), y, cardWidth - 2 * scaledToWidth(style.buttonSide), scaledToWidth(style.buttonHeight)});
    y += scaledToWidth(style.buttonHeight) + scaledToWidth(style.bottom);
    m_card->setFrame({(bounds().width() - cardWidth) / 2, (bounds().height() - y) / 2, cardWidth, y});
}

#include "moc_BVErrorCoverView.cpp"
