#include "base/orderform/BVTradeNumbersView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Stepper.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/TextMeasure.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/rules/OrderVolumeRules.h"
#include "base/orderform/BVTradeNumbersViewModel.h"
#include "base/orderform/BVTradeTipView.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

// One preset of the quick-pick strip.
class BVTradeSelectCollectionViewCell : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeSelectCollectionViewCell(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_title; }
    std::optional<bool> isCheck() const { return m_check; }
    void setCheck(std::optional<bool> check);

private:
    kit::Label* m_title = nullptr;
    std::optional<bool> m_check;
};

namespace {

// Design lengths of the volume block and its quick-pick strip, scaled to the screen width where used.
struct TradeNumbersStyle {
    double inset = 16;               // the title from the top; the title, field, stepper and strip from the sides
    double titleFont = Design::bodyFont;
    double fieldFont = 20;
    double fieldGap = 6;             // between the field and the multiplier
    double unitFont = 10;            // the multiplier
    double unitGap = 12;             // between the multiplier and the stepper
    double stepperBottom = 14;       // the stepper above the strip
    double tipGap = 2;               // the range tip above the field
    double stripHeight = 46;
    double presetFont = 11;
    double presetPadding = 20;       // added to a preset's text width
    double presetHeight = 32;
    double presetSpacing = 6;
    double presetWidthReserve = 74;  // taken from the screen's width before an eighth of it is a preset's least width
};
constexpr TradeNumbersStyle kTradeNumbers{};

// Unscaled: a preset's corner radius and border width.
constexpr double kTradeNumbersPresetRadius = 6;
constexpr double kTradeNumbersPresetBorder = 1;

// "Range: min-max", the range kept in reading order left to right in a right-to-left language.
QString rangeText(const QString& minimum, const QString& maximum) {
    return sys::localized(QStringLiteral("可输入范围")) + QStringLiteral(": ") + leftToRightIsolated(minimum + QLatin1Char('-') + maximum);
}

} // namespace

BVTradeSelectCollectionViewCell::BVTradeSelectCollectionViewCell(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kTradeNumbersPresetRadius);
    setBorderWidth(kTradeNumbersPresetBorder);
    setBorderColor(Qt::transparent);
    m_title = OrderFormStyle::addLabel(this, QStringLiteral("1"), kTradeNumbers.presetFont, kit::FontWeight::Medium);
    m_title->makeConstraints([](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });
    setCheck(std::nullopt);
}

void BVTradeSelectCollectionViewCell::setCheck(std::optional<bool> check) {
    m_check = check;
    if (check.value_or(false)) {
        kit::Theme::unbind(this, QStringLiteral("backgroundColor"));
        kit::Theme::unbind(this, QStringLiteral("borderColor"));
        setBackgroundColor(GlobalPicker::accentSelectionFill());
        setBorderColor(GlobalPicker::themeBlueColor());
        return;
    }
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    kit::themeBorderColor(this, GlobalPicker::themeFillSubtle());
}

