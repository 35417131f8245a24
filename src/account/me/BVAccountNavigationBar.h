#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <optional>

struct BVUserModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The me tab's own bar: the theme and message buttons on the trailing side (the message button
// with the unread count, hidden for "0"), and the avatar and nickname on the leading side, which
// the page shows once the bar has turned opaque. It follows the user feed it is handed.
class BVAccountNavigationBar : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountNavigationBar(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    ~BVAccountNavigationBar() override;

    void configure(const BVUserModel& user);

    kit::Button* themeButton() const { return m_theme; }
    kit::Button* msgButton() const { return m_msg; }
    kit::View* msgBadge() const { return m_badge; }
    kit::Label* msgCountLabel() const { return m_count; }
    kit::ImageView* headerImageView() const { return m_avatar; }
    kit::Label* nameLabel() const { return m_name; }

    void layoutSubviews() override;

private:
    void open(const QString& route);
    kit::Button* m_theme;
    kit::Button* m_msg;
    kit::View* m_badge;
    kit::Label* m_count;
    kit::ImageView* m_avatar;
    kit::Label* m_name;
};
