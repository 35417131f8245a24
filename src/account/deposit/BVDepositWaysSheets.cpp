/*
 * Shows deposit choices as sheets stacked over a page: single methods and groups, then a group's
 * methods, then a method's banks. BVDepositSheetFrame builds title, list and close button, and its
 * Rows adapter turns the list's questions into calls on the subclass, which fills the cards and
 * answers taps. A tap reports indexes through callBack, then closes the sheet or opens the next
 * one over it. Inner sheets report through closures that add the outer row, and dismissCallBack
 * carries the closing outwards. Rows, titles and selected indexes have to be set before the view
 * loads, since it reads them then.
 */
#include "account/deposit/BVDepositWaysSheets.h"

#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVSecurityArrow.h"
#include "base/button/BVSheetButton.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QUrl>

namespace {

// Design lengths of the deposit sheets and their cards, scaled where they are used.
struct DepositSheetStyle {
    double titleTop = 16;
    double titleFont = 16;
    double listTop = 48;
    double closeInset = 16;
    double closeSide = 24;
    // Half of closeSide, so the close button is round; the two have to change together.
    double closeCornerRadius = 12;
    double sectionInset = 16;
    double spacing = 12;
    double extraTopInset = 194;  // below the navigation bar, where the sheet's top edge sits
    // Cards
    double groupRowHeight = 60;
    double textWidthInset = 78;  // the description's width is the screen's less this
    double textExtraHeight = 48;
    double logoLeading = 12;
    double logoSide = 30;
    double titleGap = 6;
    double cardTitleFont = 14;
    double cardTitleTop = 12;
    double textFont = 12;
    double textGap = 4;
    double markTrailing = 16;
    double markSide = 16;
    double arrowSide = 12;
    double markGap = 8;
    double badgeFont = 8;
    double badgeInset = 6;
};
constexpr DepositSheetStyle kSheet{};
// The card radius and the two badge constants below are used as they stand, without sc, so a
// change of screen width leaves them alone.
constexpr double kCardCornerRadius = 12;
constexpr double kBadgeCornerRadius = 8;
constexpr double kBadgeVerticalInset = 1.2;

// The result holds for the screen width at the time of the call. Whatever stores it, a font, a
// radius or a constraint, has to be given a new one when the width changes.
double sc(double v) { return scaledToWidth(v); }

// The colour is bound to the theme, but the font is worked out once here, so an owner that lives
// through a change of width has to set the font again.
kit::Label* sheetLabel(double size, kit::FontWeight weight) {
    auto* label = new kit::Label;
    label->setFont(appFont(sc(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

kit::ImageView* wayLogo() {
    auto* logo = new kit::ImageView;
    logo->setCornerRadius(sc(kSheet.logoSide) / 2);
    logo->setClipsToBounds(true);
    return logo;
}

// The logo from its address, the theme's placeholder while it loads or when it is no address.
void showWayLogo(kit::ImageView* logo, const QString& address) {
    // The placeholder is picked by the theme at the time of the call: index 0 takes the `_lt`
    // image, other indexes the plain one.
    const kit::Image placeholder =
        kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
    const QUrl url(address);
    // A relative address such as logo.png passes isValid but has no scheme, so it counts as no
    // address and ends at the placeholder.
    if (address.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        // Cards are reused, so a load begun for the previous row may still be running; it is
        // cancelled first, or its image could replace the placeholder later.
        logo->cancelImageLoad();
        logo->setImage(placeholder);
        return;
    }
    logo->setImageUrl(url, placeholder);
}

// The chosen and the plain look of a card: the accent at a fifth with its border, or the tile colour.
void paintCardCheck(kit::View* card, bool chosen) {
    // The border stays 1 wide in both looks and only its colour changes, so choosing a card does
    // not alter its border width. A card that has not been painted yet has the width 0 from
    // prepareCard.
    card->setBorderWidth(1);
    card->setBorderColor(chosen ? GlobalPicker::themeBlueColor() : QColor(Qt::transparent));
    // The closure picks the tile colour by the theme index it is given, while `chosen` is fixed at
    // the call, so a new choice takes effect only through another call.
    kit::Theme::bind(card, QStringLiteral("cardCheck"), [card, chosen](int theme) {
        card->setBackgroundColor(chosen ? GlobalPicker::depositWayChosenFill() : GlobalPicker::themeBackgroundTile().at(theme));
    });
}

// The constraints refer to the superview, so the mark must already have been added to its card.
// The negative offset moves it inwards from the trailing edge.
void layoutCardMark(kit::View* mark, double side) {
    mark->makeConstraints([side](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sc(kSheet.markTrailing));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(sc(side), sc(side)));
    });
}

// Adds the logo before constraining it, as the constraints need a superview. Cards then place
// their title against the logo's trailing edge, so this has to run before the title is laid out.
kit::ImageView* cardLogoIn(kit::View* content) {
    kit::ImageView* logo = wayLogo();
    content->addSubview(logo);
    logo->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sc(kSheet.logoLeading));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(sc(kSheet.logoSide), sc(kSheet.logoSide)));
    });
    return logo;
}

