/*
 * Lays out a title and an add button on an elevated card and turns a tap on the button into one of
 * two callbacks. The constructor places the views first, then subscribes to the user stream, which
 * keeps two flags current, and to the button's tap, which reads them. configure() stores the model
 * that a tap hands on, so a tap before the first configure() does nothing. Both subscriptions live
 * in m_bag and reach the view through a weak pointer.
 */
#include "account/withdraw/BVWithdrawManagerHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/Font.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of a withdrawal kind's header card, scaled to the screen width where used.
struct WithdrawHeaderStyle {
    double titleFont = Design::captionFont;
    double sideInset = Design::sideInset; // the title and the add button from the card's sides
    double addSide = 16;
    double titleGap = 10;            // the least between the title and the add button
    // The add button's touch area beyond its picture: top, leading, bottom, trailing
    double addHitTop = 10;
    double addHitLeading = 20;
    double addHitBottom = 10;
    double addHitTrailing = 16;
};
constexpr WithdrawHeaderStyle kWithdrawHeader;

// Unscaled: the card's corners.
constexpr double kHeaderCornerRadius = 16;

} // namespace

BVWithdrawManagerHeaderView::BVWithdrawManagerHeaderView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : kit::View(parent) {
    setCornerRadius(kHeaderCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(kit::systemFont(scaledToWidth(kWithdrawHeader.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextTertiary());
    m_addButton = new kit::Button;
    // Template rendering makes the picture take the tint set on the next line instead of its own
    // colours.
    m_addButton->setBackgroundImage(kit::Image::named(QStringLiteral("withdraw_plus")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_addButton->setTintColor(GlobalPicker::themeBlueColor());
    // Negative insets grow the touch area beyond the picture: before scaling it is 20 + 16 + 16 =
    // 52 wide and 10 + 16 + 10 = 36 high.
    m_addButton->setHitAreaInsets({-scaledToWidth(kWithdrawHeader.addHitTop), -scaledToWidth(kWithdrawHeader.addHitLeading), -scaledToWidth(kWithdrawHeader.addHitBottom), -scaledToWidth(kWithdrawHeader.addHitTrailing)});
    addSubview(m_titleLabel);
    addSubview(m_addButton);
    m_addButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWithdrawHeader.sideInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kWithdrawHeader.addSide));
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWithdrawHeader.sideInset));
        make.centerY().equalToSuperview();
        // An upper bound and not an equality: a short name keeps its own width, a long one must
        // end 10 design points before the button.
        make.trailing().lessThanOrEqualTo(m_addButton->anchors().leading()).offset(-scaledToWidth(kWithdrawHeader.titleGap));
    });
    QPointer<BVWithdrawManagerHeaderView> weak(this);
    m_bag.insert(user.subscribe([weak](const std::optional<BVUserModel>& current) {
        if (!weak) return;
        // A value without a user counts as unbound, so both flags fall back to false when the user
        // goes away.
        weak->m_isBindEmail = current && !current->email.isEmpty();
        weak->m_isBindPhone = current && !current->mobile.isEmpty();
    }));
    m_bag.insert(m_addButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->tapAction();
    }));
}

BVWithdrawManagerHeaderView::~BVWithdrawManagerHeaderView() = default;

void BVWithdrawManagerHeaderView::configure(const BVWithdrawalManagerModel& model) {
    m_model = model;
    m_titleLabel->setText(model.name);
    // Set either way on each call, so a header configured again for a kind with room gets its
    // button back.
    m_addButton->setHidden(withdrawalKindFull(model));
    // With accounts under it the card goes on in the rows, which close it.
    setMaskedCorners(model.userWallets.isEmpty() ? kit::AllCorners : unsigned(kit::TopCorners));
}

// With both bindings missing only the e-mail tip is given; the phone's turn comes on a later tap,
// once the e-mail is bound. A missing binding never falls through to onAdd, even when
// onBindingMissing is not set.
void BVWithdrawManagerHeaderView::tapAction() {
    if (!m_model) return;
    if (!m_isBindEmail) {
        if (onBindingMissing) onBindingMissing(QStringLiteral("为了保护您的资金安全，请先绑定邮箱账号，再进行出金方式的绑定"));
    } else if (!m_isBindPhone) {
        if (onBindingMissing) onBindingMissing(QStringLiteral("为了保护您的资金安全，请先绑定手机号，再进行出金方式的绑定"));
    } else if (onAdd) {
        onAdd(*m_model);
    }
}

#include "moc_BVWithdrawManagerHeaderView.cpp"
