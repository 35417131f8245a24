/*
 * Builds the one-click order bar: a lots editor, a leverage button with its sheet, a line of
 * margins and a range bubble, next to a separate tag and the function that turns one-click orders
 * on or off. State moves through relays: the editor sends its text out on manuaValue, and a
 * leverage picked in the sheet comes out on selectMultis. The bar joins its parts by binding the
 * bubble to the editor's tipViewState. Frames are worked out by hand from fitted text sizes, so a
 * text change that alters a view's width must also ask the superview for a new layout.
 */
#include "trade/bottombar/BVDetailOneClickViews.h"

#include "trade/bottombar/BVOneClickAffirmAlertViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVSheetButton.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVOneClickSetting.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/KeyboardManager.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "trade/order/BVOneClickTrading.h"
#include "base/orderform/BVLevelRowCell.h"
#include "base/orderform/BVLevelSheet.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/orderform/BVTradeTipView.h"
#include "base/orderform/OrderFormStyle.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QScreen>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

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
    kit::View* m_line = nullptr;
    kit::Label* m_sell = nullptr;
    kit::View* m_vLine = nullptr;
    kit::Label* m_buy = nullptr;
};

// The sheet behind the leverage button. It keeps one pair of margin bases and divides them by each
// row's leverage when the row is filled, so new bases change the figures without a new list of
// leverages.
class BVDetailOneClickLevelSelectView : public BVLevelSheetOf<BVDetailOneClickLevelSelectCell> {
    Q_OBJECT
public:
    BVDetailOneClickLevelSelectView();
    ~BVDetailOneClickLevelSelectView() override;

    // The first value of the pair is the buy base and the second the sell base. Set it before the
    // sheet is presented, because viewDidLoad looks at it once.
    std::optional<rx::BehaviorRelay<std::pair<double, double>>> cashDeposit;

protected:
    void viewDidLoad() override;
    void fillRow(BVDetailOneClickLevelSelectCell* cell, const QString& leverage) const override;

private:
    // Amounts before leverage, in the order of cashDeposit: buy, then sell.
    std::pair<double, double> m_bases{0, 0};
};

namespace {

using OrderFormStyle::s;

double oneClickPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return 1.0 / (screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0);
}

kit::Label* oneClickLabel(kit::View* parent, const QString& text, double size, kit::FontWeight weight = kit::FontWeight::Regular) {
    auto* label = new kit::Label;
    label->setText(text);
    label->setFont(appFont(s(size), weight));
    parent->addSubview(label);
    return label;
}

// The huge box keeps the text from being wrapped or cut while it is measured.
QSizeF oneClickFitted(const kit::Label* label) { return label->sizeThatFits(QSizeF(1e6, 1e6)); }

// Frames placed from the leading edge of a box `boxWidth` wide, in `view`'s direction.
kit::LeadingPlacer oneClickPlacer(const kit::View* view, double boxWidth) { return {boxWidth, view->isRightToLeft()}; }

} // namespace

// MARK: - Tag

BVDetailOneClickTagView::BVDetailOneClickTagView(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(3);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundTile());
    m_label = new kit::Label;
    m_label->setFont(appFont(s(7)));
    kit::themeTextColor(m_label, GlobalPicker::themeTextPrimary());
    addSubview(m_label);
    applyVisibility(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    QPointer<BVDetailOneClickTagView> self(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::switchOneClickOpen,
        [self](const sys::Notification& n) {
            const QVariant value = n.userInfo.value(QStringLiteral("value"));
            // A notification whose value is missing or not a bool is ignored; without the type
            // check it would read as false and hide the tag.
            if (self && value.typeId() == QMetaType::Bool) self->applyVisibility(value.toBool());
        },
        bag);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::loginSuccess,
        [self](const sys::Notification&) {
            if (self) self->applyVisibility(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
        },
        bag);
}

// The login state is read at the time of the call, so a login needs a fresh call even when the
// flag itself has not changed.
void BVDetailOneClickTagView::applyVisibility(bool quickOrder) { setHidden(!(quickOrder && isLoggedIn())); }