BVTradeNumbersView::BVTradeNumbersView(QWidget* parent)
    : kit::View(parent), m_viewModel(std::make_shared<BVTradeNumbersViewModel>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    m_title = OrderFormStyle::addLabel(this, QString(), kTradeNumbers.titleFont);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTradeNumbers.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kTradeNumbers.inset));
    });
    m_strip = new kit::ScrollView;
    m_strip->setBackgroundColor(Qt::transparent);
    m_strip->setBounces(false);
    m_strip->setShowsHorizontalScrollIndicator(false);
    m_strip->setShowsVerticalScrollIndicator(false);
    addSubview(m_strip);
    m_strip->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTradeNumbers.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTradeNumbers.inset));
        make.bottom().equalToSuperview();
        make.height().equalTo(scaledToWidth(kTradeNumbers.stripHeight));
    });
    m_stepper = new kit::Stepper;
    m_stepper->setMinimumValue(1);
    m_stepper->setStepValue(1);
    m_stepper->setValue(1);
    OrderFormStyle::followTheme(m_stepper);
    addSubview(m_stepper);
    m_stepper->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTradeNumbers.inset));
        make.bottom().equalTo(m_strip->anchors().top()).offset(-scaledToWidth(kTradeNumbers.stepperBottom));
    });
    m_unitNum = OrderFormStyle::addLabel(this, QString(), kTradeNumbers.unitFont);
    m_unitNum->setContentHuggingPriority(750, kit::Axis::Horizontal);
    m_unitNum->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_stepper->anchors().leading()).offset(-scaledToWidth(kTradeNumbers.unitGap));
        make.centerY().equalTo(m_stepper->anchors().centerY());
    });
    m_field = OrderFormStyle::addNumberField(this, kTradeNumbers.fieldFont);
    m_field->setKeyboardType(kit::KeyboardType::NumberPad);
    m_field->setContentHuggingPriority(250, kit::Axis::Horizontal);
    m_field->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTradeNumbers.inset));
        make.trailing().equalTo(m_unitNum->anchors().leading()).offset(-scaledToWidth(kTradeNumbers.fieldGap));
        make.centerY().equalTo(m_stepper->anchors().centerY());
    });
    OrderFormStyle::addBottomHairline(this);

    rx::DisposeBag& bag = objectDisposeBag(this);
    auto stepperVolumes = m_stepper->values().skip(1).map([this](double steps) {
        return OrderVolumeRules::volumeForSteps(steps, m_stepUnit, m_stepPlaces);
    });
    const auto out = m_viewModel->transform({defaultList.asObservable(), minValue.asObservable(), manuaValue.asObservable(),
                                             stepperVolumes, selectInput.asObservable()});
    bag.insert(out.selectIndex.subscribe([this](int i) {
        selectIndex.accept(i);
        reloadStrip();
    }));
    bag.insert(out.number.subscribe([this](const QString& t) { m_field->setText(t); }));
    bag.insert(out.nowValue.subscribe([this](double v) { m_stepper->setValue(OrderVolumeRules::stepsForVolume(v, m_stepUnit)); }));
    auto published = finalNumberValue;
    bag.insert(out.finalResult.subscribe([published](const QString& t) { published.accept(t); }));
    bag.insert(minValue.asObservable().subscribe([this](const QString& minimum) {
        const QString separator = NumericTextFilter::localeSeparator();
        m_acceptsSeparator = minimum.contains(separator);
        m_places = m_acceptsSeparator ? decimalPlaces(minimum).value_or(0) : 0;
        m_field->setKeyboardType(!m_acceptsSeparator ? kit::KeyboardType::NumberPad
                                 : isIPad()          ? kit::KeyboardType::NumbersAndPunctuation
                                                     : kit::KeyboardType::DecimalPad);
    }));
    m_field->addAction(kit::ControlEvent::EditingDidBegin, [this] { beginEditing(); });
    m_field->addAction(kit::ControlEvent::EditingDidEnd, [this] { finishEditing(); });
    m_field->addAction(kit::ControlEvent::EditingChanged, [this] { textChanged(); });
    bag.insert(defaultList.asObservable().subscribe([this](const QStringList&) { reloadStrip(); }));
}

BVTradeNumbersView::~BVTradeNumbersView() = default;

void BVTradeNumbersView::textChanged() {
    const NumericTextFilter filter{NumericTextFilter::localeSeparator(), m_acceptsSeparator, m_places, 6, false};
    const QString cleaned = filter.filter(m_field->text());
    manuaValue.accept(cleaned);
    if (cleaned != m_field->text()) m_field->setText(cleaned);
}

void BVTradeNumbersView::beginEditing() {
    if (!m_tip) {
        m_tip = new BVTradeTipView;
        addSubview(m_tip);
        m_tip->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview();
            make.bottom().equalTo(m_field->anchors().top()).offset(-scaledToWidth(kTradeNumbers.tipGap));
        });
        m_tip->setContent(rangeText(minValue.value(), maxValue.value()));
    }
    m_tip->setHidden(false);
}

void BVTradeNumbersView::finishEditing() {
    if (m_tip) m_tip->setHidden(true);
    const SettledNumericText settled = settleNumericText(m_field->text(), NumericTextFilter::localeSeparator(), minValue.value(),
                                                         maxValue.value(), minValue.value(), minValue.value());
    m_field->setText(settled.text);
    textChanged();
}

void BVTradeNumbersView::pickPreset(int index) {
    const QStringList presets = defaultList.value();
    if (index < 0 || index >= presets.size()) return;
    selectIndex.accept(index);
    reloadStrip();
    selectInput.accept(OrderVolumeRules::quickPickText(presets[index]));
}