// Pins just the top leading corner. The badge takes its width and height from the label inside it,
// which is tied to all four of its edges.
BVDepositTagView* cardBadgeIn(kit::View* content) {
    auto* badge = new BVDepositTagView;
    content->addSubview(badge);
    badge->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview();
    });
    return badge;
}

// Clipping keeps the badge, which sits right in the corner, within the card's rounded outline.
void prepareCard(kit::CollectionViewCell* cell) {
    cell->setClipsToBounds(true);
    cell->setCornerRadius(kCardCornerRadius);
    cell->setBorderWidth(0);
}

const QString kWayCellId = QStringLiteral("cell");
const QString kGroupCellId = QStringLiteral("TitleCell");

} // namespace

BVDepositTagView::BVDepositTagView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::themeBlueColor());
    setCornerRadius(kBadgeCornerRadius);
    // Two opposite corners are rounded: the top left follows the card's own corner, the bottom
    // right faces the content.
    setMaskedCorners(kit::TopLeftCorner | kit::BottomRightCorner);
    setClipsToBounds(true);
    m_stateLabel = new kit::Label(sys::localized(QStringLiteral("推荐")));
    m_stateLabel->setFont(appFont(sc(kSheet.badgeFont)));
    m_stateLabel->setTextColor(GlobalPicker::textOnAccent());
    m_stateLabel->setTextAlignment(kit::TextAlignment::Center);
    addSubview(m_stateLabel);
    // Pinning the label on four sides makes the badge as large as its text plus the insets: before
    // scaling, a text 20 wide and 10 high gives 20 + 2 * 6 = 32 by 10 + 2 * 1.2 = 12.4.
    m_stateLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(kBadgeVerticalInset);
        make.bottom().equalToSuperview().offset(-kBadgeVerticalInset);
        make.leading().equalToSuperview().offset(sc(kSheet.badgeInset));
        make.trailing().equalToSuperview().offset(-sc(kSheet.badgeInset));
    });
}