void BVDetailOneClickTagView::updateTag(bool marketClosed) {
    m_label->setText(sys::localized(marketClosed ? QStringLiteral("挂单交易") : QStringLiteral("一键")));
    // The superview owns this tag's frame, and the two wordings differ in width.
    if (superview()) superview()->setNeedsLayout();
}

QSizeF BVDetailOneClickTagView::sizeThatFits(QSizeF) const {
    const QSizeF text = oneClickFitted(m_label);
    // These are twice the 6 and 3 that layoutSubviews uses as the label's origin; change them
    // together or the text no longer fits its tag.
    return {text.width() + s(12), text.height() + s(6)};
}

void BVDetailOneClickTagView::layoutSubviews() { m_label->setFrame(QRectF(s(6), s(3), bounds().width() - s(12), bounds().height() - s(6))); }

// MARK: - Lots editor

UnitTextField::UnitTextField(QWidget* parent) : kit::TextField(parent) {
    m_unitLabel = new kit::Label;
    m_unitLabel->setFont(appFont(s(14)));
    m_unitLabel->setTextColor(GlobalPicker::unitGrey());
    // The unit lies over the field, so it must let touches through to the text input.
    m_unitLabel->setUserInteractionEnabled(false);
    m_unitLabel->setText(unit);
    addSubview(m_unitLabel);
    // Typing moves the end of the text, and the unit has to follow at once, not at the next
    // layout.
    addAction(kit::ControlEvent::EditingChanged, [this] { layoutUnitLabel(); });
}

// Places the unit from the measured width of the text. `unit` and `alignment` are plain fields
// that announce no change, so a new value shows after the next call of this method or the next
// layout.
void UnitTextField::layoutUnitLabel() {
    m_unitLabel->setText(unit);
    const QSizeF size = oneClickFitted(m_unitLabel);
    const QString shown = text();
    // Rounded up to a whole point so that the unit does not touch the last character.
    const double w = shown.isEmpty() ? 0 : std::ceil(QFontMetricsF(font()).horizontalAdvance(shown));
    const double width = bounds().width();
    double end = w + 12;
    if (alignment == kit::TextAlignment::Right) end = width - 12;
    else if (alignment == kit::TextAlignment::Center) end = (w + width) * 0.5;
    m_unitLabel->setFrame(QRectF(end + 6, (bounds().height() - size.height()) * 0.5, size.width(), size.height()));
}

void UnitTextField::layoutSubviews() {
    kit::TextField::layoutSubviews();
    // A resize moves the end of centred text even when the text stays the same, so the unit is
    // placed on each layout pass too.
    layoutUnitLabel();
}

BVDetailOneClickEditView::BVDetailOneClickEditView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(6);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    // The system's plus and minus symbols, drawn in the theme's text colour.
    const auto makeStep = [this](const QString& symbol) {
        auto* button = new kit::Button;
        button->setImage(kit::Image::named(symbol).withRenderingMode(kit::Image::RenderingMode::Template));
        // The tint is bound to the theme instead of being set once, so the symbols follow a theme
        // change.
        kit::Theme::bind(button, QStringLiteral("tint"), [button](int index) {
            button->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        });
        addSubview(button);
        return button;
    };
    m_minus = makeStep(QStringLiteral("minus"));
    m_plus = makeStep(QStringLiteral("plus"));
    m_field = new UnitTextField;
    // Both alignments must agree: the first tells the unit where the text ends, the second places
    // the text itself.
    m_field->alignment = kit::TextAlignment::Center;
    m_field->setTextAlignment(kit::TextAlignment::Center);
    m_field->setFont(appFont(s(14), kit::FontWeight::Medium));
    kit::Theme::bind(m_field, QStringLiteral("text"), [field = m_field](int index) { field->setTextColor(GlobalPicker::themeTextPrimary().at(index)); });
    addSubview(m_field);
    m_plus->addAction(kit::ControlEvent::TouchUpInside, [this] { plusButtonAction(); });
    m_minus->addAction(kit::ControlEvent::TouchUpInside, [this] { minusButtonAction(); });
    // The range bubble is up while the lots are being typed; editingDidEnd takes it down again.
    m_field->didBeginEditing = [this] { tipViewState.accept(false); };
    m_field->didEndEditing = [this] { editingDidEnd(); };
    m_field->addAction(kit::ControlEvent::EditingChanged, [this] { publish(filterLotsText(m_field->text())); });

    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVDetailOneClickEditView> self(this);
    // Subscribing to a behaviour relay delivers its current value at once. This first call
    // therefore fills m_characters before the publish below filters with it, and both buttons and
    // the field must already exist at this point.
    bag.insert(minValue.asObservable().subscribe([self](const QString& min) {
        if (self) self->minValueDidChange(min);
    }));
    bag.insert(manuaValue.asObservable().subscribe([self](const QString& value) {
        if (self) self->updateStepButtons(value);
    }));
    publish(filterLotsText(m_field->text()));
}

