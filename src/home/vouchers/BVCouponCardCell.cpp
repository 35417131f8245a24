/*
 * Builds one voucher card in one of three kinds and fills it from a voucher model. The constructor
 * creates the subviews and settles what depends on the kind, configure puts in one voucher's texts
 * and rebuilds its tags, and layoutSubviews sets fonts and frames from the measured texts. The tag
 * row holds no data of its own: it asks the cell through closures that read m_tagViews and
 * m_itemSize, so these lists must stay in step and a change to them needs reloadData. A tap on the
 * products tag opens a sheet, whose choice comes back to didSelectLimitedOffer and goes on to the
 * router.
 */
#include "home/vouchers/BVCouponCardCell.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "home/vouchers/BVCouponCardBackground.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/badge/BVActivityTagViews.h"
#include "base/collection/BVTagCollectionView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/CouponExpiryText.h"
#include "foundation/formatting/DateText.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of a voucher card, scaled to the screen width where used.
struct VoucherCardStyle {
    double side = 15;            // the title, the tags and the time line from the card's leading edge
    double idColumn = 117;       // the identifier's column at the trailing edge, the amount and button centred in it
    double titleTop = 10;
    double timeBottom = 5;       // the time line above the card's bottom
    double titleFont = Design::subtitleFont;
    double idFont = Design::captionFont;
    double valueFont = 24;
    double unitFont = Design::bodyFont;
    double timeFont = 10;
    double tagFont = Design::captionFont;
    double tagHeight = 22;
    double tagPadding = 12;      // added to a tag's text width
    double tagSpacing = 6;
    double tagRowSpacing = 2;
    double buttonFont = Design::bodyFont;
    double buttonHeight = 26;
    double buttonRadius = 13;
    double buttonPadding = 30;   // added to the widest mark's text width
    double buttonColumnInset = 8; // the button at least this far from the divider and the card's edge
    double buttonBottom = 13;    // above the card's bottom
    double valueGap = 4;         // the amount under the identifier
    double unitRise = 2;         // the unit's bottom above the amount's
};
constexpr VoucherCardStyle kVoucherCard{};

// Unscaled: the condition tags' extra width, the dimmed mark's border.
constexpr double kVoucherConditionTagExtra = 4;
constexpr double kMarkBorderWidth = 1;

// Measures with the same font that configure gives the condition tags; a change to one needs the
// other, or the text no longer fits its tag. The text width is rounded up: where scaling leaves
// lengths as they are, a text 30.2 wide gives 31 + 12 = 43, or 47 for a condition tag, by 22 high.
QSizeF couponTagSize(const QString& text, bool indicate) {
    const QFontMetricsF metrics(appFont(scaledToWidth(kVoucherCard.tagFont)));
    return {std::ceil(metrics.horizontalAdvance(text)) + scaledToWidth(kVoucherCard.tagPadding) + (indicate ? kVoucherConditionTagExtra : 0),
            scaledToWidth(kVoucherCard.tagHeight)};
}
} // namespace