// Builds both the check mark and the arrow, since a reused card may show a method with banks after
// one without; configure then hides one of them. Siblings are added before the constraints that
// tie them together.
BVDepositWaysCell::BVDepositWaysCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    prepareCard(this);
    kit::View* content = contentView();
    m_wayIconImageView = cardLogoIn(content);
    m_iconImageView = new kit::ImageView;
    content->addSubview(m_iconImageView);
    layoutCardMark(m_iconImageView, kSheet.markSide);
    // The arrow sits on the card itself, over the content.
    m_arrowImageView = makeSecurityArrowImageView();
    addSubview(m_arrowImageView);
    layoutCardMark(m_arrowImageView, kSheet.arrowSide);
    m_titleLabel = sheetLabel(kSheet.cardTitleFont, kit::FontWeight::Medium);
    m_tipsLabel = sheetLabel(kSheet.textFont, kit::FontWeight::Regular);
    m_tipsLabel->setAlpha(0.5);
    // Zero lifts the limit on lines, so the description can wrap;
    // BVDepositWaysViewController::rowHeight measures it as wrapped text.
    m_tipsLabel->setNumberOfLines(0);
    content->addSubview(m_titleLabel);
    content->addSubview(m_tipsLabel);
    // The low priority lets a long name give way within its space rather than push against the
    // mark.
    m_titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    m_titleLabel->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    m_iconImageView->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(sc(kSheet.cardTitleTop));
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(sc(kSheet.titleGap));
        // The text ends at the check mark even on cards that show the arrow. Before scaling it
        // stops 16 + 16 + 8 = 40 short of the card's edge, and the arrow takes up 16 + 12 = 28 of
        // that, so both kinds share one text column.
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-sc(kSheet.markGap));
    });
    m_tipsLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(sc(kSheet.textGap));
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-sc(kSheet.markGap));
    });
    // Added last, so the badge lies over its siblings in the content.
    m_tagView = cardBadgeIn(content);
    // Remembers the width used above, so that the first layout does not repeat the work.
    m_scaledWidth = screenWidth();
}

void BVDepositWaysCell::layoutSubviews() {
    // The lengths are renewed before the base class lays out, so that this same pass already works
    // with them.
    if (screenWidth() != m_scaledWidth) applyScaledLengths();
    kit::CollectionViewCell::layoutSubviews();
}

// Renews the scaled lengths the constructor set on the logo, the marks and the two text labels.
// Constraints without a length, such as the vertical centring and the description's leading edge,
// hold at any width and are not repeated.
void BVDepositWaysCell::applyScaledLengths() {
    m_scaledWidth = screenWidth();
    m_wayIconImageView->setCornerRadius(sc(kSheet.logoSide) / 2);
    m_titleLabel->setFont(appFont(sc(kSheet.cardTitleFont), kit::FontWeight::Medium));
    m_tipsLabel->setFont(appFont(sc(kSheet.textFont)));
    m_wayIconImageView->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sc(kSheet.logoLeading));
        make.size().equalTo(QSizeF(sc(kSheet.logoSide), sc(kSheet.logoSide)));
    });
    // The two marks share the trailing distance and differ in their side alone, so one loop serves
    // both.
    for (const auto& [mark, side] : {std::pair{m_iconImageView, kSheet.markSide}, std::pair{m_arrowImageView, kSheet.arrowSide}}) {
        mark->updateConstraints([side](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-sc(kSheet.markTrailing));
            make.size().equalTo(QSizeF(sc(side), sc(side)));
        });
    }
    m_titleLabel->updateConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(sc(kSheet.cardTitleTop));
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(sc(kSheet.titleGap));
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-sc(kSheet.markGap));
    });
    m_tipsLabel->updateConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(sc(kSheet.textGap));
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-sc(kSheet.markGap));
    });
}

// Sets every part on each call, hidden states included, because a reused card still carries the
// previous row's values. The choice is not touched: the caller sets isCheck and then calls
// updateCheckStyle.
void BVDepositWaysCell::configure(const BVDepositWayModel& model) {
    showWayLogo(m_wayIconImageView, model.logoImg);
    m_titleLabel->setText(model.name);
    m_tipsLabel->setText(model.description);
    const bool banks = !model.banklistArr.isEmpty();
    // Exactly one of the two shows: the arrow when a tap leads on to banks, the check mark when
    // the tap settles the choice.
    m_iconImageView->setHidden(banks);
    m_arrowImageView->setHidden(!banks);
    // The flag is a string and just the exact text "0" hides the badge; any other value, an empty
    // one too, leaves it showing.
    m_tagView->setHidden(model.isRecommend == QLatin1String("0"));
}