QString BVDetailOneClickEditView::separator() const { return NumericTextFilter::localeSeparator(); }

// Derives the typing rules from how the minimum is written. With "." as the separator, "0.01" has
// it at index 1, which gives 4 - 1 - 1 = 2 decimals and lets the separator be typed; "1" gives no
// decimals and digits alone.
void BVDetailOneClickEditView::minValueDidChange(const QString& min) {
    const QString sep = separator();
    const qsizetype at = min.indexOf(sep);
    if (at >= 0) {
        m_characters = QStringLiteral("0123456789") + sep;
        m_places = int(min.size() - at - sep.size());
        m_field->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);
    } else {
        m_characters = QStringLiteral("0123456789");
        m_places = 0;
        m_field->setKeyboardType(kit::KeyboardType::NumberPad);
    }
}

QString BVDetailOneClickEditView::filterLotsText(const QString& text) const {
    if (text.isEmpty()) return text;
    // The digits alone make 10 characters, so a longer set means that minValueDidChange has added
    // the separator and decimals are allowed.
    NumericTextFilter filter = NumericTextFilter::forLocale(m_places, m_characters.size() > 10, 6);
    filter.separator = separator();
    QString kept;
    // Characters outside the set are dropped first, so a pasted "1a2" reaches the number filter as
    // "12".
    for (const QChar c : text)
        if (m_characters.contains(c)) kept += c;
    if (kept.isEmpty()) return kept;
    return filter.filter(kept);
}

// The common way out for typed and corrected text: the relay, the field and the unit's position
// are brought into step here. The field is rewritten just when the filter changed something, which
// leaves accepted typing untouched.
void BVDetailOneClickEditView::publish(const QString& text) {
    manuaValue.accept(text);
    if (m_field->text() != text) m_field->setText(text);
    m_field->layoutUnitLabel();
}

// Turns whatever was left in the field into a value within the range. Empty or unreadable text
// becomes the minimum, and text within the limits stays as typed apart from a trailing separator.
// With limits of 0.01 and 50, "0" becomes "0.01" and "80" becomes "50".
void BVDetailOneClickEditView::editingDidEnd() {
    // Done before any of the early returns, so the bubble goes away on every path.
    tipViewState.accept(true);
    QString text = m_field->text();
    if (text.isEmpty()) return publish(filterLotsText(minValue.value()));
    // A number broken off after its separator, such as "5.", is kept as "5".
    if (text.endsWith(separator())) text.chop(separator().size());
    const std::optional<double> value = parsedDouble(text);
    if (!value) return publish(filterLotsText(minValue.value()));
    const double low = parsedDouble(minValue.value()).value_or(1);
    const double high = parsedDouble(maxValue.value()).value_or(1);
    if (*value < low) text = minValue.value();
    else if (*value > high) text = maxValue.value();
    publish(filterLotsText(text));
}

