#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QString>

namespace kit {
class Button;
class Label;
} // namespace kit

// What the bottom-sheet samples share: a themed sheet background and the helpers that place
// their one label or button.
class BVDemoSheetViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    // A sample text in the interface language.
    static QString text(const QString& source);

protected:
    void viewDidLoad() override;
    // A centred multi-line label `top` points below the sheet's top edge.
    kit::Label* addCentredLabel(const QString& source, double top);
    kit::Button* makeButton(const QString& title);
};