// isCheck is a plain field, so setting it changes nothing on screen until this runs. The mark's
// image is set even while configure has the mark hidden.
void BVDepositWaysCell::updateCheckStyle() {
    paintCardCheck(this, isCheck);
    m_iconImageView->setImage(kit::Image::named(isCheck ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
}

// Has no check mark, so the name is tied to the arrow and ends 16 + 12 + 8 = 36 before the card's
// edge, unscaled. The arrow belongs to the card and the name to its content, so the arrow has to
// be in place before the name's constraints refer to it.
BVDepositWaysTitleCell::BVDepositWaysTitleCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    prepareCard(this);
    kit::View* content = contentView();
    m_wayIconImageView = cardLogoIn(content);
    m_arrowImageView = makeSecurityArrowImageView();
    addSubview(m_arrowImageView);
    layoutCardMark(m_arrowImageView, kSheet.arrowSide);
    m_titleLabel = sheetLabel(kSheet.cardTitleFont, kit::FontWeight::Medium);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.leading().equalTo(m_wayIconImageView->anchors().trailing()).offset(sc(kSheet.titleGap));
        make.trailing().equalTo(m_arrowImageView->anchors().leading()).offset(-sc(kSheet.markGap));
    });
    m_tagView = cardBadgeIn(content);
}

void BVDepositWaysTitleCell::configure(const BVPayinfoGroup& model) {
    showWayLogo(m_wayIconImageView, model.logo);
    m_titleLabel->setText(model.name);
    m_tagView->setHidden(model.isRecommend == QLatin1String("0"));
}

// With no mark to swap, the choice shows in the border and the fill alone.
void BVDepositWaysTitleCell::updateCheckStyle() { paintCardCheck(this, isCheck); }

// A bank has no logo, so the name starts at the inset where other cards have theirs.
BVDepositBankListCell::BVDepositBankListCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    prepareCard(this);
    kit::View* content = contentView();
    m_iconImageView = new kit::ImageView;
    content->addSubview(m_iconImageView);
    layoutCardMark(m_iconImageView, kSheet.markSide);
    m_titleLabel = sheetLabel(kSheet.cardTitleFont, kit::FontWeight::Medium);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sc(kSheet.logoLeading));
        make.centerY().equalToSuperview();
        make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-sc(kSheet.markGap));
    });
    m_iconImageView->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    m_scaledWidth = screenWidth();
}

void BVDepositBankListCell::layoutSubviews() {
    // Runs only when the width differs from the one last used, so ordinary layout passes cost a
    // single comparison. The new lengths go in before the base class lays out.
    if (screenWidth() != m_scaledWidth) {
        m_scaledWidth = screenWidth();
        m_titleLabel->setFont(appFont(sc(kSheet.cardTitleFont), kit::FontWeight::Medium));
        m_iconImageView->updateConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-sc(kSheet.markTrailing));
            make.size().equalTo(QSizeF(sc(kSheet.markSide), sc(kSheet.markSide)));
        });
        m_titleLabel->updateConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(sc(kSheet.logoLeading));
            make.trailing().equalTo(m_iconImageView->anchors().leading()).offset(-sc(kSheet.markGap));
        });
    }
    kit::CollectionViewCell::layoutSubviews();
}

