#include "shell/ui/BVErrorCoverView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "shell/palette/ShellPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

namespace {

struct CoverTexts {
    const char* title;
    double titleSize;
    const char* tip;
    const char* button;
    double buttonSize;
    double buttonGap;
    double buttonHeight;
};

const CoverTexts kNoNetwork{"加载失败", 18, "未连线到网络或未能获取网络权限，请到“设置“中查看。", "设置", 14, 22, 44};
const CoverTexts kServerBusy{"服务器繁忙", 17, "我们正在加急修复中，请稍后回来看看~", "马上重试", 15, 32, 45};

const CoverTexts& texts(BVErrorCoverView::Kind kind) {
    return kind == BVErrorCoverView::Kind::noNetwork ? kNoNetwork : kServerBusy;
}

} // namespace

BVErrorCoverView::BVErrorCoverView(Kind kind, QWidget* parent)
    : kit::View(parent), m_kind(kind), m_card(new kit::View), m_title(new kit::Label), m_tip(new kit::Label),
      m_button(new kit::Button) {
    const CoverTexts& t = texts(kind);
    m_card->setCornerRadius(20);
    m_card->setClipsToBounds(true);
    addSubview(m_card);
    m_title->setText(sys::localized(QString::fromUtf8(t.title)));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_tip->setText(sys::localized(QString::fromUtf8(t.tip)));
    m_tip->setNumberOfLines(0);
    m_tip->setTextAlignment(kit::TextAlignment::Center);
    m_tip->setAlpha(0.5);
    m_button->setTitle(sys::localized(QString::fromUtf8(t.button)));
    m_button->setTitleColor(GlobalPicker::textOnAccent());
    m_button->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_button->setCornerRadius(12);
    m_button->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_tip, m_button}) m_card->addSubview(v);
    m_button->tap().subscribe([this](const rx::Unit&) {
        if (onSure) onSure();
    });
    kit::Theme::bind(this, QStringLiteral("errorCover"), [this](int index) { applyTheme(index); });
}

void BVErrorCoverView::applyTheme(int index) {
    setBackgroundColor(GlobalPicker::themeBackdropErrorCover().at(index));
    m_card->setBackgroundColor(GlobalPicker::themeBackgroundElevated().at(index));
    const QColor text = GlobalPicker::themeTextPrimary().at(index);
    m_title->setTextColor(text);
    m_tip->setTextColor(text);
}

void BVErrorCoverView::layoutSubviews() {
    const CoverTexts& t = texts(m_kind);
    // Lengths scale against the device's design width: 768 points on tablets, where the card keeps
    // its design width, 375 on phones, where it spans the screen but for a margin.
    const auto s = [](double length) { return scaledToWidth(length); };
    m_title->setFont(appFont(s(t.titleSize), kit::FontWeight::Medium));
    m_tip->setFont(appFont(s(14)));
    m_button->titleLabel()->setFont(appFont(s(t.buttonSize), kit::FontWeight::Medium));

    const double cardWidth = isIPad() ? s(360) : bounds().width() - s(58);
    const double inner = cardWidth - 2 * s(30);
    const QSizeF titleSize = m_title->sizeThatFits({cardWidth, 1000});
    const QSizeF tipSize = m_tip->sizeThatFits({inner, 1000});
    double y = s(24);
    m_title->setFrame({(cardWidth - titleSize.width()) / 2, y, titleSize.width(), titleSize.height()});
    y += titleSize.height() + s(20);
    m_tip->setFrame({s(30), y, inner, tipSize.height()});
    y += tipSize.height() + s(t.buttonGap);
    m_button->setFrame({s(22), y, cardWidth - 2 * s(22), s(t.buttonHeight)});
    y += s(t.buttonHeight) + s(20);
    m_card->setFrame({(bounds().width() - cardWidth) / 2, (bounds().height() - y) / 2, cardWidth, y});
}

#include "moc_BVErrorCoverView.cpp"
