#pragma once

#include "account/invite/BVInviteRewardsModel.h"
#include "base/pager/FSPagerViewCell.h"
#include "kit/View.h"

#include <QString>
#include <optional>

class FSPagerView;
namespace kit {
class Button;
class Label;
} // namespace kit

// A line of the invite ticker.
class BVInviteAdvertCell : public FSPagerViewCell {
    Q_OBJECT
public:
    explicit BVInviteAdvertCell(const QString& identifier);
    kit::Label* titleLabel() const { return m_titleLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
};

// The invite-now button: a tap opens the poster share sheet for the link it holds at that moment.
class BVInviteRewardButton : public kit::View {
    Q_OBJECT
public:
    explicit BVInviteRewardButton(QWidget* parent = nullptr);
    std::optional<QString> recomUrl;
    kit::Label* titlelLabel() const { return m_titlelLabel; }
    void shareButtonAction();
    void layoutSubviews() override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    kit::Label* m_titlelLabel;
};

// What the invite page offers to share: a ticker of recent earners, the invite code and link with
// their copy buttons, and the invite-now button.
class BVInviteRewardsCodeView : public kit::View {
    Q_OBJECT
public:
    explicit BVInviteRewardsCodeView(QWidget* parent = nullptr);
    ~BVInviteRewardsCodeView() override;

    void setCode(const QString& code);
    // The link shown is the link the invite-now button shares.
    void setLink(const QString& link);
    void setUsers(const QList<BVInviteRewardsUser>& users);

    kit::Label* codeValueLabel() const { return m_codeValueLabel; }
    kit::Label* linkValueLabel() const { return m_linkValueLabel; }
    kit::Button* codeButton() const { return m_codeButton; }
    kit::Button* linkButton() const { return m_linkButton; }
    BVInviteRewardButton* button() const { return m_button; }
    FSPagerView* pagerView() const;
    // The ticker line of a row.
    static QString tickerText(const BVInviteRewardsUser& user);
    // Puts a value on the clipboard (nothing clears its text) and confirms.
    static void copyValue(const QString& value);
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    kit::View* m_bgView;
    kit::Label* m_codeLabel;
    kit::View* m_codeView;
    kit::Label* m_codeValueLabel;
    kit::Button* m_codeButton;
    kit::Label* m_linkLabel;
    kit::View* m_linkView;
    kit::Label* m_linkValueLabel;
    kit::Button* m_linkButton;
    BVInviteRewardButton* m_button;
};
