#include "base/orderform/BVProtectionSettingView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Stepper.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <limits>

namespace {

// Design lengths of the editor, scaled to the screen width where used.
struct ProtectionSettingStyle {
    double titleTop = 16;
    double rowTop = 8;        // the field and the stepper under the title
    double fieldGap = 6;      // between the field and the stepper
    double titleFont = Design::bodyFont;
    double fieldFont = 20;
};
constexpr ProtectionSettingStyle kProtectionSetting{};

constexpr double kLargestFinite = std::numeric_limits<double>::max();

const char* editorTitle(BVProtectionSettingView::Member member) {
    switch (member) {
    case BVProtectionSettingView::Member::stopLossPrice: return "止损价格";
    case BVProtectionSettingView::Member::takeProfitPrice: return "止盈价格";
    case BVProtectionSettingView::Member::stopLossAmount: return "止损金额";
    case BVProtectionSettingView::Member::takeProfitAmount: return "止盈金额";
    }
    return "";
}

double readOr(const QString& text, double fallback) { return parsedDouble(text).value_or(fallback); }

} // namespace

BVProtectionSettingView::BVProtectionSettingView(Member member, QWidget* parent) : kit::View(parent), m_member(member) {
    setClipsToBounds(true);
    m_title = new kit::Label(sys::localized(QString::fromUtf8(editorTitle(member))));
    m_title->setFont(appFont(scaledToWidth(kProtectionSetting.titleFont)));
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    addSubview(m_title);
    m_stepper = new kit::Stepper;
    OrderFormStyle::followTheme(m_stepper);
    addSubview(m_stepper);
    m_field = OrderFormStyle::addNumberField(this, kProtectionSetting.fieldFont);
    // The stop-loss fields keep their text at the left in every reading direction; the take-profit
    // fields follow the reading direction.
    if (member == Member::stopLossPrice || member == Member::stopLossAmount) m_field->setTextAlignment(kit::TextAlignment::Left);
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview().offset(scaledToWidth(kProtectionSetting.titleTop));
    });
    m_stepper->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kProtectionSetting.rowTop));
    });
    m_field->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.trailing().equalTo(m_stepper->anchors().leading()).offset(-scaledToWidth(kProtectionSetting.fieldGap));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kProtectionSetting.rowTop));
    });

    if (isAmount()) {
        m_places = m_priceDigits = 2;
        m_field->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);
    }
    m_stepper->addAction(kit::ControlEvent::ValueChanged, [this] { stepperValueChanged(); });
    m_field->addAction(kit::ControlEvent::EditingDidBegin, [this] { textChanged(); });
    m_field->addAction(kit::ControlEvent::EditingChanged, [this] { textChanged(); });
    m_field->addAction(kit::ControlEvent::EditingDidEnd, [this] {
        textChanged();
        finishEditing();
    });
    textChanged();
}

// The take-profit editors say on the console when they go, as the take-profit block does.
BVProtectionSettingView::~BVProtectionSettingView() {
    if (m_member == Member::takeProfitPrice) qDebug().noquote() << "BVTakeProfitPriceSettingView 已经被释放";
    if (m_member == Member::takeProfitAmount) qDebug().noquote() << "BVTakeProfitMoneySettingView 已经被释放";
}

void BVProtectionSettingView::textChanged() {
    const NumericTextFilter filter{NumericTextFilter::localeSeparator(), m_acceptsSeparator, m_places,
                                   m_member == Member::takeProfitAmount || m_member == Member::stopLossAmount ? 7 : 6,
                                   m_member == Member::stopLossAmount};
    const QString cleaned = filter.filter(m_field->text());
    m_stepper->setValue(readOr(cleaned, 0));
    input.accept(cleaned);
    if (cleaned != m_field->text()) m_field->setText(cleaned);
}

void BVProtectionSettingView::finishEditing() {
    const QString separator = NumericTextFilter::localeSeparator();
    std::optional<QString> lowest, highest;
    QString emptyLimit, unreadableLimit;
    switch (m_member) {
    case Member::stopLossPrice:
        if (m_type == 1) highest = emptyLimit = unreadableLimit = m_max;
        else lowest = emptyLimit = unreadableLimit = m_min;
        break;
    case Member::takeProfitPrice:
        if (m_type == 1) lowest = m_min;
        if (m_type == 2) highest = m_max;
        emptyLimit = m_type == 1 ? m_min : m_max;
        unreadableLimit = m_min;
        break;
    case Member::stopLossAmount: highest = emptyLimit = unreadableLimit = m_max; break;
    case Member::takeProfitAmount: lowest = emptyLimit = unreadableLimit = m_min; break;
    }
    const SettledNumericText settled = settleNumericText(m_field->text(), separator, lowest, highest, emptyLimit, unreadableLimit);
    m_field->setText(settled.text);
    if (!settled.replaced) return;
    input.accept(settled.text);
    m_stepper->setValue(readOr(settled.text, 0));
}

void BVProtectionSettingView::stepperValueChanged() {
    const QString text = formattedText(m_stepper->value(), isAmount() ? 2 : m_priceDigits, false);
    m_field->setText(text);
    input.accept(text);
}

void BVProtectionSettingView::setValue(const QString& text) {
    m_field->setText(text);
    const double value = readOr(text, 0);
    if (m_member == Member::stopLossPrice && value > m_stepper->maximumValue()) m_stepper->setMaximumValue(value);
    m_stepper->setValue(value);
}

void BVProtectionSettingView::setStepValue(const QString& text) {
    const double step = readOr(text, 1);
    m_stepper->setStepValue(isAmount() ? std::max(1.0, step) : step);
}

// The stepper refuses bounds that cross, so the range opens fully before it takes the new ends.
void BVProtectionSettingView::applyBounds(double lowest, double highest) {
    m_stepper->setMinimumValue(-kLargestFinite);
    m_stepper->setMaximumValue(kLargestFinite);
    m_stepper->setMaximumValue(highest);
    m_stepper->setMinimumValue(lowest);
}

void BVProtectionSettingView::setMinLimit(const QString& text) {
    m_min = text;
    const double fallback = m_member == Member::stopLossPrice ? 0 : 1;
    applyBounds(readOr(text, fallback), kLargestFinite);
}

void BVProtectionSettingView::setMaxLimit(const QString& text) {
    m_max = text;
    if (m_member == Member::stopLossPrice) applyBounds(0, readOr(text, 1));
    else applyBounds(-kLargestFinite, readOr(text, 1));
}

void BVProtectionSettingView::setType(int side) { m_type = side; }

void BVProtectionSettingView::setPriceDigits(int digits) {
    if (isAmount()) {
        m_priceDigits = std::max(digits, 2);
        return;
    }
    m_priceDigits = m_places = digits;
    m_acceptsSeparator = digits != 0;
    if (digits == 0) m_field->setKeyboardType(kit::KeyboardType::NumberPad);
    else m_field->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);
}

#include "moc_BVProtectionSettingView.cpp"
