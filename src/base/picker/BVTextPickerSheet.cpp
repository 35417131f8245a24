#include "base/picker/BVTextPickerSheet.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "base/widgets/BVPickerWheelColumn.h"

BVTextPickerSheet::BVTextPickerSheet(QStringList options, int selectedIndex, QObject* parent)
    : BVBottomPickerSheet(parent), m_options(std::move(options)), m_selectedIndex(selectedIndex) {}

BVTextPickerSheet::~BVTextPickerSheet() = default;

kit::View* BVTextPickerSheet::makeContent() {
    m_wheel = new BVPickerWheelColumn;
    m_wheel->setBackgroundColor(backgroundColor());
    m_wheel->setTextColor(textColor());
    m_wheel->setFonts(appFont(scaledToWidth(14)), appFont(scaledToWidth(14), kit::FontWeight::Medium));
    m_wheel->setRows(m_options);
    m_wheel->selectRow(m_selectedIndex, false);
    return m_wheel;
}

void BVTextPickerSheet::confirmed() {
    if (!onDone) return;
    const int row = m_wheel && !m_options.isEmpty() ? m_wheel->selectedRow() : -1;
    onDone(row, m_options.value(row));
}

#include "moc_BVTextPickerSheet.cpp"
