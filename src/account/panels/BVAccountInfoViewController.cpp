#include "account/panels/BVAccountInfoViewController.h"

#include "account/palette/AccountPalette.h"
#include "account/panels/BVAccountInfoViewModel.h"
#include "account/panels/BVAccountTable.h"
#include "account/panels/BVAccountRowCells.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "account/settings/BVAccountLanguageCell.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QDebug>

namespace {

// Design lengths of the account information's card and rows.
struct AccountInfoStyle {
    double headerHeight = 78;
    double cardTop = 12;
    double rowsTop = 12;      // from the card to the rows' card
    double side = Design::sideInset; // the cards from the screen's sides
    double avatar = 46;
    double avatarLeading = 16;
    double nameGap = 12;      // from the avatar to the name
    double uidBottom = 6;     // the UID line's bottom above the avatar's bottom
    double copySize = 12;
    double copyGap = 4;
    double arrowWidth = 7;
    double arrowHeight = 12;
    double headerArrowTrailing = 18;
    double rowHeight = 46;
    double iconLeading = 16;
    double icon = 16;
    double titleGap = 10;
    double tagTrailing = 33;
    double tagHeight = 20;
    double tagMinimumWidth = 36;
    double tagPadding = 3;
    double rowArrowTrailing = 16;
    double badgeGap = 10;     // from the badge to the arrow
    double lineInset = 16;
    double nameFont = Design::bodyFont;
    double uidFont = 10;
    double rowTitleFont = Design::bodyFont;
    double rowStateFont = 10;
};
constexpr AccountInfoStyle kInfoStyle;
constexpr double kInfoCardRadius = 14;  // not scaled
constexpr double kInfoTagRadius = 5;
constexpr kit::Insets kInfoCopyHitArea{-6, -10, -6, -10};  // not scaled

} // namespace

BVAccountInfoHeaderView::BVAccountInfoHeaderView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : kit::View(parent), m_card(new kit::View), m_avatar(new kit::ImageView), m_name(new kit::Label), m_uid(new kit::Label),
      m_copy(new kit::Button), m_arrow(makeRightArrowImageView()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(kInfoCardRadius);
    m_card->setClipsToBounds(true);
    m_avatar->setClipsToBounds(true);
    kit::themeTextColor(m_name, GlobalPicker::themeTextUserName());
    kit::themeTextColor(m_uid, GlobalPicker::themeTextUserID());
    m_copy->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_copy, QStringLiteral("copyTint"), [copy = m_copy](int index) { copy->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    m_copy->setAlpha(Opacity::tertiaryIcon);
    m_copy->setHitAreaInsets(kInfoCopyHitArea);
    QPointer<BVAccountInfoHeaderView> weak(this);
    m_copy->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->copyAction();
    });
    addSubview(m_card);
    for (kit::View* v : std::initializer_list<kit::View*>{m_avatar, m_name, m_uid, m_copy, m_arrow}) m_card->addSubview(v);
    user.subscribe([weak](const std::optional<BVUserModel>& record) {
        if (weak && record) weak->update(*record);
    }).disposed(objectDisposeBag(this));
}

void BVAccountInfoHeaderView::update(const BVUserModel& user) {
    m_name->setText(user.nickname);
    m_uid->setText(QStringLiteral("UID: ") + user.userId);
    m_copyValue = user.userId;
    loadUserAvatar(m_avatar, user);
    setNeedsLayout();
}

void BVAccountInfoHeaderView::copyAction() {
    QGuiApplication::clipboard()->setText(m_copyValue);
    BVProgressHUD::show(0, sys::localized(QStringLiteral("复制成功")));
}

