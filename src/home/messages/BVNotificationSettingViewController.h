#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVNotificationSettingModel.h"
#include "home/messages/BVNotificationSwitchChange.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"

class BVNotificationSettingViewModel;
class BVRefreshHeader;
namespace kit {
class Button;
class Label;
class Switch;
} // namespace kit

// A row of the notification settings: the channel's name and either the switch of a category's
// option or, in the channel section, a button that shows the channel's state.
class BVNotificationSettingRow : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVNotificationSettingRow(const QString& identifier = QStringLiteral("cell"));
    void configureChannel(const BVNotificationSettingItemModel& item);
    void configureSwitch(const BVNotificationSettingItemModel& item, bool locked);
    void prepareForReuse() override;
    // The row's part of its section's card.
    kit::View* card() const { return m_card; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Switch* stateSwitch() const { return m_stateSwitch; }
    kit::Button* bindButton() const { return m_bindButton; }
    rx::DisposeBag disposeBag;

protected:
    void layoutSubviews() override;

private:
    kit::View* m_card;
    kit::Label* m_titleLabel;
    kit::Switch* m_stateSwitch;
    kit::Button* m_bindButton;
};

// The notification settings ("bv://account/notification/setting"): the channels (push follows the
// system's permission, read again whenever the app becomes active), then each category with its
// switches; a switch sends its option's change, the locked categories' switches cannot be moved; a
// pull on the list loads the sections again.
class BVNotificationSettingViewController : public BVBaseViewController<BVNotificationSettingViewModel>,
                                            public kit::TableViewDataSource,
                                            public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVNotificationSettingViewController(QObject* parent = nullptr);
    ~BVNotificationSettingViewController() override;

    const QList<BVNotificationSettingModel>& list() const { return m_list; }
    kit::TableView* tableView() const { return m_tableView; }
    BVRefreshHeader* refreshHeader() const { return m_refreshHeader; }

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int section) override;
    std::optional<double> heightForFooter(kit::TableView*, int section) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void readPermission();
    // A channel row's button: push off opens the app's page of the system settings (on: nothing);
    // e-mail and SMS open their verified screen when bound and their binding otherwise.
    void openChannel(int row, bool on);
    kit::TableView* m_tableView = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    QList<BVNotificationSettingModel> m_list;
    rx::PublishSubject<bool> m_permissionChange;
    rx::PublishSubject<rx::Unit> m_getData;
    rx::PublishSubject<BVNotificationSwitchChange> m_changeState;
    quint64 m_activeObserver = 0;
};
