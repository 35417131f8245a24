/*
 * Edits a lots figure by typing or by stepping, and keeps the field, the relays and the two
 * buttons in agreement. Typed text passes through filterLotsText and publish on each change, while
 * the range is enforced only when editing ends, so a half-typed figure may lie outside it.
 * setRange, plus and minus write the field and manuaValue themselves. Every change of manuaValue
 * comes back through a subscription to updateStepButtons, which compares it with m_step and m_max,
 * so those two must be current before a value goes out.
 */
#include "trade/bottombar/BVDetailOneClickEditView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/bottombar/BVDetailOneClickParts.h"
#include "trade/bottombar/UnitTextField.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QLocale>
#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the one-click lots editor, scaled to the screen width where used.
struct OneClickEditStyle {
    double fieldFontSize = Design::bodyFont;
    double stepSide = 20;            // the minus and plus buttons
    double stepInset = 14;           // the buttons from the editor's sides
    double fieldInset = 60;          // the field from the editor's sides
};
constexpr OneClickEditStyle kOneClickEdit{};

// Unscaled: the editor's corner radius.
constexpr double kEditCornerRadius = 6;

} // namespace

BVDetailOneClickEditView::BVDetailOneClickEditView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(kEditCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    // The system's plus and minus symbols, drawn in the theme's text colour.
    const auto makeStep = [this](const QString& symbol) {
        auto* button = new kit::Button;
        // Template rendering makes the symbol take the tint colour that the theme binding below
        // sets.
        button->setImage(kit::Image::named(symbol).withRenderingMode(kit::Image::RenderingMode::Template));
        kit::Theme::bind(button, QStringLiteral("tint"), [button](int index) {
            button->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        });
        addSubview(button);
        return button;
    };
    m_minus = makeStep(QStringLiteral("minus"));
    m_plus = makeStep(QStringLiteral("plus"));
    m_field = new UnitTextField;
    m_field->alignment = kit::TextAlignment::Center;
    m_field->setTextAlignment(kit::TextAlignment::Center);
    m_field->setFont(appFont(scaledToWidth(kOneClickEdit.fieldFontSize), kit::FontWeight::Medium));
    kit::Theme::bind(m_field, QStringLiteral("text"), [field = m_field](int index) { field->setTextColor(GlobalPicker::themeTextPrimary().at(index)); });
    kit::themeKeyboardAppearance(m_field);
    addSubview(m_field);
    m_plus->addAction(kit::ControlEvent::TouchUpInside, [this] { plusButtonAction(); });
    m_minus->addAction(kit::ControlEvent::TouchUpInside, [this] { minusButtonAction(); });
    // False shows the range bubble while the user types; editingDidEnd sets it back to true.
    m_field->didBeginEditing = [this] { tipViewState.accept(false); };
    m_field->didEndEditing = [this] { editingDidEnd(); };
    m_field->addAction(kit::ControlEvent::EditingChanged, [this] { publish(filterLotsText(m_field->text())); });

    // A behavior relay hands its current value to a new subscriber at once, so both handlers run
    // during construction and the field and buttons must exist by now. The empty minimum gives
    // whole numbers with no decimals. The empty lots figure counts as 0, which against the initial
    // step and maximum of 0.01 turns minus off and leaves plus on.
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVDetailOneClickEditView> self(this);
    bag.insert(minValue.asObservable().subscribe([self](const QString& min) {
        if (self) self->minValueDidChange(min);
    }));
    bag.insert(manuaValue.asObservable().subscribe([self](const QString& value) {
        if (self) self->updateStepButtons(value);
    }));
    publish(filterLotsText(m_field->text()));
}

QString BVDetailOneClickEditView::separator() const { return NumericTextFilter::localeSeparator(); }

// Derives the allowed characters, the number of decimals and the keyboard from how the minimum is
// written. With "." as separator, "0.01" has it at index 1, so the places are 4 - 1 - 1 = 2; "1"
// has none and allows digits only. Text already in the field is not filtered again here.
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
    // The ten digits alone make a size of 10, so a greater size means that the separator was added
    // and decimals are allowed.
    NumericTextFilter filter = NumericTextFilter::forLocale(m_places, m_characters.size() > 10, 6);
    filter.separator = separator();
    QString kept;
    // Characters outside the allowed set are dropped first, so the number filter sees only digits
    // and, where decimals are allowed, the separator.
    for (const QChar c : text)
        if (m_characters.contains(c)) kept += c;
    if (kept.isEmpty()) return kept;
    return filter.filter(kept);
}

