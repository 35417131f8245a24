/*
 * Draws one account row and reports taps on its pencil. The constructor builds the views and their
 * constraints once; configure() then fills them for one account and may be called again for
 * another, so it sets each look in both directions. The band is a sibling behind the icon, the
 * texts and the pencil, not their parent, and the icon and pencil are centred on it. A tap passes
 * on the two models stored by the latest configure().
 */
#include "account/withdraw/BVWithdrawTableViewCell.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Lengths of an account row, in design points scaled where they are used.
struct WithdrawRowStyle {
    double bandSide = 16;
    // Space kept free under the band inside the row itself, so that rows stacked without spacing
    // still stand 10 points apart.
    double bandBottom = 10;
    // Used as it is, without scaling to the screen width, like lastRadius.
    double bandRadius = 12;
    double iconLeading = 22;
    double icon = 32;
    double textGap = 6;
    double titleTop = 14;
    // Counted from the row's bottom and not the band's: with bandBottom at 10, the number ends 26
    // - 10 = 16 points above the band's lower edge.
    double subtitleBottom = 26;
    double edit = 14;
    double editTrailing = 24;
    double lastRadius = 16;
    double titleFont = Design::bodyFont;
    double subtitleFont = Design::captionFont;
    double editHitTop = 15;       // the edit button's touch area beyond each of its edges
    double editHitLeft = 20;
    double editHitBottom = 20;
    double editHitRight = 12;
};
constexpr WithdrawRowStyle kRowStyle;

// The theme is read at the moment of the call, so the picture fits the theme in force when
// configure() asks for it.
kit::Image placeholderLogo() {
    // The dark theme (index 0) takes the "_lt" picture.
    return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
}

} // namespace

BVWithdrawTableViewCell::BVWithdrawTableViewCell(QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    const WithdrawRowStyle& s = kRowStyle;
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    kit::View* content = contentView();
    // Without clipping, the bottom corners rounded in configure() would not cut the views inside
    // the row.
    content->setClipsToBounds(true);
    kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
    m_bgView = new kit::View;
    m_bgView->setCornerRadius(s.bandRadius);
    m_bgView->setClipsToBounds(true);
    m_wayIcon = new kit::ImageView;
    // Half the icon's side, 32 / 2 = 16, makes the square logo a circle; both are scaled alike, so
    // it stays one on other widths.
    m_wayIcon->setCornerRadius(scaledToWidth(s.icon / 2));
    m_wayIcon->setClipsToBounds(true);
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_subTitleLabel = new kit::Label;
    m_subTitleLabel->setFont(appFont(scaledToWidth(s.subtitleFont)));
    kit::themeTextColor(m_subTitleLabel, GlobalPicker::themeTextFaded());
    m_editButton = new kit::Button;
    m_editButton->setBackgroundImage(kit::Image::named(QStringLiteral("authen_edit")).withRenderingMode(kit::Image::RenderingMode::Template));
    QPointer<kit::Button> edit(m_editButton);
    // The binding receives a theme index and picks the tint for it. The weak pointer covers a call
    // that comes after the button is gone.
    kit::Theme::bind(m_editButton, QStringLiteral("walletEdit"), [edit](int theme) {
        if (edit) edit->setTintColor(GlobalPicker::themeTextPrimary().at(theme));
    });
    // Negative insets widen the small pencil's touch area to 20 + 14 + 12 = 46 by 15 + 14 + 20 =
    // 49 points before scaling.
    m_editButton->setHitAreaInsets(
        {-scaledToWidth(s.editHitTop), -scaledToWidth(s.editHitLeft), -scaledToWidth(s.editHitBottom), -scaledToWidth(s.editHitRight)});
    // Added first so that it lies behind the views added on the next line; in another order its
    // fill would cover them.
    content->addSubview(m_bgView);
    for (kit::View* v : std::initializer_list<kit::View*>{m_wayIcon, m_titleLabel, m_subTitleLabel, m_editButton}) content->addSubview(v);

    m_bgView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(s.bandSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.bandSide));
        make.bottom().equalToSuperview().offset(-scaledToWidth(s.bandBottom));
    });
    m_wayIcon->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.iconLeading));
        // Centred on the band, since the row is 10 points taller at the bottom: the row's own
        // centre would put the icon 5 points too low.
        make.centerY().equalTo(m_bgView);
        make.width().height().equalTo(scaledToWidth(s.icon));
    });
    m_editButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.editTrailing));
        make.centerY().equalTo(m_bgView);
        make.width().height().equalTo(scaledToWidth(s.edit));
    });
    // Title and number hang from opposite edges of the row and not from each other, so the height
    // the row is given decides the space between them.
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
        make.leading().equalTo(m_wayIcon->anchors().trailing()).offset(scaledToWidth(s.textGap));
        // The title fills the whole width between icon and pencil, so a long name ends 6 points
        // before the pencil.
        make.trailing().equalTo(m_editButton->anchors().leading()).offset(-scaledToWidth(s.textGap));
    });
    m_subTitleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-scaledToWidth(s.subtitleBottom));
        make.leading().equalTo(m_wayIcon->anchors().trailing()).offset(scaledToWidth(s.textGap));
        make.trailing().equalTo(m_editButton->anchors().leading()).offset(-scaledToWidth(s.textGap));
    });
    QPointer<BVWithdrawTableViewCell> weak(this);
    m_bag.insert(m_editButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->editButtonAction();
    }));
}

