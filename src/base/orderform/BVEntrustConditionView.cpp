/*
 * Keeps a price field, a stepper and the entrustPriceInput stream in step, whichever of them the
 * change comes from. Typing is filtered and passed on at once, even when out of range, and is
 * corrected only when editing ends. The warnings listen to the stream and not to the controls, so
 * typed, stepped and programmatic prices are all checked by the same code. Limits are held as text
 * for the corrections and warnings, and as numbers in the stepper.
 */
#include "base/orderform/BVEntrustConditionView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Stepper.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <limits>

namespace {

// Design lengths of the trigger-price block, scaled to the screen width where used.
struct EntrustConditionStyle {
    double inset = 16;        // the title, the field and the stepper from the sides; the title from the top
    double rowTop = 8;        // the field and the stepper under the title
    double fieldGap = 6;      // between the field and the stepper
    double titleFont = Design::bodyFont;
    double fieldFont = 24;
    double warningFont = 9;
};
constexpr EntrustConditionStyle kEntrustCondition{};

// The caller picks the fallback for unreadable text: 0 for a typed price, 1 for a programmatic
// price, a step or a limit.
double entrustNumber(const QString& text, double fallback) { return parsedDouble(text).value_or(fallback); }

// The limit is shown with its own number of decimals, independent of the price digits set on the
// view, or with none if they cannot be determined.
QString limitWarning(const QString& key, const QString& limit) {
    return localizedFormat(key, formattedDecimal(limit, decimalPlaces(limit).value_or(0), true));
}

} // namespace

BVEntrustConditionView::BVEntrustConditionView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    setClipsToBounds(true);
    m_title = OrderFormStyle::addLabel(this, QString(), kEntrustCondition.titleFont);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kEntrustCondition.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kEntrustCondition.inset));
    });
    // The stepper is created before the field because the field's trailing edge is tied to the
    // stepper's leading edge.
    m_stepper = new kit::Stepper;
    OrderFormStyle::followTheme(m_stepper);
    addSubview(m_stepper);
    m_stepper->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kEntrustCondition.inset));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kEntrustCondition.rowTop));
    });
    m_field = OrderFormStyle::addNumberField(this, kEntrustCondition.fieldFont);
    m_field->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kEntrustCondition.inset));
        make.trailing().equalTo(m_stepper->anchors().leading()).offset(-scaledToWidth(kEntrustCondition.fieldGap));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kEntrustCondition.rowTop));
    });
    kit::View* line = OrderFormStyle::addBottomHairline(this);
    // Both tips occupy the same place on the bottom line, which works because a price cannot be
    // below the minimum and above the maximum while the limits are in order.
    for (kit::Label** tip : {&m_minTip, &m_maxTip}) {
        *tip = new kit::Label;
        (*tip)->setFont(appFont(scaledToWidth(kEntrustCondition.warningFont)));
        (*tip)->setTextColor(GlobalPicker::alertRed());
        (*tip)->setHidden(true);
        addSubview(*tip);
        (*tip)->makeConstraints([line](kit::ConstraintMaker& make) {
            make.leading().equalTo(line->anchors().leading());
            make.trailing().equalTo(line->anchors().trailing());
            make.bottom().equalTo(line->anchors().bottom());
        });
    }
    m_stepper->addAction(kit::ControlEvent::ValueChanged, [this] { stepperValueChanged(); });
    m_field->addAction(kit::ControlEvent::EditingChanged, [this] { textChanged(); });
    m_field->addAction(kit::ControlEvent::EditingDidEnd, [this] { finishEditing(); });
    // The subscription is held in the view's own bag, so the captured pointer is used only for as
    // long as the view owns it.
    objectDisposeBag(this).insert(entrustPriceInput.asObservable().subscribe([this](const QString& price) { showWarnings(price); }));
}

BVEntrustConditionView::~BVEntrustConditionView() = default;

void BVEntrustConditionView::textChanged() {
    const NumericTextFilter filter{NumericTextFilter::localeSeparator(), m_acceptsSeparator, m_places, 6, false};
    const QString cleaned = filter.filter(m_field->text());
    // Text without a readable number, such as an empty field, puts the stepper at 0.
    m_stepper->setValue(entrustNumber(cleaned, 0));
    // Out-of-range prices pass through here on purpose: with a minimum of 100, a user typing 150
    // goes through "1" and "15", which bring up the warning but must not be replaced yet.
    entrustPriceInput.accept(cleaned);
    // Written back only when the filter removed something, so accepted input leaves the field
    // alone.
    if (cleaned != m_field->text()) m_field->setText(cleaned);
}