// Starts the editor on a new range and puts the lots back to the minimum, dropping what was
// entered before. A limit that cannot be read as a number counts as 0.
void BVDetailOneClickEditView::setRange(const QString& min, const QString& max) {
    // Step and maximum must be set before the relays fire: manuaValue runs updateStepButtons,
    // which compares against both. Grouping separators are removed because these texts are parsed
    // as plain numbers.
    m_step = parsedDouble(removingGroupingSeparators(min, QLocale())).value_or(0);
    m_max = parsedDouble(removingGroupingSeparators(max, QLocale())).value_or(0);
    // This runs minValueDidChange, which sets the allowed characters and the keyboard for the new
    // minimum.
    minValue.accept(min);
    maxValue.accept(max);
    const qsizetype at = min.indexOf(separator());
    m_places = at < 0 ? 0 : int(min.size() - at - separator().size());
    m_field->setText(min);
    manuaValue.accept(min);
    m_field->layoutUnitLabel();
}

// Adds one step and stops at the maximum: with a step of 0.01 and a maximum of 0.05, "0.04"
// becomes 0.05 and a further tap stays there. Empty or unreadable text counts as 0, so the first
// tap then gives one step.
void BVDetailOneClickEditView::plusButtonAction() {
    const double value = parsedDouble(m_field->text()).value_or(0);
    const QString text = formattedText(std::min(m_max, value + m_step), m_places, false);
    m_field->setText(text);
    manuaValue.accept(text);
    m_field->layoutUnitLabel();
}

void BVDetailOneClickEditView::minusButtonAction() {
    const double value = parsedDouble(m_field->text()).value_or(0);
    // The step is also the lower bound: with 0.01, a value of 0.03 goes to 0.02, while 0.01 stays
    // at 0.01.
    const double next = std::max(m_step, value - m_step);
    // With a positive step the result cannot be 0. With a step of 0 and nothing entered, the field
    // is left empty instead of showing a zero.
    const QString text = next != 0 ? formattedText(next, m_places, false) : QString();
    m_field->setText(text);
    manuaValue.accept(text);
    m_field->layoutUnitLabel();
}

// Runs for each value of manuaValue, so typing, tapping and a new range all refresh the buttons.
void BVDetailOneClickEditView::updateStepButtons(const QString& value) {
    const double v = parsedDouble(value).value_or(0);
    // Both comparisons are strict, so a button goes dead exactly at its limit: with a step of 0.01
    // and a maximum of 50, "0.01" turns minus off and "50" turns plus off.
    const bool minus = v > m_step, plus = v < m_max;
    m_minus->setUserInteractionEnabled(minus);
    m_minus->setAlpha(minus ? 1 : 0.5);
    m_plus->setUserInteractionEnabled(plus);
    m_plus->setAlpha(plus ? 1 : 0.5);
}

void BVDetailOneClickEditView::layoutSubviews() {
    const QRectF b = bounds();
    const double side = s(20);
    const double y = (b.height() - side) / 2;
    const kit::LeadingPlacer place = oneClickPlacer(this, b.width());
    place(m_minus, s(14), y, side, side);
    place.trailing(m_plus, s(14), y, side, side);
    // Each side keeps 60 free: 14 of inset, 20 of button and a gap of 26. The field is symmetric,
    // so it needs no placer for right-to-left, and its width stops at 0 in a very narrow editor.
    m_field->setFrame(QRectF(s(60), 0, std::max(0.0, b.width() - s(120)), b.height()));
}

// MARK: - Leverage

BVDetailOneClickLevelButton::BVDetailOneClickLevelButton(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(6);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    // The text stands in until updateSelection sets the real leverage.
    m_value = oneClickLabel(this, QStringLiteral("100X"), 13, kit::FontWeight::Medium);
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary());
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_icon, QStringLiteral("tint"), [icon = m_icon](int index) { icon->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    addSubview(m_icon);
    OrderFormStyle::onTap(this, [this] { openSheet(); });
}

// Shows a leverage and remembers its row for the sheet. It sends nothing on selectMultis, so
// calling it in answer to a pick starts no loop. `multis` has to be filled first: a leverage that
// is not in the list gives an index of -1.
void BVDetailOneClickLevelButton::updateSelection(const QString& multi) {
    m_value->setText(multi + QLatin1Char('X'));
    const qsizetype at = multis.indexOf(multi);
    selectIndex = int(at);
    // The button's width follows its text, and the bar gives the editor whatever width the button
    // leaves.
    if (superview()) superview()->setNeedsLayout();
}

