/*
 * Draws a row of the watchlist editor and the header above the rows. Both place their pin and sort
 * columns with the same two slot functions, so the header's captions stay centred over the rows'
 * icons as long as header and rows are equally wide. Frames are computed by hand in layoutSubviews
 * from the current texts, which is why configure asks for a new layout. Each row also owns a
 * dispose bag that is replaced on reuse, so subscriptions belong to one use of the cell.
 */
#include "trade/watchlist/BVTradeEditTableViewCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/DisposeBag.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a watchlist editor row and its header, scaled to the screen width where used.
struct EditRowStyle {
    double slotSide = 22;            // the pin and sort slots
    double pinFromTrailing = 97;     // the pin slot's centre from the trailing edge
    double sortFromTrailing = 31;    // the sort slot's centre from the trailing edge
    double titleFontSize = 13;
    double codeFontSize = Design::captionFont;
    double checkLeading = 16;
    double checkSide = 14;
    // The text starts at 16 + 14 + 10 = 40, the same as headerTitleLeading, which lines the
    // header's title up with the names below it. Changing one of the three means changing that
    // value too.
    double textGap = 10;             // after the check mark, and before the pin slot
    double textInsetY = 12;          // the title from the top, the code from the bottom
    double headerFontSize = Design::captionFont;
    double headerTitleLeading = 40;
};
constexpr EditRowStyle kEditRow{};

// Unscaled: the pin button's side, centred in its slot.
constexpr double kPinButtonSide = 20;

// Finds a square slot from its centre's distance to the trailing edge, centred vertically. The sum
// is done for a left-to-right row and the placer then turns it for right-to-left. For the pin slot
// in a row of 375 by 50 at a scale of 1: x = 375 - 97 - 11 = 267, y = (50 - 22) / 2 = 14, side 22.
QRectF editRowSlot(const QRectF& bounds, double centreFromTrailing) {
    const double side = scaledToWidth(kEditRow.slotSide);
    const QRectF slot(bounds.width() - scaledToWidth(centreFromTrailing) - side / 2, (bounds.height() - side) / 2, side, side);
    return kit::LeadingPlacer{bounds.width(), isInterfaceRightToLeft()}.frame(slot);
}

// A template image is drawn in the view's tint colour rather than its own, which lets one picture
// serve all themes.
kit::Image editRowTemplate(const QString& name) {
    return kit::Image::named(name).withRenderingMode(kit::Image::RenderingMode::Template);
}

} // namespace

QRectF editRowPinSlot(const QRectF& bounds) { return editRowSlot(bounds, kEditRow.pinFromTrailing); }
QRectF editRowSortSlot(const QRectF& bounds) { return editRowSlot(bounds, kEditRow.sortFromTrailing); }