void BVAccountInfoHeaderView::layoutSubviews() {
    kit::View::layoutSubviews();
    const QRectF b = bounds();
    m_card->setFrame({scaledToWidth(kInfoStyle.side), scaledToWidth(kInfoStyle.cardTop), std::max(0.0, b.width() - 2 * scaledToWidth(kInfoStyle.side)),
                      std::max(0.0, b.height() - scaledToWidth(kInfoStyle.cardTop) - scaledToWidth(kInfoStyle.rowsTop))});
    const double w = m_card->bounds().width(), h = m_card->bounds().height();
    const kit::LeadingPlacer place{w, isRightToLeft()};
    m_name->setFont(appFont(scaledToWidth(kInfoStyle.nameFont), kit::FontWeight::Semibold));
    m_uid->setFont(appFont(scaledToWidth(kInfoStyle.uidFont), kit::FontWeight::Medium));
    const double avatar = scaledToWidth(kInfoStyle.avatar);
    const double avatarTop = (h - avatar) / 2;
    m_avatar->setCornerRadius(avatar / 2);
    place(m_avatar, {scaledToWidth(kInfoStyle.avatarLeading), avatarTop, avatar, avatar});
    const double arrowX = w - scaledToWidth(kInfoStyle.headerArrowTrailing) - scaledToWidth(kInfoStyle.arrowWidth);
    place(m_arrow, {arrowX, (h - scaledToWidth(kInfoStyle.arrowHeight)) / 2, scaledToWidth(kInfoStyle.arrowWidth), scaledToWidth(kInfoStyle.arrowHeight)});
    const double textX = scaledToWidth(kInfoStyle.avatarLeading) + avatar + scaledToWidth(kInfoStyle.nameGap);
    const double room = std::max(0.0, arrowX - scaledToWidth(kInfoStyle.titleGap) - textX);
    const QSizeF name = m_name->intrinsicContentSize();
    place(m_name, {textX, avatarTop, std::min(name.width(), room), name.height()});
    const QSizeF uid = m_uid->intrinsicContentSize();
    const double copy = scaledToWidth(kInfoStyle.copySize);
    const double uidWidth = std::min(uid.width(), std::max(0.0, room - scaledToWidth(kInfoStyle.copyGap) - copy));
    const double uidTop = avatarTop + avatar - scaledToWidth(kInfoStyle.uidBottom) - uid.height();
    place(m_uid, {textX, uidTop, uidWidth, uid.height()});
    place(m_copy, {textX + uidWidth + scaledToWidth(kInfoStyle.copyGap), uidTop + (uid.height() - copy) / 2, copy, copy});
}

BVAccountInfoCell::BVAccountInfoCell(Kind kind, const QString& identifier, QWidget* parent)
    : kit::TableViewCell(identifier, parent), m_kind(kind), m_card(new kit::View), m_icon(new kit::ImageView), m_title(new kit::Label),
      m_state(new kit::View), m_stateLabel(new kit::Label), m_line(new kit::View) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundAccountInfo());
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setClipsToBounds(true);
    kit::themeTintColor(m_icon, GlobalPicker::themeTextPrimary());
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_state->setCornerRadius(kInfoTagRadius);
    m_state->setClipsToBounds(true);
    m_stateLabel->setTextAlignment(kit::TextAlignment::Center);
    if (kind == Kind::level) {
        m_state->setBackgroundColor(GlobalPicker::accountLevelTagFill());
        m_stateLabel->setTextColor(GlobalPicker::themeBlueColor());
    } else {
        m_arrow = makeRightArrowImageView();
        setVerifyState(QString());
    }
    kit::themeBackgroundColor(m_line, GlobalPicker::themeRowSeparator());
    contentView()->addSubview(m_card);
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_state, m_line}) m_card->addSubview(v);
    m_state->addSubview(m_stateLabel);
    if (m_arrow) m_card->addSubview(m_arrow);
}

void BVAccountInfoCell::configure(const QString& icon, const QString& title) {
    // The symbol drawn as a template in the row's tint; a name without a picture shows none.
    const kit::Image symbol = kit::Image::named(icon);
    m_icon->setImage(symbol.isPlaceholder() ? kit::Image() : symbol.withRenderingMode(kit::Image::RenderingMode::Template));
    m_title->setText(title);
    setNeedsLayout();
}