// The base class is initialised before m_style, so the reuse identifier is read before style is
// moved from. The body must use m_style, since style is empty-handed by then.
BVCouponCardCell::BVCouponCardCell(BVCouponCardStyle style, QWidget* parent)
    : kit::CollectionViewCell(style.reuseIdentifier, parent), m_style(std::move(style)) {
    setBackgroundColor(Qt::transparent);
    m_bgImageView = new BVCouponCardBackground;
    // Mirrored in a right-to-left language.
    kit::Theme::bind(m_bgImageView, QStringLiteral("image"), [view = m_bgImageView, picker = m_style.background](int index) {
        // The direction is read each time this binding runs, not once when the cell is built.
        view->setImage(kit::Image::named(picker.nameAt(index)), isInterfaceRightToLeft());
    });
    m_titleLabel = new kit::Label;
    m_titleLabel->setTextColor(m_style.kind == BVCouponCardStyle::Kind::Expired ? GlobalPicker::textOnAccent() : GlobalPicker::couponCardTitle());
    if (m_style.kind == BVCouponCardStyle::Kind::Expired) m_titleLabel->setAlpha(Opacity::secondaryText);
    m_idLabel = new kit::Label;
    m_idLabel->setTextAlignment(kit::TextAlignment::Center);
    m_idLabel->setTextColor(GlobalPicker::themeBlueColor());
    const QColor valueColour = m_style.kind == BVCouponCardStyle::Kind::Expired ? GlobalPicker::couponExpiredValue() : GlobalPicker::highlightOrange();
    m_valueLabel = new kit::Label;
    m_valueLabel->setTextColor(valueColour);
    m_unitLabel = new kit::Label(QStringLiteral("USD"));
    m_unitLabel->setTextColor(valueColour);
    m_getButton = new kit::Button;
    m_getButton->setClipsToBounds(true);
    // layoutSubviews caps the button at its column, so a long title has to shrink, down to half
    // its font size at the least.
    m_getButton->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    m_getButton->titleLabel()->setMinimumScaleFactor(0.5);
    // The same button serves as a live control on a usable voucher and as a plain bordered mark,
    // without an action, on the other two kinds.
    if (m_style.kind == BVCouponCardStyle::Kind::Usable) {
        m_getButton->setTitle(sys::localized(QStringLiteral("使用")));
        m_getButton->setTitleColor(GlobalPicker::textOnAccent());
        m_getButton->setBackgroundColor(GlobalPicker::themeBlueColor());
        QPointer<BVCouponCardCell> weak(this);
        m_getButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
            if (!weak) return;
            // Looked up at the tap, because the cell may be built without a parent and has no
            // owner to ask yet. Without an owner the router is handed a null navigation
            // controller.
            kit::ViewController* owner = owningViewController(weak);
            appNavigator().open(QStringLiteral("bv://page/root?a=1"), owner ? owner->navigationController() : nullptr);
        });
    } else {
        m_getButton->setTitle(sys::localized(m_style.kind == BVCouponCardStyle::Kind::Used ? QStringLiteral("已使用") : QStringLiteral("已过期")));
        m_getButton->setTitleColor(GlobalPicker::couponUsedRed());
        m_getButton->setBackgroundColor(Qt::transparent);
        m_getButton->setBorderWidth(kMarkBorderWidth);
        m_getButton->setBorderColor(GlobalPicker::couponUsedRed());
        m_getButton->setAlpha(Opacity::disabledControl);
        m_getButton->setUserInteractionEnabled(false);
    }
    m_timeLabel = new kit::Label;
    m_timeLabel->setTextColor(m_style.kind == BVCouponCardStyle::Kind::Usable ? GlobalPicker::couponTimeText() : GlobalPicker::textOnAccent());
    m_tagBGView = new kit::View;
    m_tagBGView->setBackgroundColor(Qt::transparent);
    m_tagCollectionView = new BVTagCollectionView;
    QPointer<BVCouponCardCell> weak(this);
    // The closures hold the cell weakly, so a call after its end yields an empty list rather than
    // reading freed memory.
    m_tagCollectionView->tags = [weak] { return weak ? weak->m_tagViews : QList<kit::View*>(); };
    // QList::value gives a default size for an index past the end, where at() would assert.
    m_tagCollectionView->tagSize = [weak](int i) { return weak ? weak->m_itemSize.value(i) : QSizeF(); };
    m_tagCollectionView->didSelectTag = [weak](int i) {
        if (weak) weak->didSelectTag(i);
    };
    m_tagBGView->addSubview(m_tagCollectionView);
    // The background goes in first so that the later subviews lie above it.
    for (kit::View* v : std::initializer_list<kit::View*>{m_bgImageView, m_titleLabel, m_timeLabel, m_idLabel, m_getButton, m_valueLabel,
                                                           m_unitLabel, m_tagBGView})
        contentView()->addSubview(v);
}

// The cell owns its tag views. This runs before the base class deletes its children, and a deleted
// QObject leaves its parent's child list, so a tag still in the row is not deleted twice.
BVCouponCardCell::~BVCouponCardCell() { qDeleteAll(m_tagViews); }

// A usable voucher takes its whole line from couponExpiryText. The other kinds join a date-time
// and their mark without a space; when strictDouble rejects the timestamp, the mark stands alone.
QString BVCouponCardCell::timeText(BVCouponCardStyle::Kind kind, const BVDepositCouponsItemModel& model) {
    switch (kind) {
    case BVCouponCardStyle::Kind::Usable: return couponExpiryText(model.expiretime);
    case BVCouponCardStyle::Kind::Used:
        return (strictDouble(model.useTime) ? timestampDateTimeText(model.useTime) : QString()) + sys::localized(QStringLiteral("已使用"));
    case BVCouponCardStyle::Kind::Expired:
        return (strictDouble(model.expiretime) ? timestampDateTimeText(model.expiretime) : QString()) + sys::localized(QStringLiteral("已过期"));
    }
    // Each enumerator returns above, so this is reached just for a value outside Kind.
    return QString();
}