BVWithdrawTableViewCell::~BVWithdrawTableViewCell() = default;

void BVWithdrawTableViewCell::configure(const BVWithdrawalManagerModel& managerModel, const BVWithdrawalUserWallets& walletModel,
                                        const std::optional<BVWithdrawalUserWallets>& selectWallet, bool isLast) {
    m_managerModel = managerModel;
    m_walletModel = walletModel;
    // Only the id is compared, so the account stays highlighted when its name or logo differs
    // between the two copies. Without a chosen account no row is highlighted.
    if (selectWallet && selectWallet->id == walletModel.id) {
        // The theme's binding has to go before the fixed fill is set: one left from an earlier
        // plain state could paint over the highlight at the next theme change.
        kit::Theme::unbind(m_bgView, QStringLiteral("backgroundColor"));
        m_bgView->setBackgroundColor(GlobalPicker::withdrawWalletChosenFill());
        m_bgView->setBorderColor(GlobalPicker::themeBlueColor());
        m_bgView->setBorderWidth(1);
    } else {
        // Binds the fill to the theme again and takes the outline off, which a row that was
        // highlighted before would otherwise keep.
        kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundWithdrawEntry());
        m_bgView->setBorderColor(Qt::transparent);
        m_bgView->setBorderWidth(0);
    }
    kit::View* content = contentView();
    content->setMaskedCorners(kit::BottomCorners);
    // The radius is set to 0 for the other rows as well, so a row that was last before loses its
    // rounded corners.
    content->setCornerRadius(isLast ? kRowStyle.lastRadius : 0);
    const QUrl logo(walletModel.logoImg);
    // A text such as "logo.png" is a valid QUrl but has no scheme and cannot be fetched; like an
    // empty address it gets the placeholder.
    if (logo.isValid() && !logo.scheme().isEmpty()) m_wayIcon->setImageUrl(logo, placeholderLogo());
    else m_wayIcon->setImage(placeholderLogo());
    m_titleLabel->setText(walletModel.name);
    m_subTitleLabel->setText(withdrawalNumberText(walletModel));
}

// A tap before the first configure(), or with no onEdit set, is dropped.
void BVWithdrawTableViewCell::editButtonAction() {
    if (onEdit && m_managerModel && m_walletModel) onEdit(*m_managerModel, *m_walletModel);
}

#include "moc_BVWithdrawTableViewCell.cpp"
