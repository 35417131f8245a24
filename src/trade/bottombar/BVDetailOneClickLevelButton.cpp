/*
 * Shows the chosen leverage on a button and offers the others in a sheet, with the margins each
 * would need. A tap runs openSheet, which hands the list, the selected index and the margin
 * amounts to a new sheet; the pick comes back through callBack and goes out on selectMultis. The
 * button does not change its own text at that point: that takes a call to updateSelection. In the
 * sheet, viewDidLoad connects the amounts, fillRow divides them by each row's leverage, and the
 * cell places the results.
 */
#include "trade/bottombar/BVDetailOneClickLevelButton.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/bottombar/BVDetailOneClickParts.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/orderform/BVLevelRowCell.h"
#include "base/orderform/BVLevelSheet.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/KeyboardManager.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>

// A leverage row of the one-click sheet: under the leverage, the margin line with the sell and
// buy margins, laid out by hand.
class BVDetailOneClickLevelSelectCell : public BVLevelRowCell {
    Q_OBJECT
public:
    explicit BVDetailOneClickLevelSelectCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* sellCashLabel() const { return m_sell; }
    kit::Label* buyCashLabel() const { return m_buy; }
    void layoutSubviews() override;

private:
    // The hairline along the row's bottom edge.
    kit::View* m_line = nullptr;
    kit::Label* m_sell = nullptr;
    // The short upright divider between the sell and the buy margin.
    kit::View* m_vLine = nullptr;
    kit::Label* m_buy = nullptr;
};

// The sheet of leverages, with BVDetailOneClickLevelSelectCell as its row type. It and the cell
// declare Q_OBJECT in a source file, so the .moc include at the end has to stay.
class BVDetailOneClickLevelSelectView : public BVLevelSheetOf<BVDetailOneClickLevelSelectCell> {
    Q_OBJECT
public:
    BVDetailOneClickLevelSelectView();
    ~BVDetailOneClickLevelSelectView() override;

    // Empty until the opener sets it. viewDidLoad looks at it once, so it has to be set before the
    // view loads.
    std::optional<rx::BehaviorRelay<std::pair<double, double>>> cashDeposit;

protected:
    void viewDidLoad() override;
    void fillRow(BVDetailOneClickLevelSelectCell* cell, const QString& leverage) const override;

private:
    // The amounts before division by the leverage: first is for buy, second for sell.
    std::pair<double, double> m_bases{0, 0};
};

namespace {

// Design lengths of the leverage button, scaled to the screen width where used.
struct OneClickLevelStyle {
    double valueFontSize = 13;
    double padding = 8;              // before the value and after the icon
    double iconGap = 3;              // between the value and the icon
    double iconSide = 8;
    double height = 30;
};
constexpr OneClickLevelStyle kOneClickLevel{};

// Design lengths of a row of the leverage sheet, scaled to the screen width where used.
struct LevelRowStyle {
    double inset = 16;               // the texts, the check mark and the line from the row's sides
    double checkSide = 16;
    double textInsetY = 10;          // the leverage from the top, the margin line from the bottom
    double marginFontSize = 10;
    double sellGap = 6;              // between the margin line's title and the sell margin
    double dividerGap = 5;           // on either side of the divider between the margins
};
constexpr LevelRowStyle kLevelRow{};

// Unscaled: the button's corner radius; how much shorter than the margins their divider is.
constexpr double kLevelCornerRadius = 6;
constexpr double kDividerTrim = 3;

} // namespace

BVDetailOneClickLevelButton::BVDetailOneClickLevelButton(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kLevelCornerRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    m_value = BVDetailOneClickParts::label(this, QStringLiteral("100X"), kOneClickLevel.valueFontSize, kit::FontWeight::Medium);
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary());
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_icon, QStringLiteral("tint"), [icon = m_icon](int index) { icon->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    addSubview(m_icon);
    OrderFormStyle::onTap(this, [this] { openSheet(); });
}

// Shows the leverage with an X and looks up its row for the sheet. multis has to be filled before
// this call: with "50", "100" and "200" in it, "100" gives index 1, and a leverage that is not in
// the list gives -1.
void BVDetailOneClickLevelButton::updateSelection(const QString& multi) {
    m_value->setText(multi + QLatin1Char('X'));
    const qsizetype at = multis.indexOf(multi);
    selectIndex = int(at);
    // The button's width follows its text, and the bar around it reads that width in its own
    // layout, so the superview has to be laid out again. Before the button is added anywhere there
    // is none.
    if (superview()) superview()->setNeedsLayout();
}