// Can run again and again on a reused cell: it replaces the voucher's texts, products and tags,
// and leaves alone what the constructor chose by kind. The tags are new objects on each call, so a
// pointer taken from tagViews() does not outlast the next one.
void BVCouponCardCell::configure(const BVDepositCouponsItemModel& model) {
    // The row lets go of the old tags before they go.
    const QList<kit::View*> old = m_tagViews;
    m_tagViews.clear();
    m_itemSize.clear();
    m_tagCollectionView->reloadData();
    // Works on the copy, since m_tagViews is already empty, and comes after the reload that made
    // the row read the empty lists.
    qDeleteAll(old);
    // Stored before the tags are built, because the products tag shows the size of this list.
    m_products = model.product;
    m_titleLabel->setText(model.name);
    m_valueLabel->setText(QStringLiteral("+") + localizedDecimalText(model.money));
    const auto indicate = [this](const QString& text, const QColor& fill, const QColor& textColour) {
        auto* tag = new BVActivityIndicateView;
        tag->color = fill;
        tag->termLabel()->setText(text);
        tag->termLabel()->setTextColor(textColour);
        tag->termLabel()->setFont(appFont(scaledToWidth(kVoucherCard.tagFont)));
        // View and size are appended as a pair, so index i means the same tag in both lists.
        m_tagViews.append(tag);
        m_itemSize.append(couponTagSize(text, true));
    };
    // The order is a contract with didSelectTag: conditions at 0, products at 1, lots at 2. A tag
    // put in before the products tag would move the tap to the wrong one.
    indicate(sys::localized(QStringLiteral("条件")), GlobalPicker::themeBlueColor(), GlobalPicker::textOnAccent());
    // Three products give "商品 3", in the inverse colours of the conditions tag.
    indicate(sys::localized(QStringLiteral("商品")) + QStringLiteral(" ") + QString::number(m_products.size()), GlobalPicker::textOnAccent(),
             GlobalPicker::themeBlueColor());
    auto* lots = new BVActivityValueView;
    const QString lotsText = model.tradeNums + sys::localized(QStringLiteral("手"));
    lots->titleLabel()->setText(lotsText);
    m_tagViews.append(lots);
    // Passing false leaves out the extra width of 4 that the two condition tags get.
    m_itemSize.append(couponTagSize(lotsText, false));
    // The earlier reload left the row empty; this one brings in the three new tags.
    m_tagCollectionView->reloadData();
    m_idLabel->setText(QStringLiteral("ID:") + model.id);
    m_timeLabel->setText(timeText(m_style.kind, model));
    // Frames are computed from the measured texts, so new texts need a new layout pass.
    setNeedsLayout();
}

// Reacts to the products tag alone. The names go to the sheet in the order of m_products, which
// lets the index it reports back pick the product. The cell passes itself as the sheet's delegate.
void BVCouponCardCell::didSelectTag(int index) {
    if (index != 1) return;
    QStringList names;
    for (const BVDepositCouponsProductModel& product : m_products) names.append(product.name);
    BVLimitedOfferViewController::present(owningViewController(this), names, this, this);
}

void BVCouponCardCell::didSelectLimitedOffer(int index) {
    // The index comes from the sheet and at() demands one in range, so anything else is dropped.
    if (index < 0 || index >= m_products.size()) return;
    kit::ViewController* owner = owningViewController(this);
    appNavigator().open(QStringLiteral("bv://trade/product/detail?a=") + m_products.at(index).id, owner ? owner->navigationController() : nullptr);
}