void BVTradeNumbersView::lotValue(const QString& value) {
    m_field->setText(value);
    const double steps = OrderVolumeRules::stepsForVolume(parsedDouble(value).value_or(0), m_stepUnit);
    if (steps > m_stepper->maximumValue()) m_stepper->setMaximumValue(steps);
    manuaValue.accept(value);
}

void BVTradeNumbersView::unitText(const QString& unit) {
    m_title->setText(sys::localized(QStringLiteral("交易数量")) + QLatin1Char('(') + unit + QLatin1Char(')'));
}

void BVTradeNumbersView::unitNumText(const QString& text) { m_unitNum->setText(QStringLiteral("×") + text); }

void BVTradeNumbersView::minAndMax(const QString& minimum, const QString& maximum) {
    m_stepUnit = OrderVolumeRules::stepUnit(minimum);
    m_stepPlaces = OrderVolumeRules::stepPlaces(minimum);
    const double top = OrderVolumeRules::stepperMaximum(maximum, m_stepUnit);
    m_stepper->setMaximumValue(std::max(top, 1.0 + 1e-9));
    m_stepper->setMinimumValue(1);
    m_stepper->setStepValue(1);
    if (m_tip) m_tip->setContent(rangeText(minimum, maximum));
    minValue.accept(minimum);
    maxValue.accept(maximum);
    if (m_field->text().isEmpty() || m_field->text() == QLatin1String("0")) {
        m_field->setText(minimum);
        manuaValue.accept(minimum);
    }
}

kit::View* BVTradeNumbersView::quickPickCell(int index) const {
    return index >= 0 && index < int(m_cells.size()) ? m_cells[size_t(index)] : nullptr;
}

void BVTradeNumbersView::quickPickList(const QStringList& presets) { defaultList.accept(presets); }

void BVTradeNumbersView::reloadStrip() {
    const QStringList presets = defaultList.value();
    while (int(m_cells.size()) > presets.size()) {
        delete m_cells.back();
        m_cells.pop_back();
    }
    while (int(m_cells.size()) < presets.size()) {
        auto* cell = new BVTradeSelectCollectionViewCell;
        const int index = int(m_cells.size());
        OrderFormStyle::onTap(cell, [this, index] { pickPreset(index); });
        m_strip->addSubview(cell);
        m_cells.push_back(cell);
    }
    m_presetScreenWidth = screenWidth();
    const double minimumWidth = (m_presetScreenWidth - scaledToWidth(kTradeNumbers.presetWidthReserve)) / 8 - 1;
    const QFont font = appFont(scaledToWidth(kTradeNumbers.presetFont), kit::FontWeight::Medium);
    for (int i = 0; i < presets.size(); ++i) {
        BVTradeSelectCollectionViewCell* cell = m_cells[size_t(i)];
        const QString text = localizedDecimalText(presets[i]);
        cell->titleLabel()->setText(text);
        cell->setCheck(i == selectIndex.value());
        cell->setFrame({0, 0, std::max(kit::measureText(text, font, 0).width() + scaledToWidth(kTradeNumbers.presetPadding), minimumWidth), scaledToWidth(kTradeNumbers.presetHeight)});
    }
    placeQuickPicks();
}

// The presets run from the leading edge: from the right under a right-to-left language, within
// the strip's width while they are narrower than it.
void BVTradeNumbersView::placeQuickPicks() {
    double total = 0;
    for (const BVTradeSelectCollectionViewCell* cell : m_cells) total += cell->frame().width() + scaledToWidth(kTradeNumbers.presetSpacing);
    total = std::max(0.0, total - scaledToWidth(kTradeNumbers.presetSpacing));
    const double span = std::max(total, m_strip->bounds().width());
    const kit::LeadingPlacer place{span, isRightToLeft()};
    double x = 0;
    for (BVTradeSelectCollectionViewCell* cell : m_cells) {
        const double w = cell->frame().width();
        place(cell, x, 0, w, scaledToWidth(kTradeNumbers.presetHeight));
        x += w + scaledToWidth(kTradeNumbers.presetSpacing);
    }
    m_strip->setContentSize({total, scaledToWidth(kTradeNumbers.presetHeight)});
}

// A turned screen sizes the presets anew (their least width is an eighth of the screen's).
void BVTradeNumbersView::layoutSubviews() {
    if (screenWidth() != m_presetScreenWidth) reloadStrip();
    else placeQuickPicks();
}

#include "moc_BVTradeNumbersView.cpp"
#include "BVTradeNumbersView.moc"
