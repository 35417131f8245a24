#pragma once

#include "base/picker/BVBottomPickerSheet.h"

#include <QStringList>
#include <functional>

class BVPickerWheelColumn;

// A bottom picker of one column of texts, opened on `selectedIndex`; "确定" hands the row the
// wheel stands on to `onDone` (an empty list gives -1 and an empty text).
class BVTextPickerSheet : public BVBottomPickerSheet {
    Q_OBJECT
public:
    BVTextPickerSheet(QStringList options, int selectedIndex, QObject* parent = nullptr);
    ~BVTextPickerSheet() override;

    std::function<void(int index, const QString& text)> onDone;
    BVPickerWheelColumn* wheel() const { return m_wheel; }
    // The band behind the row the wheel stands on.
    kit::View* selectionBand() const { return m_band; }

protected:
    kit::View* makeContent() override;
    void confirmed() override;

private:
    QStringList m_options;
    int m_selectedIndex = 0;
    BVPickerWheelColumn* m_wheel = nullptr;
    kit::View* m_band = nullptr;
};
