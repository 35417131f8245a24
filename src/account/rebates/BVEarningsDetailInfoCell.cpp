/*
 * Shows one trade as a card whose title stays visible while a panel of rows folds open beneath it.
 * configure() fills the labels, stores the fold state and animates the panel when that state
 * changes. layoutPanel() holds the panel's geometry for both uses: with a placer it sets frames,
 * without one it just measures, so fittingHeight() and layoutSubviews() agree on the height. Fonts
 * must be set before measuring, which is why each of these paths starts with setFonts(). A touch
 * on the card is passed to the `tapped` callback; the card does not fold by itself.
 */
#include "account/rebates/BVEarningsDetailInfoCell.h"

#include "account/palette/AccountPalette.h"
#include "account/rebates/BVEarningsExplainViewController.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/button/ButtonLayout.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/graphic/DashedLineView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/palette/Opacities.h"
#include "base/progress/BVProgressHUD.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/Color.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace {

// Design lengths of the trade card, scaled to the screen's width where they are used.
struct EarningsInfoCellStyle {
    double font = 12;           // every text of the card
    double side = Design::sideInset; // the texts and lines from the card's sides
    double titleTop = 10;
    double titleTrailing = 36;  // the title stops this far from the trailing side, clear of the arrow
    double arrowSide = 12;
    double panelTop = 10;       // the panel under the title
    double productTop = 8;
    double badgeGap = 4;        // the buy or sell badge after the product
    double badgeHeight = 15;
    double firstRowTop = 12;    // the quantity under the product
    double rowGap = 10;         // a row under the line above it, a line under its row
    double valueGap = 10;       // the least room between a row's label and its value
    double infoGap = 2;         // either side of the commission's info button
    double infoSide = 12;
    double infoReach = 16;      // the info button's touch area beyond its frame
    double orderIdTrailing = 32;  // the order ID's end from the trailing side, room for its copy
    double copyGap = 4;
    double copySide = 12;
    double copyReachY = 10;
    double copyReachX = 16;
    double bottom = 16;         // under the order ID
};
constexpr EarningsInfoCellStyle kEarningsInfoCell;
constexpr double kEarningsInfoCornerRadius = 14;  // not scaled
constexpr double kEarningsInfoFoldSeconds = 0.25;

// Zero lines lets a label wrap as far as it needs, while 1 keeps it on one line. The alpha dims
// the whole label, so the dimmed and full texts can share one theme colour.
kit::Label* makeInfoLabel(double alpha, int lines) {
    auto* label = new kit::Label;
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    label->setNumberOfLines(lines);
    return label;
}

} // namespace

struct BVEarningsDetailInfoCell::Private {
    // Kept so that the info button can hand it to the explanation sheet.
    std::optional<BVEarningsDetailModel> model;
    // Whether the panel is open; panelFrame() turns it into a height.
    bool isSelect = false;
    kit::Label* titleLabel = nullptr;
    kit::ImageView* arrowImageView = nullptr;
    kit::View* contentBgView = nullptr;
    kit::Label* productName = nullptr;
    BVPositionTypeStateView* stateView = nullptr;
    // Quantity, contract size, spread, close time and order ID: label, value.
    QList<kit::Label*> rowLabels, rowValues;
    // The commission has labels of its own, outside rowLabels and rowValues, because an info
    // button stands between its caption and its colon. It is drawn between rows 2 and 3.
    kit::Label* amountLabel = nullptr;
    kit::Button* infoButton = nullptr;
    kit::Label* amountColonLabel = nullptr;
    kit::Label* amountValueLabel = nullptr;
    kit::Button* copyButton = nullptr;
    // One under each row but the last, in drawing order: 0 to 2 under the first three rows, 3
    // under the commission, 4 under the close time.
    QList<DashedLineView*> lines;