// Keeps the flag, the border, the fill and the mark in step by changing them in one call. It sets
// both states in full, so it can be used on a reused card without a reset.
void BVDepositBankListCell::setCheck(bool check) {
    m_isCheck = check;
    paintCardCheck(this, check);
    m_iconImageView->setImage(kit::Image::named(check ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
}

// Answers the list on behalf of the sheet and keeps no rows itself, so each answer reflects the
// subclass's current data. The sheet owns this object, which is why a plain pointer back to it is
// enough.
struct BVDepositSheetFrame::Rows : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVDepositSheetFrame* sheet = nullptr;
    int numberOfItems(kit::CollectionView*, int) override { return sheet->rowCount(); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // The identifier decides the class of the card, and configureRow casts to that class
        // without a check, so reuseIdentifier, registerCells and configureRow must agree for each
        // row.
        kit::CollectionViewCell* cell = view->dequeueReusableCell(sheet->reuseIdentifier(path.item()), path);
        sheet->configureRow(cell, path.item());
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override {
        // The width leaves room for the section inset on both sides: unscaled on a screen 375
        // wide, 375 - 2 * 16 = 343, which gives one card to a line.
        return QSizeF(screenWidth() - sc(2 * kSheet.sectionInset), sheet->rowHeight(path.item()));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const double inset = sc(kSheet.sectionInset);
        return kit::Insets{inset, inset, inset, inset};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return sc(kSheet.spacing); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return sc(kSheet.spacing);
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { sheet->didTapRow(path.item()); }
};

// Defined here, where Rows is a complete type, because the unique_ptr member needs that to destroy
// it.
BVDepositSheetFrame::BVDepositSheetFrame() = default;

BVDepositSheetFrame::~BVDepositSheetFrame() {
    // The list holds plain pointers to m_rows and may outlive this object. They are cleared in the
    // body because m_rows is destroyed straight after it; the QPointer is null if the list has
    // gone already.
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setCollectionDelegate(nullptr);
    }
}

// Builds the frame once. The title is read here a single time, so a subclass must have its text
// ready before the view loads.
void BVDepositSheetFrame::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());
    m_titleLabel = sheetLabel(kSheet.titleFont, kit::FontWeight::Medium);
    m_titleLabel->setText(sheetTitle());
    root->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(sc(kSheet.titleTop));
        make.centerX().equalToSuperview();
    });

    m_rows = std::make_unique<Rows>();
    m_rows->sheet = this;
    m_collectionView = new kit::CollectionView(std::make_unique<kit::CollectionViewFlowLayout>());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAlwaysBounceVertical(true);
    // The subclass registers its card classes before the list gets its data source, so no card can
    // be asked for under an unknown identifier.
    registerCells(m_collectionView);
    m_collectionView->setDataSource(m_rows.get());
    m_collectionView->setCollectionDelegate(m_rows.get());
    root->addSubview(m_collectionView);
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(sc(kSheet.listTop));
        make.leading().trailing().bottom().equalToSuperview();
    });

    m_closeButton = makeSheetCloseButton();
    // Negative insets extend the touch area beyond the button: before scaling, 24 becomes 24 + 10
    // + 10 = 44 each way.
    m_closeButton->setHitAreaInsets({-10, -10, -10, -10});
    m_closeButton->setClipsToBounds(true);
    m_closeButton->setCornerRadius(sc(kSheet.closeCornerRadius));
    // The button's action holds a weak pointer, so a call after the sheet is gone does nothing. It
    // does not run dismissCallBack, which is what takes the sheets beneath along after a choice.
    QPointer<BVDepositSheetFrame> weak(this);
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->dismiss(true);
    });
    root->addSubview(m_closeButton);
    m_closeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sc(kSheet.closeInset));
        make.top().equalToSuperview().offset(sc(kSheet.closeInset));
        make.size().equalTo(QSizeF(sc(kSheet.closeSide), sc(kSheet.closeSide)));
    });
    m_collectionView->reloadData();
}

void BVDepositSheetFrame::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // A turn of the screen: the frame's lengths at the new width, and the cards measured anew.
    if (m_collectionView && m_scaledWidth != screenWidth()) {
        // Zero means that no layout has run yet. viewDidLoad has just set the lengths, so the
        // first pass records the width and leaves them as they are.
        const bool first = m_scaledWidth == 0;
        m_scaledWidth = screenWidth();
        if (!first) {
            m_titleLabel->setFont(appFont(sc(kSheet.titleFont), kit::FontWeight::Medium));
            m_titleLabel->updateConstraints([](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(sc(kSheet.titleTop)); });
            m_collectionView->updateConstraints([](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(sc(kSheet.listTop)); });
            m_closeButton->setCornerRadius(sc(kSheet.closeCornerRadius));
            m_closeButton->updateConstraints([](kit::ConstraintMaker& make) {
                make.trailing().equalToSuperview().offset(-sc(kSheet.closeInset));
                make.top().equalToSuperview().offset(sc(kSheet.closeInset));
                make.size().equalTo(QSizeF(sc(kSheet.closeSide), sc(kSheet.closeSide)));
            });
            // Row widths and heights depend on the screen width too, so the list has to ask for
            // them again.
            m_collectionView->collectionViewLayout()->invalidateLayout();
        }
    }
    // The scroll happens once, at the first layout that has rows. An empty list returns before the
    // flag is set and so keeps its chance for a later pass.
    if (m_didScrollToInitial || rowCount() == 0 || !m_collectionView) return;
    // Set before scrolling, so that a layout pass set off by the scroll does not scroll again. An
    // initial row outside the list uses up the chance without moving anything.
    m_didScrollToInitial = true;
    const int row = initialRow();
    if (row >= 0 && row < rowCount())
        m_collectionView->scrollToItem(kit::IndexPath::forItem(row, 0), kit::CollectionScrollPosition::CenteredVertically, false);
}