void BVAccountInfoCell::setTag(const QString& text) {
    m_stateLabel->setText(text);
    setNeedsLayout();
}

void BVAccountInfoCell::setVerifyState(const QString& isRealName) {
    const bool verified = isRealName == QLatin1String("1");
    m_stateLabel->setText(sys::localized(verified ? QStringLiteral("已认证") : QStringLiteral("未认证")));
    m_stateLabel->setTextColor(verified ? GlobalPicker::safeGreen() : GlobalPicker::warningRed());
    m_state->setBackgroundColor(verified ? GlobalPicker::verifiedTagFill() : GlobalPicker::unverifiedTagFill());
    setNeedsLayout();
}

void BVAccountInfoCell::shapeForRow(int row, int count) {
    m_card->setCornerRadius(kInfoCardRadius);
    m_card->setMaskedCorners(count <= 1 ? kit::AllCorners : row == 0 ? kit::TopCorners : row == count - 1 ? kit::BottomCorners : 0u);
    if (count > 1 && row > 0 && row < count - 1) m_card->setCornerRadius(0);
    m_line->setHidden(row == count - 1);
}

void BVAccountInfoCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = bounds();
    m_card->setFrame({scaledToWidth(kInfoStyle.side), 0, std::max(0.0, b.width() - 2 * scaledToWidth(kInfoStyle.side)), b.height()});
    const double w = m_card->bounds().width(), h = m_card->bounds().height();
    const kit::LeadingPlacer place{w, isRightToLeft()};
    m_title->setFont(appFont(scaledToWidth(kInfoStyle.rowTitleFont), kit::FontWeight::Medium));
    m_stateLabel->setFont(appFont(scaledToWidth(kInfoStyle.rowStateFont)));
    const double icon = scaledToWidth(kInfoStyle.icon);
    place(m_icon, {scaledToWidth(kInfoStyle.iconLeading), (h - icon) / 2, icon, icon});
    const double titleX = scaledToWidth(kInfoStyle.iconLeading) + icon + scaledToWidth(kInfoStyle.titleGap);
    const QSizeF tagText = m_stateLabel->intrinsicContentSize();
    double tagWidth = tagText.width() + 2 * scaledToWidth(kInfoStyle.tagPadding);
    double tagRight = w - scaledToWidth(kInfoStyle.tagTrailing);
    if (m_kind == Kind::level) {
        tagWidth = std::max(tagWidth, scaledToWidth(kInfoStyle.tagMinimumWidth));
    } else {
        const double arrowX = w - scaledToWidth(kInfoStyle.rowArrowTrailing) - scaledToWidth(kInfoStyle.arrowWidth);
        place(m_arrow, {arrowX, (h - scaledToWidth(kInfoStyle.arrowHeight)) / 2, scaledToWidth(kInfoStyle.arrowWidth), scaledToWidth(kInfoStyle.arrowHeight)});
        tagRight = arrowX - scaledToWidth(kInfoStyle.badgeGap);
    }
    const double tagHeight = scaledToWidth(kInfoStyle.tagHeight);
    tagWidth = std::min(tagWidth, std::max(0.0, tagRight - titleX - scaledToWidth(kInfoStyle.titleGap)));
    place(m_state, {tagRight - tagWidth, (h - tagHeight) / 2, tagWidth, tagHeight});
    m_stateLabel->setFrame({scaledToWidth(kInfoStyle.tagPadding), 0, std::max(0.0, tagWidth - 2 * scaledToWidth(kInfoStyle.tagPadding)), tagHeight});
    const QSizeF title = m_title->intrinsicContentSize();
    const double titleRoom = std::max(0.0, tagRight - tagWidth - scaledToWidth(kInfoStyle.titleGap) - titleX);
    place(m_title, {titleX, (h - title.height()) / 2, std::min(title.width(), titleRoom), title.height()});
    const double hairline = hairlineWidth();
    place(m_line, {scaledToWidth(kInfoStyle.lineInset), h - hairline, std::max(0.0, w - 2 * scaledToWidth(kInfoStyle.lineInset)), hairline});
}

