#pragma once

#include "kit/list/TableViewCell.h"
#include "trade/alerts/lists/BVAlertsListModel.h"

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

class BVAlertsListTableViewCellDelegate {
public:
    virtual ~BVAlertsListTableViewCellDelegate() = default;
    virtual void deleteButtonTapped(int index) = 0;
};

// One price alert: instrument, side and level with its direction, frequency, and the delete control.
class BVAlertsListTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVAlertsListTableViewCell(const QString& reuseIdentifier = QStringLiteral("AlertCell"), QWidget* parent = nullptr);
    BVAlertsListTableViewCellDelegate* delegate = nullptr;  // not owned
    void configure(const BVAlertsListModel& model);

    kit::Label* titleLabel;
    kit::Label* subTitleLabel;
    kit::Label* pricrLabel;
    kit::ImageView* stateImageView;
    kit::Label* frequencyLabel;
    kit::Button* deleteButton;
    kit::View* lineView;
};
