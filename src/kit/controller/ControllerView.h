#pragma once

#include "kit/View.h"

#include <QPointer>

namespace kit {

class ViewController;

// The view a controller makes by default: it tells its controller of each layout pass. Screens
// that make their own view in loadView derive it from this class to keep those calls.
class ControllerView : public View {
    Q_OBJECT
public:
    explicit ControllerView(ViewController* owner, QWidget* parent = nullptr);
    void layoutSubviews() override;
    ViewController* owner() const { return m_owner; }

protected:
    // Lays out the subviews between the controller's will and did calls.
    virtual void layoutContent() {}

private:
    QPointer<ViewController> m_owner;
};

} // namespace kit