void BVDetailOneClickLevelButton::openSheet() {
    // The keyboard is put away first, which also happens when no screen is found and no sheet
    // opens.
    kit::KeyboardManager::resignFirstResponder();
    kit::ViewController* screen = owningViewController(this);
    if (!screen) return;
    auto* sheet = new BVDetailOneClickLevelSelectView;
    // The sheet gets its data and its callback before it is presented, since it connects the
    // margin amounts when its view loads.
    sheet->multis = multis;
    sheet->selectIndex = selectIndex;
    sheet->cashDeposit = cashDeposit;
    QPointer<BVDetailOneClickLevelButton> self(this);
    // The sheet may outlive the button, so the callback checks the guarded pointer before passing
    // the pick on.
    sheet->callBack = [self](const QString& pick) {
        if (self) self->selectMultis.accept(pick);
    };
    presentPanModal(screen, sheet);
}

// The width depends on the text alone and the offered size is ignored. At a scale of 1 a text 35
// wide gives 8 + 35 + 3 + 8 + 8 = 62, with a height of 30. layoutSubviews uses the same lengths,
// so a change to one has to be made in the other.
QSizeF BVDetailOneClickLevelButton::sizeThatFits(QSizeF) const {
    return {scaledToWidth(kOneClickLevel.padding) + BVDetailOneClickParts::fitted(m_value).width() + scaledToWidth(kOneClickLevel.iconGap) + scaledToWidth(kOneClickLevel.iconSide) + scaledToWidth(kOneClickLevel.padding),
            scaledToWidth(kOneClickLevel.height)};
}

void BVDetailOneClickLevelButton::layoutSubviews() {
    const QRectF b = bounds();
    const QSizeF text = BVDetailOneClickParts::fitted(m_value);
    const kit::LeadingPlacer place = BVDetailOneClickParts::placer(this, b.width());
    place(m_value, scaledToWidth(kOneClickLevel.padding), (b.height() - text.height()) / 2, text.width(), text.height());
    // With the same text 35 wide, the icon starts at 8 + 35 + 3 = 46 and ends at 54, which leaves
    // the closing padding of 8.
    place(m_icon, scaledToWidth(kOneClickLevel.padding) + text.width() + scaledToWidth(kOneClickLevel.iconGap), (b.height() - scaledToWidth(kOneClickLevel.iconSide)) / 2,
          scaledToWidth(kOneClickLevel.iconSide), scaledToWidth(kOneClickLevel.iconSide));
}

BVDetailOneClickLevelSelectCell::BVDetailOneClickLevelSelectCell(const QString& reuseIdentifier, QWidget* parent)
    : BVLevelRowCell(reuseIdentifier, parent) {
    kit::View* content = contentView();
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themeHairline());
    content->addSubview(m_line);
    // The colours are read once, when the cell is built: down for sell and up for buy, as on the
    // margin line under the bar. The sample figures give way to real ones in fillRow.
    const auto& colours = BVTradeColorManager::shared();
    m_sell = BVDetailOneClickParts::label(content, QStringLiteral("0.36"), kLevelRow.marginFontSize);
    m_sell->setTextColor(colours.selfDownColor());
    m_vLine = new kit::View;
    kit::themeBackgroundColor(m_vLine, GlobalPicker::themeOneClickDivider());
    content->addSubview(m_vLine);
    m_buy = BVDetailOneClickParts::label(content, QStringLiteral("0.22"), kLevelRow.marginFontSize);
    m_buy->setTextColor(colours.selfUpColor());
}