    // The font size depends on the screen's width, so this is repeated before measuring instead of
    // relying on the fonts set at construction.
    void setFonts() const {
        const QFont regular = appFont(scaledToWidth(kEarningsInfoCell.font));
        const QFont medium = appFont(scaledToWidth(kEarningsInfoCell.font), kit::FontWeight::Medium);
        for (kit::Label* label : {titleLabel, amountLabel, amountColonLabel}) label->setFont(regular);
        for (kit::Label* label : rowLabels) label->setFont(regular);
        for (kit::Label* label : rowValues) label->setFont(medium);
        productName->setFont(medium);
        amountValueLabel->setFont(medium);
    }
    double titleHeight(double width) const {
        const auto& s = kEarningsInfoCell;
        // The width must match the one layoutSubviews() gives the title, or the wrapped lines
        // would not fit the height. The 1e6 stands for unlimited height.
        return titleLabel->sizeThatFits({std::max(0.0, width - scaledToWidth(s.side + s.titleTrailing)), 1e6}).height();
    }
    double panelTop(double width) const {
        const auto& s = kEarningsInfoCell;
        // With unscaled lengths a title 15 high puts the panel at 10 + 15 + 10 = 35.
        return scaledToWidth(s.titleTop) + titleHeight(width) + scaledToWidth(s.panelTop);
    }
    // Lays the panel's rows out at `width` (when `place` is given) and answers its full height.
    double layoutPanel(double width, const kit::LeadingPlacer* place) const {
        const auto& s = kEarningsInfoCell;
        const double side = scaledToWidth(s.side);
        // Without a placer no view is moved, but y advances through the same steps, so a measured
        // height equals a laid out one.
        const auto put = [place](kit::View* view, double x, double y, double w, double h) {
            if (place) (*place)(view, x, y, w, h);
        };
        const QSizeF badge(stateView->intrinsicContentSize().width(), scaledToWidth(s.badgeHeight));
        // The name gives way to the badge. For a width of 343, a side of 16 and a badge 30 wide it
        // may take 343 - 16 - 4 - 30 = 293: a name of 200 keeps its width, one of 400 wraps within
        // 293.
        const double productWidth = std::min(productName->sizeThatFits({1e6, 1e6}).width(),
                                             std::max(0.0, width - side - scaledToWidth(s.badgeGap) - badge.width()));
        const double productHeight = productName->sizeThatFits({productWidth, 1e6}).height();
        double y = scaledToWidth(s.productTop);
        put(productName, side, y, productWidth, productHeight);
        // The badge follows the name's actual width and is centred on its full height, even over
        // several lines.
        put(stateView, side + productWidth + scaledToWidth(s.badgeGap), y + (productHeight - badge.height()) / 2, badge.width(), badge.height());
        y += productHeight + scaledToWidth(s.firstRowTop);
        const double pixel = hairlineWidth();
        // Draws a line at the current y and moves y past it with a gap on both sides. It shares y
        // with the code around it, so the order of calls is the order on screen.
        const auto line = [&](int index) {
            y += scaledToWidth(s.rowGap);
            put(lines.at(index), side, y, std::max(0.0, width - 2 * side), pixel);
            y += pixel + scaledToWidth(s.rowGap);
        };
        // A row's label wraps in what its value leaves; the value keeps its one line at the end.
        const auto row = [&](int index, double trailing) {
            kit::Label* label = rowLabels.at(index);
            kit::Label* value = rowValues.at(index);
            // The value is measured first and the label gets the rest. For a width of 343 with 16
            // on both sides, a value of 80 leaves the label 343 - 16 - 10 - 80 - 16 = 221; a value
            // of 400 is cut to 301 and leaves it nothing.
            const double valueWidth = std::min(value->intrinsicContentSize().width(), std::max(0.0, width - side - scaledToWidth(s.valueGap) - trailing));
            const double labelWidth = std::max(0.0, width - side - scaledToWidth(s.valueGap) - valueWidth - trailing);
            const double labelHeight = label->sizeThatFits({labelWidth, 1e6}).height();
            const double valueHeight = value->intrinsicContentSize().height();
            put(label, side, y, labelWidth, labelHeight);
            // The value is centred on its label: beside a label wrapped to 30, a value 15 high
            // starts 7.5 lower.
            put(value, width - trailing - valueWidth, y + (labelHeight - valueHeight) / 2, valueWidth, valueHeight);
            // y is not moved here; the caller adds the label's height, which sets the height of
            // the row.
            return std::pair{labelHeight, valueHeight};
        };
        for (int i = 0; i < 3; ++i) {
            y += row(i, side).first;
            line(i);
        }
        // The commission: its caption, the info button 2 after it, the colon 2 after that, the value at the end.
        const double info = scaledToWidth(s.infoSide), gap = scaledToWidth(s.infoGap);
        const QSizeF colon = amountColonLabel->intrinsicContentSize();
        const QSizeF value = amountValueLabel->intrinsicContentSize();
        // Here the caption gives way and the value keeps its full width. For a width of 343, sides
        // of 16, a colon of 4 and a value of 60 the caption may take 343 - 16 - 2 - 12 - 2 - 4 -
        // 10 - 60 - 16 = 221 before it wraps.
        const double amountWidth = std::min(amountLabel->sizeThatFits({1e6, 1e6}).width(),
                                            std::max(0.0, width - side - gap - info - gap - colon.width() - scaledToWidth(s.valueGap) - value.width() - side));
        const double amountHeight = amountLabel->sizeThatFits({amountWidth, 1e6}).height();
        // The button, colon and value all centre on this height, so they stay level with the
        // middle of a wrapped caption.
        const double middle = y + amountHeight / 2;
        put(amountLabel, side, y, amountWidth, amountHeight);
        put(infoButton, side + amountWidth + gap, middle - info / 2, info, info);
        put(amountColonLabel, side + amountWidth + gap + info + gap, middle - colon.height() / 2, colon.width(), colon.height());
        put(amountValueLabel, width - side - value.width(), middle - value.height() / 2, value.width(), value.height());
        y += amountHeight;
        line(3);
        // Row 3 is the close time, since the commission just drawn has no index among the rows.
        y += row(3, side).first;
        line(4);
        // The order ID ends 32 from the trailing side; its copy button stands 4 after it.
        const double trailing = scaledToWidth(s.orderIdTrailing);
        const auto [labelHeight, valueHeight] = row(4, trailing);
        const double copy = scaledToWidth(s.copySide);
        const double valueRight = width - trailing;
        // y is still the top of the order ID's row, as row() does not advance it. Of the 32 kept
        // free, the gap and the button use 4 + 12, which leaves 16 to the card's side.
        put(copyButton, valueRight + scaledToWidth(s.copyGap), y + labelHeight / 2 - copy / 2, copy, copy);
        (void)valueHeight;
        y += labelHeight + scaledToWidth(s.bottom);
        return y;
    }
    QRectF panelFrame(double width) const {
        const double top = panelTop(width);
        // A folded panel has height 0 instead of being hidden. Measuring without a placer leaves
        // the rows where they are, so the result can serve as an animation's target.
        return {0, top, width, isSelect ? layoutPanel(width, nullptr) : 0};
    }
};