void BVDepositSheetFrame::sheetWillDismiss() {
    // Only the sheet that leaves the page: one that closes onto another deposit sheet leaves that
    // one up (and a covered sheet is not closing at all).
    if (dynamic_cast<BVDepositSheetFrame*>(presentingViewController())) return;
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::depositWaysTriangle);
}

void BVDepositSheetFrame::reloadRows() {
    // Before the view has loaded there is no list to reload; viewDidLoad fetches the rows itself
    // at its end.
    if (m_collectionView) m_collectionView->reloadData();
}

// This sheet becomes the presenter of the new one, which is the link sheetWillDismiss looks at.
void BVDepositSheetFrame::presentOver(kit::ViewController* sheet) { presentPanModal(this, sheet); }

BVPanModalFormHeight BVDepositSheetFrame::longForm() const {
    // With a navigation bar 88 high and unscaled lengths, the sheet's top edge lies at 88 + 194 =
    // 282.
    return BVPanModalFormHeight::belowTop(navigationBarTotalHeight() + sc(kSheet.extraTopInset));
}

// Null until viewDidLoad has made the list, and again once the list is destroyed.
kit::ScrollView* BVDepositSheetFrame::trackedScrollView() const { return m_collectionView.data(); }

kit::CollectionView* BVDepositSheetFrame::collectionView() const { return m_collectionView.data(); }

// ---- The methods of one group

BVPanModalBackgroundConfig BVDepositWaysViewController::backgroundConfig() const {
    // dismissAnimation also decides the dimming. The grouped chooser sets it to false for the
    // sheet it opens over itself, which then adds no second layer of dimming; a sheet used on its
    // own dims by 0.7.
    return BVPanModalBackgroundConfig::dimmed(dismissAnimation ? 0.7 : 0);
}

QString BVDepositWaysViewController::sheetTitle() const { return sys::localized(QStringLiteral("选择入金方式")); }

QString BVDepositWaysViewController::reuseIdentifier(int) const { return kWayCellId; }

void BVDepositWaysViewController::registerCells(kit::CollectionView* list) { list->registerCell<BVDepositWaysCell>(kWayCellId); }

void BVDepositWaysViewController::configureRow(kit::CollectionViewCell* cell, int row) const {
    auto* card = static_cast<BVDepositWaysCell*>(cell);
    // A row outside the list yields a default model through value, where at would assert.
    card->configure(wayModels.value(row));
    // Has to come before updateCheckStyle, which reads the field.
    card->isCheck = row == selectIndex;
    card->updateCheckStyle();
}

// Measures the description at the current width, so the result changes with the screen. Before
// scaling, on a screen 375 wide, the text wraps at 297 and a text 15 high makes a card of 63.
double BVDepositWaysViewController::rowHeight(int row) const {
    const double width = screenWidth() - sc(kSheet.textWidthInset);
    return wrappedTextHeight(wayModels.value(row).description, appFont(sc(kSheet.textFont)), width) + sc(kSheet.textExtraHeight);
}