BVAccountInfoViewController::BVAccountInfoViewController(QObject* parent)
    : BVAccountInfoViewController(std::make_shared<BVAccountInfoViewModel>(), parent) {}

BVAccountInfoViewController::BVAccountInfoViewController(std::shared_ptr<BVAccountInfoViewModel> viewModel, QObject* parent)
    : BaseViewController(parent), m_viewModel(std::move(viewModel)) {}

BVAccountInfoViewController::~BVAccountInfoViewController() {
    detachAccountTable(m_table);
    qInfo().noquote() << QStringLiteral("BVAccountInfoViewController deinit");
}

void BVAccountInfoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("账户信息")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundAccountInfo());
    m_table = makeAccountTable(this, this);
    kit::themeBackgroundColor(m_table, GlobalPicker::themeBackgroundAccountInfo());
    m_table->registerCell(QStringLiteral("LevelCell"), [] { return new BVAccountInfoCell(BVAccountInfoCell::Kind::level, QStringLiteral("LevelCell")); });
    m_table->registerCell(QStringLiteral("Cell"), [] { return new BVAccountInfoCell(BVAccountInfoCell::Kind::verification, QStringLiteral("Cell")); });
    m_header = new BVAccountInfoHeaderView(m_viewModel->user());
    m_header->setFrame({0, 0, screenWidth(), scaledToWidth(kInfoStyle.headerHeight + kInfoStyle.rowsTop)});
    // The card opens the personal data, not the account information it sits on.
    auto* tap = new kit::TapGestureRecognizer(m_header);
    QPointer<BVAccountInfoViewController> weak(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->openPersonalData();
    });
    m_header->addGestureRecognizer(tap);
    m_table->setTableHeaderView(m_header);
    view()->addSubview(m_table);

    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto out = m_viewModel->transform({m_logout.asObservable(), m_selected.asObservable()});
    subscribeFor(this, out.userInfo, [](BVAccountInfoViewController& screen, const std::pair<QString, QString>& info) {
        screen.m_groupName = info.first;
        screen.m_isRealName = info.second;
        screen.m_table->reloadData();
    });
    out.openNavigator.subscribe([weak](const QString& route) {
        if (weak && weak->navigationController()) appNavigator().open(route, weak->navigationController());
    }).disposed(bag);
    out.logoutSuccess.subscribe([weak](const rx::Unit&) {
        if (weak && weak->navigationController()) weak->navigationController()->popToRootViewController(true);
    }).disposed(bag);
    BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()).disposed(bag);
}

void BVAccountInfoViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    const double top = navigationBarTotalHeight();
    m_table->setFrame({0, top, b.width(), b.height() - top});
}

void BVAccountInfoViewController::openPersonalData() {
    if (navigationController()) appNavigator().open(QStringLiteral("bv://account/user/personal/data"), navigationController());
}

void BVAccountInfoViewController::selectRow(int row) { m_selected.onNext(row); }

kit::TableViewCell* BVAccountInfoViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const bool level = path.row == 0;
    auto* cell = static_cast<BVAccountInfoCell*>(table->dequeueReusableCell(level ? QStringLiteral("LevelCell") : QStringLiteral("Cell"), path));
    cell->configure(level ? QStringLiteral("crown") : QStringLiteral("person"), sys::localized(level ? QStringLiteral("会员等级") : QStringLiteral("身份认证")));
    if (level) cell->setTag(m_groupName);
    else cell->setVerifyState(m_isRealName);
    cell->shapeForRow(path.row, 2);
    return cell;
}

std::optional<double> BVAccountInfoViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kInfoStyle.rowHeight); }

#include "moc_BVAccountInfoViewController.cpp"
