#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Rx.h"

#include <memory>
#include <optional>

#include "kit/View.h"
#include "kit/list/TableViewCell.h"

class BVAccountInfoViewModel;

struct BVUserModel;
namespace kit {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace kit

// The user's card over the rows: avatar, nickname, "UID: " with its copy button, and an arrow; it
// follows the user feed it is handed.
class BVAccountInfoHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountInfoHeaderView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    void update(const BVUserModel& user);
    void copyAction();
    kit::View* cardView() const { return m_card; }
    kit::ImageView* avatarView() const { return m_avatar; }
    kit::Label* nameLabel() const { return m_name; }
    kit::Label* uidLabel() const { return m_uid; }
    kit::Button* copyButton() const { return m_copy; }
    kit::ImageView* arrowView() const { return m_arrow; }
    void layoutSubviews() override;

private:
    kit::View* m_card;
    kit::ImageView* m_avatar;
    kit::Label* m_name;
    kit::Label* m_uid;
    kit::Button* m_copy;
    kit::ImageView* m_arrow;
    QString m_copyValue;
};

// A row of the account facts' card: its icon and title, and (member level) the group name in a blue tag or
// (identity check) a green "已认证" or red "未认证" badge before an arrow.
class BVAccountInfoCell : public kit::TableViewCell {
    Q_OBJECT
public:
    enum class Kind { level, verification };
    explicit BVAccountInfoCell(Kind kind, const QString& identifier = {}, QWidget* parent = nullptr);
    // `icon` names a symbol picture, drawn in the row's tint (none when no picture has that name).
    void configure(const QString& icon, const QString& title);
    kit::ImageView* iconView() const { return m_icon; }
    // The member level's tag text.
    void setTag(const QString& text);
    // The identity check's badge, from the user's `isRealName` code: "1" verified, else not.
    void setVerifyState(const QString& isRealName);
    // Rounds the card's top (first row) or bottom (last row) corners; the last row hides its line.
    void shapeForRow(int row, int count);
    kit::View* cardView() const { return m_card; }
    kit::Label* titleLabel() const { return m_title; }
    kit::View* stateView() const { return m_state; }
    kit::Label* stateLabel() const { return m_stateLabel; }
    kit::ImageView* arrowView() const { return m_arrow; }
    kit::View* lineView() const { return m_line; }
    void layoutSubviews() override;

private:
    Kind m_kind;
    kit::View* m_card;
    kit::ImageView* m_icon;
    kit::Label* m_title;
    kit::View* m_state;
    kit::Label* m_stateLabel;
    kit::ImageView* m_arrow = nullptr;
    kit::View* m_line;
};

// The account information ("账户信息"): the user's card, which leads to the personal data, and
// two rows: the member level (the group name in a tag) and the identity check (a verified or
// not-verified badge), which opens the identity form or status.
class BVAccountInfoViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVAccountInfoViewController(QObject* parent = nullptr);
    explicit BVAccountInfoViewController(std::shared_ptr<BVAccountInfoViewModel> viewModel, QObject* parent = nullptr);
    ~BVAccountInfoViewController() override;

    kit::TableView* tableView() const { return m_table; }
    BVAccountInfoHeaderView* headerView() const { return m_header; }
    // Taps the card as the user does: the personal data.
    void openPersonalData();
    void selectRow(int row);
    QString groupName() const { return m_groupName; }
    QString isRealName() const { return m_isRealName; }

    int numberOfRows(kit::TableView*, int) override { return 2; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { selectRow(path.row); }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<BVAccountInfoViewModel> m_viewModel;
    rx::PublishSubject<rx::Unit> m_logout;
    rx::PublishSubject<int> m_selected;
    kit::TableView* m_table = nullptr;
    BVAccountInfoHeaderView* m_header = nullptr;
    QString m_groupName;
    QString m_isRealName;
};