// Without banks the tap reports and closes. With banks it reports a provisional bank first, then
// opens the bank list, whose own tap reports the final one under the same row.
void BVDepositWaysViewController::didTapRow(int row) {
    if (row < 0 || row >= wayModels.size()) return;
    const BVDepositWayModel& way = wayModels.at(row);
    QPointer<BVDepositWaysViewController> weak(this);
    if (way.banklistArr.isEmpty()) {
        if (callBack) callBack(row, bankListSelectIndex);
        // A copy is handed on, so it does not depend on this sheet's member still being there.
        const std::function<void()> done = dismissCallBack;
        dismissPanModal(this, dismissAnimation, done);
        return;
    }
    // Taken before selectIndex changes below. With row 2 and bank 3 selected, tapping row 2
    // reports (2, 3) and opens the list at bank 3, while tapping row 1 reports (1, 0) and opens it
    // at bank 0.
    const bool same = row == selectIndex;
    if (callBack) callBack(row, same ? bankListSelectIndex : 0);
    auto* banks = new BVDepositBankListViewController;
    banks->titleStr = way.name;
    banks->bankList = way.banklistArr;
    banks->bankListSelectIndex = same ? bankListSelectIndex : 0;
    // The bank list knows only its bank, so the row is added here. The weak pointer covers the
    // case that this sheet has gone before the bank is tapped.
    banks->callBack = [weak, row](int bank) {
        if (weak && weak->callBack) weak->callBack(row, bank);
    };
    // Closing the bank list after a choice closes this sheet as well, and its own dismissCallBack
    // goes along to carry the closing one sheet further out.
    banks->dismissCallBack = [weak] {
        if (!weak) return;
        const std::function<void()> done = weak->dismissCallBack;
        dismissPanModal(weak, weak->dismissAnimation, done);
    };
    presentOver(banks);
    // This sheet stays up beneath the bank list, so its cards are repainted to show the new choice
    // if the user comes back without picking a bank.
    selectIndex = row;
    reloadRows();
}

// ---- The grouped chooser

QString BVDepositWaysViewControllerV2::sheetTitle() const { return sys::localized(QStringLiteral("选择入金方式")); }

// Picks the card class by the row's kind; configureRow tests the same kind before its cast.
QString BVDepositWaysViewControllerV2::reuseIdentifier(int row) const {
    return wayModels.value(row).kind == BVDepositWayListItem::Kind::group ? kGroupCellId : kWayCellId;
}

// Both classes are registered because one list mixes single methods and groups.
void BVDepositWaysViewControllerV2::registerCells(kit::CollectionView* list) {
    list->registerCell<BVDepositWaysCell>(kWayCellId);
    list->registerCell<BVDepositWaysTitleCell>(kGroupCellId);
}

// Copies the item through value, so a row outside the list gives a default item. Both branches set
// isCheck before painting.
void BVDepositWaysViewControllerV2::configureRow(kit::CollectionViewCell* cell, int row) const {
    const BVDepositWayListItem item = wayModels.value(row);
    if (item.kind == BVDepositWayListItem::Kind::group) {
        auto* card = static_cast<BVDepositWaysTitleCell*>(cell);
        card->configure(item.group);
        card->isCheck = row == selectIndex1;
        card->updateCheckStyle();
        return;
    }
    auto* card = static_cast<BVDepositWaysCell*>(cell);
    card->configure(item.way);
    card->isCheck = row == selectIndex1;
    card->updateCheckStyle();
}

// Does not depend on the row, so no text is measured, unlike in the other two sheets.
double BVDepositWaysViewControllerV2::rowHeight(int) const { return sc(kSheet.groupRowHeight); }