// Places everything from the leading edge, with the placer turning positions round for a
// right-to-left language. Lengths pass through scaledToWidth; the examples below assume a card of
// 343 by 101 and a scale of 1.
void BVCouponCardCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const VoucherCardStyle& st = kVoucherCard;
    const QRectF b = contentView()->bounds();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    m_bgImageView->setFrame(b);
    // Fonts are set before any measuring, because intrinsicContentSize depends on them.
    m_titleLabel->setFont(cardDisplayFont(scaledToWidth(st.titleFont), kit::FontWeight::Semibold));
    m_idLabel->setFont(cardDisplayFont(scaledToWidth(st.idFont), kit::FontWeight::Medium));
    m_valueLabel->setFont(numericDisplayFont(scaledToWidth(st.valueFont), kit::FontWeight::Bold));
    m_unitLabel->setFont(appFont(scaledToWidth(st.unitFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(scaledToWidth(st.timeFont), kit::FontWeight::Light));
    m_getButton->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
    m_getButton->setCornerRadius(scaledToWidth(st.buttonRadius));
    // Spacing has to be in place before contentHeight is asked for further down.
    m_tagCollectionView->horizontalSpacing = scaledToWidth(st.tagSpacing);
    m_tagCollectionView->verticalSpacing = scaledToWidth(st.tagRowSpacing);
    const double column = scaledToWidth(st.idColumn);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // The width left beside the identifier's column: 343 - 117 - 15 = 211. A card narrower than
    // that sum gets 0 rather than a negative width.
    const double leftWidth = std::max(0.0, b.width() - column - scaledToWidth(st.side));
    place(m_titleLabel, {scaledToWidth(st.side), scaledToWidth(st.titleTop), leftWidth, std::ceil(title.height())});
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    place(m_timeLabel, {scaledToWidth(st.side), b.height() - scaledToWidth(st.timeBottom) - std::ceil(time.height()), leftWidth, std::ceil(time.height())});
    const QSizeF id = m_idLabel->intrinsicContentSize();
    // Centres the identifier on the title's line: a title 20 high and an identifier 14 high give
    // 10 + 3 = 13.
    const double idTop = scaledToWidth(st.titleTop) + (title.height() - id.height()) / 2;
    place(m_idLabel, {b.width() - column, idTop, column, std::ceil(id.height())});
    // Measured with the expired mark whatever the kind, so the button has one width on all three
    // cards. The cap works out at 117 - 2 * 8 = 101.
    const QFontMetricsF buttonMetrics(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
    // As wide as the widest mark needs, but within its column: a language whose marks are long
    // (Arabic) shrinks the title instead of running the button over the divider.
    const double buttonWidth = std::min(scaledToWidth(st.buttonPadding) + std::ceil(buttonMetrics.horizontalAdvance(sys::localized(QStringLiteral("已过期")))),
                                        column - 2 * scaledToWidth(st.buttonColumnInset));
    const double centre = b.width() - column / 2;
    // Counted up from the card's bottom: 101 - 13 - 26 = 62.
    const double buttonTop = b.height() - scaledToWidth(st.buttonBottom) - scaledToWidth(st.buttonHeight);
    place(m_getButton, {centre - buttonWidth / 2, buttonTop, buttonWidth, scaledToWidth(st.buttonHeight)});
    // The amount under the identifier, the amount and its unit meeting at the column's centre line.
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const QSizeF unit = m_unitLabel->intrinsicContentSize();
    const double valueTop = idTop + std::ceil(id.height()) + scaledToWidth(st.valueGap);
    place(m_valueLabel, {centre - std::ceil(value.width()), valueTop, std::ceil(value.width()), std::ceil(value.height())});
    // The bottoms are lined up with a small rise, since the unit's font is smaller. An amount at
    // 40 and 29 high ends at 69; a unit 17 high then starts at 50 and ends at 67.
    place(m_unitLabel, {centre, valueTop + value.height() - scaledToWidth(st.unitRise) - unit.height(), std::ceil(unit.width()), std::ceil(unit.height())});
    const double tagTop = scaledToWidth(st.titleTop) + title.height();
    const double tagBottom = b.height() - scaledToWidth(st.timeBottom) - time.height();
    const double tagWidth = std::max(0.0, b.width() - column - scaledToWidth(st.side));
    place(m_tagBGView, {scaledToWidth(st.side), tagTop, tagWidth, std::max(0.0, tagBottom - tagTop)});
    const double tags = m_tagCollectionView->contentHeight(tagWidth);
    // Centred in the tag area, whose bounds are current because it was placed just above. Content
    // 22 high starts at 16; content taller than the area gets a negative top and overhangs equally
    // at both ends. The row fills the full width, so it needs no mirroring here.
    m_tagCollectionView->setFrame({0, (m_tagBGView->bounds().height() - tags) / 2, tagWidth, tags});
    // Called directly so that new tags and spacing are laid out even when the frame comes out
    // unchanged.
    m_tagCollectionView->layoutSubviews();
}

#include "moc_BVCouponCardCell.cpp"
