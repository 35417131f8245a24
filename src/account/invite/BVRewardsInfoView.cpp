#include "account/invite/BVRewardsInfoView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the rewards balance card.
struct RewardsInfoStyle {
    double avatarSide = 40;       // round
    double sideInset = Design::sideInset; // the avatar and the button from the card's sides
    double avatarGap = 16;        // between the avatar and the amount
    double titleFont = Design::bodyFont; // the transfer button's title
    double buttonPad = 32;        // added to the button's title width
    double buttonHeight = 30;     // rounded to a half of it
    double valueFont = Design::subtitleFont;
    double valueHeight = 24;
    double valueGap = 12;         // the amount stops short of the button by this
};
constexpr RewardsInfoStyle kRewardsInfo;
} // namespace

BVRewardsInfoView::BVRewardsInfoView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : kit::View(parent), m_bgImageView(new kit::ImageView), m_headerImageView(new kit::ImageView), m_drawButton(new kit::Button),
      m_valueLabel(new kit::Label) {
    kit::themeImage(m_bgImageView, kit::ImagePicker{QStringLiteral("rewards_bg_lt"), QStringLiteral("rewards_bg")});
    m_bgImageView->setContentMode(kit::ContentMode::ScaleToFill);
    m_headerImageView->setClipsToBounds(true);
    m_drawButton->setTitle(sys::localized(QStringLiteral("划转")));
    m_drawButton->setBackgroundColor(GlobalPicker::textOnAccent());
    m_drawButton->setClipsToBounds(true);
    kit::Theme::bind(m_drawButton, QStringLiteral("inviteDrawTitle"), [button = QPointer<kit::Button>(m_drawButton)](int index) {
        if (button) button->setTitleColor(GlobalPicker::themeInviteDrawTitle().at(index));
    });
    m_valueLabel->setTextColor(GlobalPicker::textOnAccent());
    m_valueLabel->setAdjustsFontSizeToFitWidth(true);
    m_valueLabel->setMinimumScaleFactor(0.5);
    for (kit::View* v : std::initializer_list<kit::View*>{m_bgImageView, m_headerImageView, m_drawButton, m_valueLabel}) addSubview(v);
    setAmount(QString());
    QPointer<BVRewardsInfoView> weak(this);
    user.observeOn(rx::SharingScheduler::current())
        .subscribe([weak](const std::optional<BVUserModel>& user) {
            if (!weak || !user) return;
            const QUrl url(user->avatar);
            if (!url.isValid() || url.scheme().isEmpty()) return;
            const QString placeholder = kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle");
            weak->m_headerImageView->setImageUrl(url, kit::Image::named(placeholder));
        })
        .disposed(objectDisposeBag(this));
}

BVRewardsInfoView::~BVRewardsInfoView() = default;

QString BVRewardsInfoView::amountText(const QString& amount) {
    const double value = parsedDouble(amount).value_or(0);
    return QStringLiteral("$") + formattedDecimal(QString::number(value, 'f', 8), 2);
}

void BVRewardsInfoView::setAmount(const QString& amount) { m_valueLabel->setText(amountText(amount)); }

void BVRewardsInfoView::layoutSubviews() {
    const QRectF b = bounds();
    m_bgImageView->setFrame(b);
    const auto& st = kRewardsInfo;
    const double avatar = scaledToWidth(st.avatarSide);
    const bool rtl = isRightToLeft();
    const double leadingX = rtl ? b.width() - scaledToWidth(st.sideInset) - avatar : scaledToWidth(st.sideInset);
    m_headerImageView->setFrame({leadingX, (b.height() - avatar) / 2, avatar, avatar});
    m_headerImageView->setCornerRadius(avatar / 2);
    const QFont titleFont = appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium);
    m_drawButton->titleLabel()->setFont(titleFont);
    m_drawButton->setCornerRadius(scaledToWidth(st.buttonHeight / 2));
    const double buttonWidth = QFontMetricsF(titleFont).horizontalAdvance(m_drawButton->title()) + scaledToWidth(st.buttonPad);
    const double buttonHeight = scaledToWidth(st.buttonHeight);
    const double buttonX = rtl ? scaledToWidth(st.sideInset) : b.width() - scaledToWidth(st.sideInset) - buttonWidth;
    m_drawButton->setFrame({buttonX, (b.height() - buttonHeight) / 2, buttonWidth, buttonHeight});
    m_valueLabel->setFont(appFont(scaledToWidth(st.valueFont), kit::FontWeight::Medium));
    const double valueStart = scaledToWidth(st.sideInset) + avatar + scaledToWidth(st.avatarGap);
    const double valueWidth = std::max(0.0, b.width() - valueStart - scaledToWidth(st.sideInset) - buttonWidth - scaledToWidth(st.valueGap));
    const double valueHeight = scaledToWidth(st.valueHeight);
    m_valueLabel->setFrame({rtl ? b.width() - valueStart - valueWidth : valueStart, (b.height() - valueHeight) / 2, valueWidth, valueHeight});
    if (rtl) m_valueLabel->setTextAlignment(kit::TextAlignment::Right);
}

#include "moc_BVRewardsInfoView.cpp"
