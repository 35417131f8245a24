#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>
#include <optional>

namespace kit {
class Button;
class Label;
} // namespace kit
class BVTradePositionContentView;
struct BVPSPositionItemModel;

// The sheet of one instrument's open positions and pending orders: title, close button and the
// two tabs with their counts. A tapped position or pending order closes the sheet and is then
// handed to the opener.
class BVTradeNumbersViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
    Q_PROPERTY(QString hqProno MEMBER hqProno)
    Q_PROPERTY(QString name READ nameText WRITE setNameText)
    Q_PROPERTY(int positionCount MEMBER positionCount)
    Q_PROPERTY(int orderCount MEMBER orderCount)
public:
    BVTradeNumbersViewController();
    ~BVTradeNumbersViewController() override;

    QString hqProno;
    std::optional<QString> name;
    int positionCount = 0;
    int orderCount = 0;
    std::function<void(const QString& ordersn, const QString& futureId)> positionClick;
    std::function<void(const BVPSPositionItemModel& order)> orderClick;

    QString nameText() const { return name.value_or(QString()); }
    void setNameText(const QString& text) { name = text; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Button* closeButton() const { return m_close; }
    BVTradePositionContentView* contentView() const { return m_content; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::Label* m_title = nullptr;
    kit::Button* m_close = nullptr;
    BVTradePositionContentView* m_content = nullptr;
};
