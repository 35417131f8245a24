#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QStringList>
#include <optional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The closing-time row shown while the instrument trades: "休市时间", an info button that opens the
// trading hours, and the next closing time in the device's zone.
class BVNextOpenTimeView : public kit::View {
    Q_OBJECT
public:
    explicit BVNextOpenTimeView(QWidget* parent = nullptr);

    rx::Observer<QString> closeTimeBinder();
    rx::Observer<std::optional<QStringList>> weekTimeArrayBinder();
    rx::Observer<QString> tdateTypeBinder();

    std::optional<QStringList> weekTimeArray;
    std::optional<QString> tdateType;

    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Button* infoButton() const { return m_infoButton; }

private:
    kit::Label* m_titleLabel;
    kit::Button* m_infoButton;
    kit::Label* m_semicolonLabel;
    kit::Label* m_valueLabel;
    kit::View* m_lineView;
};