BVEarningsDetailInfoCell::BVEarningsDetailInfoCell(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kEarningsInfoCornerRadius);
    // The top corners stay square; clipping keeps the content inside the rounded bottom ones.
    setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
    setClipsToBounds(true);
    d->titleLabel = makeInfoLabel(0.6, 0);
    d->titleLabel->setText(sys::localized(QStringLiteral("好友交易明细")) + QStringLiteral(": "));
    d->arrowImageView = new kit::ImageView(kit::Image::named(QStringLiteral("fq_arrow_down")));
    d->contentBgView = new kit::View;
    d->contentBgView->setBackgroundColor(kit::colors::clear());
    // The rows keep their frames when the panel folds, so clipping is what makes them disappear at
    // height 0.
    d->contentBgView->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{d->titleLabel, d->arrowImageView, d->contentBgView}) addSubview(v);

    kit::View* panel = d->contentBgView;
    d->productName = makeInfoLabel(1, 0);
    d->stateView = new BVPositionTypeStateView;
    panel->addSubview(d->productName);
    panel->addSubview(d->stateView);
    // The order of the addRow() calls fixes the indices that configure(), layoutPanel() and
    // copyAction() rely on; a row inserted between them shifts all that follow.
    const auto addRow = [this, panel](const char* key) {
        kit::Label* label = makeInfoLabel(0.8, 0);
        label->setText(sys::localized(QString::fromUtf8(key)) + QStringLiteral(": "));
        kit::Label* value = makeInfoLabel(1, 1);
        panel->addSubview(label);
        panel->addSubview(value);
        d->rowLabels.append(label);
        d->rowValues.append(value);
    };
    const auto addLine = [this, panel] {
        auto* line = new DashedLineView;
        panel->addSubview(line);
        d->lines.append(line);
    };
    addRow("交易数量");
    addLine();
    addRow("合约大小");
    addLine();
    addRow("价差金额");
    addLine();
    // Built by hand and not through addRow(), so the close time added next gets index 3.
    d->amountLabel = makeInfoLabel(0.8, 0);
    d->amountLabel->setText(sys::localized(QStringLiteral("佣金金额")));
    d->infoButton = new kit::Button;
    d->infoButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")).withTintColor(GlobalPicker::commissionInfoTint()));
    d->amountColonLabel = makeInfoLabel(0.6, 1);
    d->amountColonLabel->setText(QStringLiteral(":"));
    d->amountValueLabel = new kit::Label;
    d->amountValueLabel->setTextColor(GlobalPicker::highlightOrange());
    for (kit::View* v : std::initializer_list<kit::View*>{d->amountLabel, d->infoButton, d->amountColonLabel, d->amountValueLabel}) panel->addSubview(v);
    addLine();
    addRow("平仓时间");
    addLine();
    addRow("订单ID");
    d->copyButton = new kit::Button;
    d->copyButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
    // A template image takes its colour from the tint, which has to be set again whenever the
    // theme changes.
    kit::Theme::bind(d->copyButton, QStringLiteral("tint"), [copy = d->copyButton](int theme) { copy->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
    d->copyButton->setAlpha(Opacity::fadedIcon);
    panel->addSubview(d->copyButton);
    d->setFonts();

    QPointer<BVEarningsDetailInfoCell> weak(this);
    d->infoButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->infoButtonAction();
    }).disposed(objectDisposeBag(this));
    d->copyButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->copyAction();
    }).disposed(objectDisposeBag(this));
}