void BVDetailOneClickLevelButton::openSheet() {
    kit::KeyboardManager::resignFirstResponder();
    kit::ViewController* screen = owningViewController(this);
    // A button that is not on a screen has nowhere to present from, so the tap ends before a sheet
    // is created.
    if (!screen) return;
    auto* sheet = new BVDetailOneClickLevelSelectView;
    // The sheet gets its data before it is presented, since its viewDidLoad already uses the
    // margin relay.
    sheet->multis = multis;
    sheet->selectIndex = selectIndex;
    sheet->cashDeposit = cashDeposit;
    QPointer<BVDetailOneClickLevelButton> self(this);
    // The pick just goes out on selectMultis; the label changes when updateSelection is called.
    // The guarded pointer covers a button that is destroyed while the sheet is still open.
    sheet->callBack = [self](const QString& pick) {
        if (self) self->selectMultis.accept(pick);
    };
    presentPanModal(screen, sheet);
}

QSizeF BVDetailOneClickLevelButton::sizeThatFits(QSizeF) const {
    // Leading inset 8, the text, gap 3, icon 8 and trailing inset 8, so a 30 wide text needs 57 at
    // scale 1. layoutSubviews places the parts with the same numbers.
    return {s(8) + oneClickFitted(m_value).width() + s(3) + s(8) + s(8), s(30)};
}

void BVDetailOneClickLevelButton::layoutSubviews() {
    const QRectF b = bounds();
    const QSizeF text = oneClickFitted(m_value);
    const kit::LeadingPlacer place = oneClickPlacer(this, b.width());
    place(m_value, s(8), (b.height() - text.height()) / 2, text.width(), text.height());
    place(m_icon, s(8) + text.width() + s(3), (b.height() - s(8)) / 2, s(8), s(8));
}

BVDetailOneClickLevelSelectCell::BVDetailOneClickLevelSelectCell(const QString& reuseIdentifier, QWidget* parent)
    : BVLevelRowCell(reuseIdentifier, parent) {
    kit::View* content = contentView();
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themeHairline());
    content->addSubview(m_line);
    const auto& colours = BVTradeColorManager::shared();
    // The figures here and below are placeholders that fillRow replaces.
    m_sell = oneClickLabel(content, QStringLiteral("0.36"), 10);
    m_sell->setTextColor(colours.selfDownColor());
    m_vLine = new kit::View;
    kit::themeBackgroundColor(m_vLine, GlobalPicker::themeOneClickDivider());
    content->addSubview(m_vLine);
    m_buy = oneClickLabel(content, QStringLiteral("0.22"), 10);
    m_buy->setTextColor(colours.selfUpColor());
}

void BVDetailOneClickLevelSelectCell::layoutSubviews() {
    // The call goes straight to TableViewCell and passes over BVLevelRowCell, so this method has
    // to place the inherited state image and labels as well as its own.
    kit::TableViewCell::layoutSubviews();
    kit::View* view = contentView();
    {
        const QRectF b = view->bounds();
        const double w = b.width();
        const kit::LeadingPlacer placer = oneClickPlacer(view, w);
        const auto place = [&](kit::View* v, double leading, double y, QSizeF size) { placer(v, {{leading, y}, size}); };
        // Measured from the leading edge: the full width less the trailing inset and the image's
        // own width. Going through the placer lets it switch sides in right-to-left.
        place(stateImageView(), w - s(16) - s(16), (b.height() - s(16)) / 2, QSizeF(s(16), s(16)));
        place(numberLabel(), s(16), s(10), oneClickFitted(numberLabel()));
        const QSizeF value = oneClickFitted(valueLabel());
        const double valueY = b.height() - s(10) - value.height();
        place(valueLabel(), s(16), valueY, value);
        place(m_line, s(16), b.height() - oneClickPixel(), QSizeF(w - s(32), oneClickPixel()));
        const QSizeF sell = oneClickFitted(m_sell), buy = oneClickFitted(m_buy);
        // Both margins and their divider are centred on the value label, so they line up with it
        // even when the heights differ.
        const double centre = valueY + value.height() / 2;
        const double sellAt = s(16) + value.width() + s(6);
        place(m_sell, sellAt, centre - sell.height() / 2, sell);
        // The divider is 3 shorter than the text; the lower bound of 0 keeps its height from going
        // negative.
        place(m_vLine, sellAt + sell.width() + s(5), centre - (sell.height() - 3) / 2, QSizeF(oneClickPixel(), std::max(0.0, sell.height() - 3)));
        place(m_buy, sellAt + sell.width() + s(5) + oneClickPixel() + s(5), centre - buy.height() / 2, buy);
    }
}