// An empty, unreadable or out-of-range price leaves as the nearer limit (the minimum when empty).
void BVEntrustConditionView::finishEditing() {
    const SettledNumericText settled =
        settleNumericText(m_field->text(), NumericTextFilter::localeSeparator(), m_minPrice, m_maxPrice, m_minPrice, m_minPrice);
    m_field->setText(settled.text);
    // If nothing was replaced, the stream and the stepper keep what the last edit gave them.
    if (!settled.replaced) return;
    entrustPriceInput.accept(settled.text);
    m_stepper->setValue(entrustNumber(settled.text, 0));
}

void BVEntrustConditionView::stepperValueChanged() {
    // The field and the stream receive the same string, formatted with the current price digits.
    const QString text = formattedText(m_stepper->value(), m_priceDigits, false);
    m_field->setText(text);
    entrustPriceInput.accept(text);
}

void BVEntrustConditionView::showWarnings(const QString& price) {
    const auto minimum = parsedDouble(m_minPrice);
    // Without a readable, non-zero minimum both warnings are off, the one for the maximum
    // included.
    if (!minimum || *minimum == 0) {
        m_minTip->setHidden(true);
        m_maxTip->setHidden(true);
        return;
    }
    const double value = entrustNumber(price, 0);
    // The comparisons are strict, so a price equal to a limit is accepted. With limits 10 and 50,
    // "9.9" shows the minimum tip, "10" and "50" show none, and "50.1" shows the maximum tip. An
    // empty price counts as 0 and shows the minimum tip.
    m_minTip->setHidden(!(value < *minimum));
    m_maxTip->setHidden(!(value > entrustNumber(m_maxPrice, 1)));
}

void BVEntrustConditionView::setPrice(const QString& text) {
    entrustPriceInput.accept(text);
    m_field->setText(text);
    // Both ends are opened so that limits from an earlier price cannot hold back the new value.
    // The stepper then stays unlimited until setMinPrice and setMaxPrice are called again; the
    // stored limit texts are untouched.
    m_stepper->setMinimumValue(-std::numeric_limits<double>::max());
    m_stepper->setMaximumValue(std::numeric_limits<double>::max());
    m_stepper->setValue(entrustNumber(text, 1));
}

void BVEntrustConditionView::setStepValue(const QString& text) { m_stepper->setStepValue(entrustNumber(text, 1)); }

// Each limit sets one end of the stepper; the stepper refuses an end that would cross the other,
// so a jump past the current range is taken once the other end has moved too.
void BVEntrustConditionView::setMinPrice(const QString& text) {
    m_minTip->setText(limitWarning(QStringLiteral("输入的价格太小，最小挂单价为"), text));
    m_minPrice = text;
    const double minimum = entrustNumber(text, 1);
    // With a range of 10 to 20, a new minimum of 30 is refused because it lies above 20. The
    // maximum is then opened fully and 30 is taken; the upper end stays open until setMaxPrice
    // sets it.
    if (!m_stepper->setMinimumValue(minimum)) {
        m_stepper->setMaximumValue(std::numeric_limits<double>::max());
        m_stepper->setMinimumValue(minimum);
    }
}

void BVEntrustConditionView::setMaxPrice(const QString& text) {
    m_maxTip->setText(limitWarning(QStringLiteral("输入的价格太大，最大挂单价为"), text));
    m_maxPrice = text;
    const double maximum = entrustNumber(text, 1);
    // The mirror case: with a range of 30 to 40, a new maximum of 15 first needs the lower end
    // opened, which stays so until setMinPrice is called.
    if (!m_stepper->setMaximumValue(maximum)) {
        m_stepper->setMinimumValue(-std::numeric_limits<double>::max());
        m_stepper->setMaximumValue(maximum);
    }
}

void BVEntrustConditionView::setOrderType(int side) {
    // Only 1 selects the buying text; any other value gives the selling text. The title is empty
    // until this is called.
    m_title->setText(sys::localized(side == 1 ? QStringLiteral("当价格条件满足时买入") : QStringLiteral("当价格条件满足时卖出")));
}

void BVEntrustConditionView::setPriceDigits(int digits) {
    // One number governs both the decimals of stepped prices and those the typing filter allows.
    // Text already in the field is not reformatted.
    m_priceDigits = digits;
    m_places = digits;
    m_acceptsSeparator = digits != 0;
    // Whole-number prices accept no separator, so a digits-only keyboard is enough; otherwise the
    // keyboard has to offer one.
    if (digits == 0) m_field->setKeyboardType(kit::KeyboardType::NumberPad);
    else m_field->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);
}

#include "moc_BVEntrustConditionView.cpp"