BVEarningsDetailInfoCell::~BVEarningsDetailInfoCell() = default;

void BVEarningsDetailInfoCell::configure(const BVEarningsDetailModel& model, bool isSelect) {
    d->model = model;
    d->arrowImageView->setImage(kit::Image::named(isSelect ? QStringLiteral("fq_arrow_up") : QStringLiteral("fq_arrow_down")));
    d->productName->setText(model.futureName);
    d->stateView->setOrderType(model.orderType);
    d->rowValues.at(0)->setText(localizedDecimalText(model.nums));
    d->rowValues.at(1)->setText(localizedDecimalText(model.snums));
    // The spread is formatted with the trade's own number of price digits, while the commission
    // below uses two.
    d->rowValues.at(2)->setText(formattedDecimal(model.spreadPrice, model.priceDigits));
    d->amountValueLabel->setText(QStringLiteral("$") + formattedDecimal(model.price, 2));
    d->rowValues.at(3)->setText(timestampDateTimeText(model.closedTime));
    d->rowValues.at(4)->setText(model.ordersn);
    // Compared before the new state is stored, or a change could not be seen.
    const bool changed = d->isSelect != isSelect;
    d->isSelect = isSelect;
    const double width = bounds().width();
    // Without a width, as before the first layout, there is nothing to animate from;
    // layoutSubviews() then sets the frame. New data with the same fold state is not animated
    // either.
    if (changed && width > 0) {
        // The panel opens or closes over a quarter of a second; the rows are in place beforehand.
        d->setFonts();
        const kit::LeadingPlacer place{width, isRightToLeft()};
        d->layoutPanel(width, &place);
        // Read after isSelect was stored, so it is the new state's frame: full height when
        // opening, 0 when closing.
        const QRectF target = d->panelFrame(width);
        kit::View* panel = d->contentBgView;
        kit::animate(kEarningsInfoFoldSeconds, [panel, target] { panel->setFrame(target); });
    }
    // Needed even without a fold, because new texts can wrap differently and move the rows.
    setNeedsLayout();
}

const std::optional<BVEarningsDetailModel>& BVEarningsDetailInfoCell::model() const { return d->model; }
bool BVEarningsDetailInfoCell::isSelect() const { return d->isSelect; }

// Depends on the texts and fold state stored by configure(), so that has to run first for the same
// data.
double BVEarningsDetailInfoCell::fittingHeight(double width) const {
    d->setFonts();
    const QRectF panel = d->panelFrame(width);
    // Rounded up so that no fraction of the last row is cut off: 234.2 becomes 235. Folded, the
    // height ends where the panel would begin.
    return std::ceil(panel.bottom());
}

