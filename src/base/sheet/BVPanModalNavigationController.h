#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/NavigationController.h"

#include <memory>

class BVPanSheetRelayout;

// A stack of screens shown as one sheet by the screens that take a lighter sheet contract: the
// top screen, when it adopts BVPanModalPresentable, gives the scroll view, corner radius, top
// margin, initial state, long and short heights, pan veto, anchoring and indicator; everything
// else keeps the sheet's defaults. The sheet lays itself out again after every push and pop.
class BVPanModalNavigationController : public kit::NavigationController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVPanModalNavigationController(kit::ViewController* root = nullptr, QObject* parent = nullptr);
    ~BVPanModalNavigationController() override;

    kit::ScrollView* trackedScrollView() const override;
    double topCornerRadius() const override;
    double topMargin() const override;
    BVPanModalState initialState() const override;
    BVPanModalFormHeight longForm() const override;
    BVPanModalFormHeight shortForm() const override;
    bool canHandlePan(kit::PanGestureRecognizer* pan) const override;
    bool anchorsAtLongForm() const override;
    bool showsIndicator() const override;

private:
    BVPanModalPresentable* top() const;
    std::unique_ptr<BVPanSheetRelayout> m_relayout;
};
