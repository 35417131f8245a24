#pragma once

#include "kit/collection/CollectionViewCell.h"
#include "rx/DisposeBag.h"

struct BVNotificationSettingItemModel;
namespace kit {
class Label;
class Switch;
} // namespace kit

// A channel row of the notification settings: "推送" for the push channel, "电子邮件" for any
// other, and the switch on exactly when the option's value is "1". The row only shows the option:
// the host subscribes to the switch and keeps the subscription in `disposeBag`, which every reuse
// replaces, so a reused row no longer reports for its former option.
class BVNotificationSettingCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("cell");
    explicit BVNotificationSettingCell(const QString& identifier = reuseIdentifier);

    void configure(const BVNotificationSettingItemModel& item);
    void prepareForReuse() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Switch* stateSwitch() const { return m_stateSwitch; }
    rx::DisposeBag disposeBag;

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Switch* m_stateSwitch;
};