void BVEarningsDetailInfoCell::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto& s = kEarningsInfoCell;
    const double width = bounds().width();
    d->setFonts();
    const kit::LeadingPlacer place{width, isRightToLeft()};
    const double titleHeight = d->titleHeight(width);
    const double side = scaledToWidth(s.side);
    place(d->titleLabel, side, scaledToWidth(s.titleTop), std::max(0.0, width - scaledToWidth(s.side + s.titleTrailing)), titleHeight);
    const double arrow = scaledToWidth(s.arrowSide);
    // Centred on the title's full height, so it moves down when the title wraps.
    place.trailing(d->arrowImageView, side, scaledToWidth(s.titleTop) + (titleHeight - arrow) / 2, arrow, arrow);
    // The panel starts at 0 and is as wide as the card, so the same width serves for mirroring
    // inside it.
    const kit::LeadingPlacer inPanel{width, isRightToLeft()};
    d->layoutPanel(width, &inPanel);
    // A panel that is folding keeps its way to the new height (its frame already answers it).
    const QRectF target = d->panelFrame(width);
    if (d->contentBgView->frame() != target) d->contentBgView->setFrame(target);
    // The buttons are small, so their touch areas reach past their frames: with unscaled lengths
    // the info button's is 12 + 2 × 16 = 44 square, the copy button's 44 wide and 12 + 2 × 10 = 32
    // high.
    setHitAreaInsets(d->infoButton, {scaledToWidth(s.infoReach), scaledToWidth(s.infoReach), scaledToWidth(s.infoReach), scaledToWidth(s.infoReach)});
    setHitAreaInsets(d->copyButton, {scaledToWidth(s.copyReachY), scaledToWidth(s.copyReachX), scaledToWidth(s.copyReachY), scaledToWidth(s.copyReachX)});
}

void BVEarningsDetailInfoCell::touchesEnded(const kit::Touch& touch) {
    kit::View::touchesEnded(touch);
    // The fold state changes only in configure(), so whoever sets this callback has to call that
    // with the new state.
    if (tapped) tapped();
}

void BVEarningsDetailInfoCell::copyAction() {
    // Row 4 is the order ID; reading its label copies exactly the text configure() put there.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(d->rowValues.at(4)->text());
    BVProgressHUD::show(0, sys::localized(QStringLiteral("复制成功")));
}

void BVEarningsDetailInfoCell::infoButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    // A card that belongs to no view controller has nothing to present the sheet from.
    if (!owner) return;
    auto* sheet = new BVEarningsExplainViewController;
    // Set before presenting, so the sheet has its data by the time it is shown.
    sheet->model = d->model;
    presentPanModal(owner, sheet);
}

kit::Label* BVEarningsDetailInfoCell::titleLabel() const { return d->titleLabel; }
kit::ImageView* BVEarningsDetailInfoCell::arrowImageView() const { return d->arrowImageView; }
kit::View* BVEarningsDetailInfoCell::contentBgView() const { return d->contentBgView; }
kit::Label* BVEarningsDetailInfoCell::productName() const { return d->productName; }
BVPositionTypeStateView* BVEarningsDetailInfoCell::stateView() const { return d->stateView; }
// The list is a copy, so changing it leaves the card's own list alone, but the labels in it are
// the card's.
QList<kit::Label*> BVEarningsDetailInfoCell::rowLabels() const { return d->rowLabels; }
QList<kit::Label*> BVEarningsDetailInfoCell::rowValueLabels() const { return d->rowValues; }
kit::Label* BVEarningsDetailInfoCell::amountLabel() const { return d->amountLabel; }
kit::Button* BVEarningsDetailInfoCell::infoButton() const { return d->infoButton; }
kit::Label* BVEarningsDetailInfoCell::amountColonLabel() const { return d->amountColonLabel; }
kit::Label* BVEarningsDetailInfoCell::amountValueLabel() const { return d->amountValueLabel; }
kit::Button* BVEarningsDetailInfoCell::copyButton() const { return d->copyButton; }
QList<DashedLineView*> BVEarningsDetailInfoCell::lineViews() const { return d->lines; }

#include "moc_BVEarningsDetailInfoCell.cpp"
