#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QString>
#include <optional>

struct BVUserModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The user block at the top of every signed-in me-page header: the avatar, nickname, group pill,
// verification badge ("已认证" or "未认证") and "UID: " with a copy button. It follows the user
// feed it is handed (keeping the last record after a sign-out); a tap elsewhere on it opens the account
// information screen.
class BVAccountUserInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountUserInfoView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    ~BVAccountUserInfoView() override;

    void configure(const BVUserModel& user);
    // Puts the user id on the clipboard and says so.
    void copyAction();
    // Opens the account information screen on the owning screen's navigation stack.
    void pushInfoVC();

    kit::Label* nameLabel() const { return m_name; }
    kit::Label* uidLabel() const { return m_uid; }
    kit::ImageView* avatarView() const { return m_avatar; }
    kit::Label* groupLabel() const { return m_group; }
    kit::Label* badgeLabel() const { return m_badge; }
    // The seal in front of the badge's first points, tinted as its text.
    kit::ImageView* badgeIcon() const { return m_badgeIcon; }
    kit::Button* copyButton() const { return m_copy; }
    kit::ImageView* arrowView() const { return m_arrow; }

    void layoutSubviews() override;

private:
    kit::ImageView* m_avatar;
    kit::Label* m_name;
    kit::Label* m_group;
    kit::Label* m_badge;
    kit::ImageView* m_badgeIcon;
    kit::Label* m_uid;
    kit::Button* m_copy;
    kit::ImageView* m_arrow;
    QString m_copyValue;
};

// Loads the user's avatar into `view`: the picked image when the record has one, else the
// address (with the theme's placeholder); an address that is no URL leaves the view as it is.
void loadUserAvatar(kit::ImageView* view, const BVUserModel& user);