void BVDetailOneClickLevelSelectCell::layoutSubviews() {
    // This calls TableViewCell directly and passes over BVLevelRowCell, because the check mark and
    // the two labels inherited from there are placed by hand below.
    kit::TableViewCell::layoutSubviews();
    kit::View* view = contentView();
    {
        const QRectF b = view->bounds();
        const double w = b.width();
        const kit::LeadingPlacer placer = BVDetailOneClickParts::placer(view, w);
        const auto place = [&](kit::View* v, double leading, double y, QSizeF size) { placer(v, {{leading, y}, size}); };
        const double pixel = BVDetailOneClickParts::pixel();
        place(stateImageView(), w - scaledToWidth(kLevelRow.inset) - scaledToWidth(kLevelRow.checkSide), (b.height() - scaledToWidth(kLevelRow.checkSide)) / 2,
              QSizeF(scaledToWidth(kLevelRow.checkSide), scaledToWidth(kLevelRow.checkSide)));
        place(numberLabel(), scaledToWidth(kLevelRow.inset), scaledToWidth(kLevelRow.textInsetY), BVDetailOneClickParts::fitted(numberLabel()));
        const QSizeF value = BVDetailOneClickParts::fitted(valueLabel());
        // The margin line is measured from the row's bottom. With a row 60 high and a title 14
        // high at a scale of 1, the title's top is at 60 - 10 - 14 = 36.
        const double valueY = b.height() - scaledToWidth(kLevelRow.textInsetY) - value.height();
        place(valueLabel(), scaledToWidth(kLevelRow.inset), valueY, value);
        place(m_line, scaledToWidth(kLevelRow.inset), b.height() - pixel, QSizeF(w - scaledToWidth(2 * kLevelRow.inset), pixel));
        const QSizeF sell = BVDetailOneClickParts::fitted(m_sell), buy = BVDetailOneClickParts::fitted(m_buy);
        // The sell margin, divider and buy margin are centred on the title's middle, not aligned
        // by their tops, so differing text heights still line up. In the example above the middle
        // is 36 + 7 = 43, and a sell margin 12 high starts at 37.
        const double centre = valueY + value.height() / 2;
        // From here positions run from left to right, each from the widths before it. At a scale
        // of 1, with a pixel of 0.5, a title 90 wide and a sell margin 28 wide, sell starts at 16
        // + 90 + 6 = 112, the divider at 112 + 28 + 5 = 145 and buy at 145 + 0.5 + 5 = 150.5.
        const double sellAt = scaledToWidth(kLevelRow.inset) + value.width() + scaledToWidth(kLevelRow.sellGap);
        place(m_sell, sellAt, centre - sell.height() / 2, sell);
        place(m_vLine, sellAt + sell.width() + scaledToWidth(kLevelRow.dividerGap), centre - (sell.height() - kDividerTrim) / 2,
              QSizeF(pixel, std::max(0.0, sell.height() - kDividerTrim)));
        place(m_buy, sellAt + sell.width() + scaledToWidth(kLevelRow.dividerGap) + pixel + scaledToWidth(kLevelRow.dividerGap), centre - buy.height() / 2, buy);
    }
}

BVDetailOneClickLevelSelectView::BVDetailOneClickLevelSelectView() = default;
BVDetailOneClickLevelSelectView::~BVDetailOneClickLevelSelectView() = default;

// Divides the stored amounts by the row's leverage and writes them with two decimals. Amounts of
// 22 for buy and 36 for sell at a leverage of "100" give 0.22 and 0.36. The leverage is the plain
// number, without the X that the button adds; text that cannot be parsed divides by 1.
void BVDetailOneClickLevelSelectView::fillRow(BVDetailOneClickLevelSelectCell* cell, const QString& level) const {
    cell->valueLabel()->setText(sys::localized(QStringLiteral("需付保证金")) + QStringLiteral(": USD"));
    const double divisor = parsedDouble(level).value_or(1);
    const auto amount = [divisor](double base) { return formattedText(base / divisor, 2, true); };
    cell->sellCashLabel()->setText(amount(m_bases.second));
    cell->buyCashLabel()->setText(amount(m_bases.first));
}

void BVDetailOneClickLevelSelectView::viewDidLoad() {
    BVLevelSheet::viewDidLoad();
    // The handler keeps the latest pair in m_bases, where fillRow reads it. If no relay was set,
    // m_bases stays at zero and so do the margins in the rows.
    if (cashDeposit) reloadOn<std::pair<double, double>>(*cashDeposit, [this](const std::pair<double, double>& bases) { m_bases = bases; });
}

#include "moc_BVDetailOneClickLevelButton.cpp"
#include "BVDetailOneClickLevelButton.moc"