BVDetailOneClickLevelSelectView::BVDetailOneClickLevelSelectView() = default;
BVDetailOneClickLevelSelectView::~BVDetailOneClickLevelSelectView() = default;

void BVDetailOneClickLevelSelectView::fillRow(BVDetailOneClickLevelSelectCell* cell, const QString& level) const {
    cell->valueLabel()->setText(sys::localized(QStringLiteral("需付保证金")) + QStringLiteral(": USD"));
    // A leverage that cannot be read divides by 1, so the row then shows the undivided base.
    const double divisor = parsedDouble(level).value_or(1);
    const auto amount = [divisor](double base) { return formattedText(base / divisor, 2, true); };
    // The pair holds buy first, so the sell label takes the second value. Bases of 1000 and 1200
    // at a leverage of 100 give 10 for buy and 12 for sell.
    cell->sellCashLabel()->setText(amount(m_bases.second));
    cell->buyCashLabel()->setText(amount(m_bases.first));
}

void BVDetailOneClickLevelSelectView::viewDidLoad() {
    BVLevelSheet::viewDidLoad();
    // Without a relay both bases stay at 0 and the rows show zero margins.
    if (cashDeposit) reloadOn<std::pair<double, double>>(*cashDeposit, [this](const std::pair<double, double>& bases) { m_bases = bases; });
}

// MARK: - Margin line and bar

BVDetailOneClickCashView::BVDetailOneClickCashView(QWidget* parent) : kit::View(parent) {
    m_title = oneClickLabel(this, sys::localized(QStringLiteral("需付保证金")), 10);
    kit::themeTextColor(m_title, GlobalPicker::themeTextCaption());
    // Until the first margins the line shows no figure.
    m_buy = oneClickLabel(this, QStringLiteral("--"), 10);
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themeOneClickDivider());
    addSubview(m_line);
    m_sell = oneClickLabel(this, QStringLiteral("--"), 10);
    const auto colour = [this] {
        const auto& colours = BVTradeColorManager::shared();
        m_buy->setTextColor(colours.selfUpColor());
        m_sell->setTextColor(colours.selfDownColor());
    };
    colour();
    QPointer<BVDetailOneClickCashView> self(this);
    // The figures take their colours from the shared manager when they are built, so a switch of
    // trade colours has to set them again here.
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::switchTradeColor,
        [self](const sys::Notification&) {
            if (!self) return;
            const auto& colours = BVTradeColorManager::shared();
            self->m_buy->setTextColor(colours.selfUpColor());
            self->m_sell->setTextColor(colours.selfDownColor());
        },
        objectDisposeBag(this));
}

// Works back from the trailing edge, so longer figures grow towards the title and the buy margin
// keeps its edge. At width 300 and scale 1, with both figures 30 wide and a hairline of 0.5, buy
// starts at 254, the divider at 248.5 and sell at 213.5.
void BVDetailOneClickCashView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = b.width();
    const kit::LeadingPlacer placer = oneClickPlacer(this, w);
    const auto place = [&](kit::View* v, double leading, QSizeF size) { placer(v, {{leading, (b.height() - size.height()) / 2}, size}); };
    place(m_title, s(16), oneClickFitted(m_title));
    const QSizeF buy = oneClickFitted(m_buy), sell = oneClickFitted(m_sell);
    const double buyAt = w - s(16) - buy.width();
    place(m_buy, buyAt, buy);
    const double lineAt = buyAt - s(5) - oneClickPixel();
    place(m_line, lineAt, QSizeF(oneClickPixel(), std::max(0.0, buy.height() - 3)));
    place(m_sell, lineAt - s(5) - sell.width(), sell);
}

