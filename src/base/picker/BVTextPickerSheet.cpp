/*
 * Supplies the wheel and the confirm step for a sheet whose frame and buttons come from its base
 * class. `makeContent` builds the content and keeps pointers to the wheel and its band;
 * `confirmed` later reads the row back from that wheel.
 */
#include "base/picker/BVTextPickerSheet.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVPickerWheelColumn.h"

namespace {

// The wheel's font size, a design length scaled to the screen width.
constexpr double kTextPickerFontSize = 14;

} // namespace

BVTextPickerSheet::BVTextPickerSheet(QStringList options, int selectedIndex, QObject* parent)
    : BVBottomPickerSheet(parent), m_options(std::move(options)), m_selectedIndex(selectedIndex) {}

BVTextPickerSheet::~BVTextPickerSheet() = default;

namespace {

// The wheel over the band that marks the row it stands on, as the date picker's wheels have it.
class TextPickerContent : public kit::View {
public:
    kit::View* band = nullptr;
    BVPickerWheelColumn* wheel = nullptr;
    // Both pointers must be set before the first layout, as they are used unchecked. With a
    // content 200 high the band sits at (200 - 40) / 2 = 80, right behind the wheel's middle row.
    void layoutSubviews() override {
        const QRectF b = bounds();
        const double row = BVPickerWheelColumn::kRowHeight;
        band->setFrame({0, (b.height() - row) / 2, b.width(), row});
        wheel->setFrame(b);
    }
};

} // namespace

kit::View* BVTextPickerSheet::makeContent() {
    auto* content = new TextPickerContent;
    content->setBackgroundColor(backgroundColor());
    m_band = new kit::View;
    m_band->setUserInteractionEnabled(false);
    m_band->setBackgroundColor(separatorColor());
    content->band = m_band;
    // Added before the wheel, so the band lies behind the row texts.
    content->addSubview(m_band);
    m_wheel = new BVPickerWheelColumn;
    m_wheel->setTextColor(textColor());
    m_wheel->setFonts(appFont(scaledToWidth(kTextPickerFontSize)), appFont(scaledToWidth(kTextPickerFontSize), kit::FontWeight::Medium));
    m_wheel->setRows(m_options);
    // The rows have to be in place before one is selected; without animation the sheet opens
    // already standing on it.
    m_wheel->selectRow(m_selectedIndex, false);
    content->wheel = m_wheel;
    content->addSubview(m_wheel);
    return content;
}

void BVTextPickerSheet::confirmed() {
    if (!onDone) return;
    // Without a wheel or options the row is -1, for which `value` returns an empty string instead
    // of reading out of range.
    const int row = m_wheel && !m_options.isEmpty() ? m_wheel->selectedRow() : -1;
    onDone(row, m_options.value(row));
}

#include "moc_BVTextPickerSheet.cpp"