// Sends the text out and brings the field in line with it. The field is written only when its text
// differs, but the unit label is laid out each time, since typing may have changed the text's
// width already.
void BVDetailOneClickEditView::publish(const QString& text) {
    manuaValue.accept(text);
    if (m_field->text() != text) m_field->setText(text);
    m_field->layoutUnitLabel();
}

// Turns whatever was left in the field into a figure within the range. Empty or unreadable text
// becomes the minimum, and a trailing separator is cut, so "1." is read as "1". With a range of
// 0.01 to 50, "0" becomes "0.01" and "80" becomes "50".
void BVDetailOneClickEditView::editingDidEnd() {
    tipViewState.accept(true);
    QString text = m_field->text();
    if (text.isEmpty()) return publish(filterLotsText(minValue.value()));
    if (text.endsWith(separator())) text.chop(separator().size());
    const std::optional<double> value = parsedDouble(text);
    if (!value) return publish(filterLotsText(minValue.value()));
    // A limit that cannot be parsed counts as 1.
    const double low = parsedDouble(minValue.value()).value_or(1);
    const double high = parsedDouble(maxValue.value()).value_or(1);
    if (*value < low) text = minValue.value();
    else if (*value > high) text = maxValue.value();
    publish(filterLotsText(text));
}

// Starts the editor on a new range with the minimum as its figure. The numeric step and maximum
// are set first because manuaValue.accept below makes updateStepButtons read them. Grouping
// separators are removed before parsing, so a maximum such as "1,000" is read as 1000 where the
// comma groups digits; a limit that still cannot be parsed becomes 0.
void BVDetailOneClickEditView::setRange(const QString& min, const QString& max) {
    m_step = parsedDouble(removingGroupingSeparators(min, QLocale())).value_or(0);
    m_max = parsedDouble(removingGroupingSeparators(max, QLocale())).value_or(0);
    minValue.accept(min);
    maxValue.accept(max);
    const qsizetype at = min.indexOf(separator());
    m_places = at < 0 ? 0 : int(min.size() - at - separator().size());
    m_field->setText(min);
    manuaValue.accept(min);
    m_field->layoutUnitLabel();
}

void BVDetailOneClickEditView::plusButtonAction() {
    const double value = parsedDouble(m_field->text()).value_or(0);
    // The sum is capped at the maximum and written with the minimum's decimals: 0.05 with a step
    // of 0.01 gives "0.06". An empty field counts as 0, so the first tap gives the step itself, if
    // the maximum allows it.
    const QString text = formattedText(std::min(m_max, value + m_step), m_places, false);
    m_field->setText(text);
    manuaValue.accept(text);
    m_field->layoutUnitLabel();
}

void BVDetailOneClickEditView::minusButtonAction() {
    const double value = parsedDouble(m_field->text()).value_or(0);
    // The step is also the minimum, so it is the floor: 0.03 goes to 0.02, and 0.01 stays at 0.01.
    // The result is 0 only when the step is 0, and the field is then emptied.
    const double next = std::max(m_step, value - m_step);
    const QString text = next != 0 ? formattedText(next, m_places, false) : QString();
    m_field->setText(text);
    manuaValue.accept(text);
    m_field->layoutUnitLabel();
}

void BVDetailOneClickEditView::updateStepButtons(const QString& value) {
    const double v = parsedDouble(value).value_or(0);
    // The comparisons are strict, so a figure equal to the minimum turns minus off and one equal
    // to the maximum turns plus off.
    const bool minus = v > m_step, plus = v < m_max;
    m_minus->setUserInteractionEnabled(minus);
    m_minus->setAlpha(minus ? 1 : Opacity::disabledControl);
    m_plus->setUserInteractionEnabled(plus);
    m_plus->setAlpha(plus ? 1 : Opacity::disabledControl);
}

void BVDetailOneClickEditView::layoutSubviews() {
    const QRectF b = bounds();
    const double side = scaledToWidth(kOneClickEdit.stepSide);
    const double y = (b.height() - side) / 2;
    const kit::LeadingPlacer place = BVDetailOneClickParts::placer(this, b.width());
    place(m_minus, scaledToWidth(kOneClickEdit.stepInset), y, side, side);
    place.trailing(m_plus, scaledToWidth(kOneClickEdit.stepInset), y, side, side);
    // The field has the same inset on both sides, so it needs no leading or trailing placement. At
    // a scale of 1 a width of 200 leaves 200 - 120 = 80, and a width under 120 gives 0.
    m_field->setFrame(QRectF(scaledToWidth(kOneClickEdit.fieldInset), 0, std::max(0.0, b.width() - scaledToWidth(2 * kOneClickEdit.fieldInset)), b.height()));
}

#include "moc_BVDetailOneClickEditView.cpp"