// Three cases: a group opens its methods, a single method with banks opens the bank list, and one
// without banks reports and closes. The first two report before the next sheet opens, so the
// receiver already has the new row if the user goes no further.
void BVDepositWaysViewControllerV2::didTapRow(int row) {
    if (row < 0 || row >= wayModels.size()) return;
    const BVDepositWayListItem& item = wayModels.at(row);
    const bool same = row == selectIndex1;
    QPointer<BVDepositWaysViewControllerV2> weak(this);
    // Shared by the two inner sheets as their dismissCallBack, so that a finished choice there
    // closes this sheet too.
    const auto closeThis = [weak] {
        if (weak) dismissPanModal(weak, true);
    };
    if (item.kind == BVDepositWayListItem::Kind::group) {
        // A group tapped again keeps its inner choice. With (1, 2, 3) selected, tapping row 1
        // reports (1, 2, 3) and opens the methods at 2, while tapping row 4 reports (4, 0, 0) and
        // opens them at 0.
        if (callBack) same ? callBack(row, selectIndex2, selectIndex3) : callBack(row, 0, 0);
        auto* methods = new BVDepositWaysViewController;
        methods->wayModels = item.group.waysModel;
        methods->selectIndex = same ? selectIndex2 : 0;
        methods->bankListSelectIndex = same ? selectIndex3 : 0;
        // Makes the inner sheet close without animation, leaving the animated closing to this one,
        // and also turns off its dimming.
        methods->dismissAnimation = false;
        // Puts the group's row in front of the two indexes the inner sheet reports: row 1 with (2,
        // 3) becomes (1, 2, 3).
        methods->callBack = [weak, row](int way, int bank) {
            if (weak && weak->callBack) weak->callBack(row, way, bank);
        };
        methods->dismissCallBack = closeThis;
        presentOver(methods);
        selectIndex1 = row;
        reloadRows();
        return;
    }
    if (item.way.banklistArr.isEmpty()) {
        if (callBack) callBack(row, 0, 0);
        dismissPanModal(this, true);
        return;
    }
    // A single method has no place within a group, so the middle index is 0 here and in the bank
    // callback below.
    if (callBack) callBack(row, 0, same ? selectIndex3 : 0);
    auto* banks = new BVDepositBankListViewController;
    banks->titleStr = item.way.name;
    banks->bankList = item.way.banklistArr;
    banks->bankListSelectIndex = same ? selectIndex3 : 0;
    banks->callBack = [weak, row](int bank) {
        if (weak && weak->callBack) weak->callBack(row, 0, bank);
    };
    banks->dismissCallBack = closeThis;
    presentOver(banks);
    // Changed only after `same` and the inner indexes were worked out from the old selection.
    selectIndex1 = row;
    reloadRows();
}

// ---- The bank list

BVPanModalBackgroundConfig BVDepositBankListViewController::backgroundConfig() const { return BVPanModalBackgroundConfig::dimmed(0); }

QString BVDepositBankListViewController::reuseIdentifier(int) const { return kWayCellId; }

// The identifier is the one the method cards use, yet the two cannot meet, because each sheet
// registers its cards on a list of its own.
void BVDepositBankListViewController::registerCells(kit::CollectionView* list) { list->registerCell<BVDepositBankListCell>(kWayCellId); }

void BVDepositBankListViewController::configureRow(kit::CollectionViewCell* cell, int row) const {
    auto* card = static_cast<BVDepositBankListCell*>(cell);
    card->titleLabel()->setText(bankList.value(row).name);
    // setCheck stores and paints in one call, so no separate update step follows as with the other
    // cards.
    card->setCheck(row == bankListSelectIndex);
}

double BVDepositBankListViewController::rowHeight(int row) const {
    const double width = screenWidth() - sc(kSheet.textWidthInset);
    return wrappedTextHeight(bankList.value(row).name, appFont(sc(kSheet.textFont)), width) + sc(kSheet.textExtraHeight);
}

// Reports before closing, so the choice has reached the outer sheets by the time dismissCallBack
// closes them. This sheet goes without animation, and a row outside the list is ignored.
void BVDepositBankListViewController::didTapRow(int row) {
    if (row < 0 || row >= bankList.size()) return;
    if (callBack) callBack(row);
    const std::function<void()> done = dismissCallBack;
    dismissPanModal(this, false, done);
}

#include "moc_BVDepositWaysSheets.cpp"