BVTradeEditTableViewCell::BVTradeEditTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent), m_disposeBag(std::make_unique<rx::DisposeBag>()),
      m_iconImageView(new kit::ImageView), m_titleLabel(new kit::Label), m_codeLabel(new kit::Label),
      m_pinButton(new kit::Button), m_sortImageView(new kit::ImageView(editRowTemplate(QStringLiteral("trade_sort")))) {
    // Selection is shown by the check mark alone, so the cell's own highlight is turned off.
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_titleLabel->setFont(appFont(scaledToWidth(kEditRow.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_codeLabel->setFont(appFont(scaledToWidth(kEditRow.codeFontSize)));
    m_codeLabel->setTextColor(GlobalPicker::instrumentCodeGrey());
    m_pinButton->setBackgroundImage(editRowTemplate(QStringLiteral("trade_pin_top")));
    m_sortImageView->setContentMode(kit::ContentMode::Center);
    // The two template icons take their colour from the tint, so it is set again for the theme
    // index given here; without a tint they would not match the title's colour.
    kit::Theme::bind(this, QStringLiteral("tint"), [this](int index) {
        const QColor primary = GlobalPicker::themeTextPrimary().at(index);
        m_pinButton->setTintColor(primary);
        m_sortImageView->setTintColor(primary);
    });
    // The casts give the list a single element type; pointers to different view classes in one
    // braced list would not compile.
    for (kit::View* v : {static_cast<kit::View*>(m_iconImageView), static_cast<kit::View*>(m_titleLabel),
                         static_cast<kit::View*>(m_codeLabel), static_cast<kit::View*>(m_pinButton),
                         static_cast<kit::View*>(m_sortImageView)})
        contentView()->addSubview(v);
}

BVTradeEditTableViewCell::~BVTradeEditTableViewCell() = default;

// Fills in the texts and the check mark. The label frames depend on the text widths, so without a
// new layout a reused cell would keep the widths of its former row.
void BVTradeEditTableViewCell::configure(const BVProductModel& model) {
    m_titleLabel->setText(model.name);
    m_codeLabel->setText(model.feature);
    m_iconImageView->setImage(kit::Image::named(model.isSelect ? QStringLiteral("authen_check") : QStringLiteral("trade_uncheck")));
    setNeedsLayout();
}

// Assigning a new bag destroys the old one, which ends the subscriptions put into it.
void BVTradeEditTableViewCell::renewDisposeBag() { m_disposeBag = std::make_unique<rx::DisposeBag>(); }

// Without this a reused cell would keep its former row's subscriptions, and one tap on the pin
// would also act for that row. Texts and check mark stay until the next configure.
void BVTradeEditTableViewCell::prepareForReuse() { renewDisposeBag(); }

void BVTradeEditTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    // The content view is pinned to the cell's edges, but its constraints may not have moved it
    // yet when the table sizes the row: lay out in the cell's own bounds.
    const QRectF b = bounds();
    const double w = b.width();
    const kit::LeadingPlacer place{w, isInterfaceRightToLeft()};
    place(m_iconImageView, scaledToWidth(kEditRow.checkLeading), (b.height() - scaledToWidth(kEditRow.checkSide)) / 2, scaledToWidth(kEditRow.checkSide), scaledToWidth(kEditRow.checkSide));
    const double textLeft = scaledToWidth(kEditRow.checkLeading) + scaledToWidth(kEditRow.checkSide) + scaledToWidth(kEditRow.textGap);
    // Up to the pin slot, measured from the leading edge.
    const double pinLeading = w - scaledToWidth(kEditRow.pinFromTrailing) - scaledToWidth(kEditRow.slotSide) / 2;
    // At a width of 375 and a scale of 1 the pin slot begins at 267, which leaves 267 - 40 - 10 =
    // 217 for the text. The lower bound of 0 covers a cell that is still too narrow, where the sum
    // would turn negative.
    const double textWidth = std::max(0.0, pinLeading - textLeft - scaledToWidth(kEditRow.textGap));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // A short name keeps its natural width, a long one is held to the space before the pin slot.
    // The code line follows the same rule but is measured up from the bottom edge.
    place(m_titleLabel, textLeft, scaledToWidth(kEditRow.textInsetY), std::min(textWidth, title.width()), title.height());
    const QSizeF code = m_codeLabel->intrinsicContentSize();
    place(m_codeLabel, textLeft, b.height() - scaledToWidth(kEditRow.textInsetY) - code.height(), std::min(textWidth, code.width()), code.height());
    const QRectF pin = editRowPinSlot(b);
    // The slot is already turned for right-to-left, so the frame is set directly; passing it
    // through the placer would turn it a second time. At a scale of 1 the 20-wide button has 1 to
    // spare on each side of its slot.
    m_pinButton->setFrame({pin.center().x() - kPinButtonSide / 2, pin.center().y() - kPinButtonSide / 2, kPinButtonSide, kPinButtonSide});
    m_sortImageView->setFrame(editRowSortSlot(b));
}

BVTradeEditHeaderView::BVTradeEditHeaderView(QWidget* parent)
    : kit::View(parent), m_titleLabel(new kit::Label(sys::localized(QStringLiteral("品种")))),
      m_stickyLabel(new kit::Label(sys::localized(QStringLiteral("置顶")))), m_sortLabel(new kit::Label(sys::localized(QStringLiteral("排序")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    // The three captions share one font and colour and differ only in where they are placed.
    for (kit::Label* label : {m_titleLabel, m_stickyLabel, m_sortLabel}) {
        label->setFont(appFont(scaledToWidth(kEditRow.headerFontSize)));
        kit::themeTextColor(label, GlobalPicker::themeTextCaption());
        addSubview(label);
    }
}

void BVTradeEditHeaderView::layoutSubviews() {
    const QRectF b = bounds();
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    kit::LeadingPlacer{b.width(), isInterfaceRightToLeft()}(m_titleLabel, scaledToWidth(kEditRow.headerTitleLeading), (b.height() - title.height()) / 2, title.width(), title.height());
    // Centres a caption on a slot at its own text size, so one wider than the slot extends equally
    // on both sides. The slots arrive already turned for right-to-left, hence the plain setFrame,
    // while the title before this goes through the placer.
    const auto centreOn = [](kit::Label* label, const QRectF& slot) {
        const QSizeF size = label->intrinsicContentSize();
        label->setFrame({slot.center().x() - size.width() / 2, slot.center().y() - size.height() / 2, size.width(), size.height()});
    };
    centreOn(m_stickyLabel, editRowPinSlot(b));
    centreOn(m_sortLabel, editRowSortSlot(b));
}

#include "moc_BVTradeEditTableViewCell.cpp"
