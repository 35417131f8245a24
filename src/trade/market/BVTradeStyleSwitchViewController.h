#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <vector>

namespace kit {
class Button;
}

// The list-style sheet: four previews; picking one stores it as the list style of every
// instrument list and tells the lists ("refreshMarketStyle"). The sheet stays open.
class BVTradeStyleSwitchViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVTradeStyleSwitchViewController(QObject* parent = nullptr);
    static void present(kit::ViewController* from);

    int selectIndex() const { return m_selectIndex; }
    const std::vector<kit::Button*>& previews() const { return m_previews; }
    void select(int index);
    BVPanModalFormHeight longForm() const override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void restyle();
    int m_selectIndex = 0;
    std::vector<kit::Button*> m_previews;
};
