#pragma once

#include "kit/control/Control.h"

namespace kit { class ImageView; class Label; class View; }

// One item of the floating tab bar: icon above title, with a count badge or a red dot. The whole
// item is one touch target.
class BVCustomTabBarItem : public kit::Control {
    Q_OBJECT
public:
    BVCustomTabBarItem(const QString& image, const QString& selectedImage, const QString& title, QWidget* parent = nullptr);

    void setItemSelected(bool selected);
    bool isItemSelected() const { return m_selected; }
    void setBadgeCount(int count);
    void setShowsDot(bool dot);
    int badgeCount() const { return m_badgeCount; }
    bool showsDot() const { return m_showsDot; }
    // "未读 3", "有新消息" or empty, for assistive technologies.
    QString accessibilityValue() const;

protected:
    void layoutSubviews() override;

private:
    void updateAppearance();

    QString m_image, m_selectedImage;
    kit::ImageView* m_icon;
    kit::Label* m_title;
    kit::View* m_badge;
    kit::Label* m_badgeLabel;
    bool m_selected = false;
    int m_badgeCount = 0;
    bool m_showsDot = false;
};