BVDetailOneClickOpenView::BVDetailOneClickOpenView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    setClipsToBounds(true);
    m_change = new kit::Button;
    m_change->setBackgroundImage(kit::Image::named(QStringLiteral("open_change")));
    m_change->setHitAreaInsets({-10, -8, -10, -8});
    addSubview(m_change);
    m_level = new BVDetailOneClickLevelButton;
    addSubview(m_level);
    m_edit = new BVDetailOneClickEditView;
    addSubview(m_edit);
    m_cash = new BVDetailOneClickCashView;
    addSubview(m_cash);
    m_tip = new BVTradeTipView;
    m_tip->layoutTriangle();
    addSubview(m_tip);
    QPointer<kit::View> tip(m_tip);
    // The subscription delivers the current state at once, and as that starts as true, the bubble
    // is hidden from the beginning.
    objectDisposeBag(this).insert(m_edit->tipViewState.asObservable().subscribe([tip](bool hidden) {
        if (tip) tip->setHidden(hidden);
    }));
}

// Places the row from the trailing edge: the change button has a fixed size, the leverage button
// its fitted width, and the editor gets the rest. At width 375 and scale 1, with a 57 wide
// leverage button, that button starts at 375 - 16 - 26 - 12 - 57 = 264 and the editor is 264 - 12
// - 16 = 236 wide.
void BVDetailOneClickOpenView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = b.width();
    const double change = s(26);
    const kit::LeadingPlacer place = oneClickPlacer(this, w);
    place.trailing(m_change, s(16), s(12), change, change);
    const double levelWidth = m_level->sizeThatFits({}).width();
    const double levelLeading = w - s(16) - change - s(12) - levelWidth;
    // Half of its height of 30 above the change button's centre: 12 + 13 - 15 = 10, the same top
    // as the editor's.
    place(m_level, levelLeading, s(12) + change / 2 - s(15), levelWidth, s(30));
    const double editWidth = std::max(0.0, levelLeading - s(12) - s(16));
    place(m_edit, s(16), s(10), editWidth, s(30));
    // Spans the whole width because the margin line applies its own side insets.
    m_cash->setFrame(QRectF(0, b.height() - s(20), w, s(20)));
    const QSizeF tip = m_tip->sizeThatFits(QSizeF(w, 1e6));
    // Read after the editor has been placed, since the bubble is centred on this frame; taken
    // earlier, it would be the frame of the previous layout.
    const QRectF edit = m_edit->frame();
    m_tip->setFrame(QRectF(edit.center().x() - tip.width() / 2, edit.top() - s(2) - tip.height(), tip.width(), tip.height()));
}

namespace BVOneClickTrading {

namespace {
void storeOneClick(bool on) { BVOneClickSetting::store(on); }
} // namespace

// Turning off is stored at once and reported before the function returns. Turning on first needs
// the confirmation sheet, and the setting stays unchanged until its completion runs. `didChange`
// may be empty.
void requestChange(kit::ViewController* from, bool on, std::function<void(bool on)> didChange) {
    if (!on) {
        storeOneClick(false);
        if (didChange) didChange(false);
        return;
    }
    // Without a screen to present from, a request to turn on ends here: nothing is stored and
    // didChange is not called.
    if (!from) return;
    auto* sheet = new BVOneClickAffirmAlertViewController;
    // The callback is captured by value because the sheet finishes after this function has
    // returned. The setting is stored first, so didChange already finds the new state.
    sheet->completion = [didChange] {
        storeOneClick(true);
        if (didChange) didChange(true);
    };
    presentPanModal(from, sheet);
}

} // namespace BVOneClickTrading

#include "moc_BVDetailOneClickViews.cpp"
#include "BVDetailOneClickViews.moc"
