#pragma once

#include "kit/control/Control.h"

#include <functional>

namespace kit { class ImageView; class Label; class View; }

// One item of the floating tab bar: icon above title, with a count badge or a red dot. The whole
// item is one touch target.
class BVCustomTabBarItem : public kit::Control {
    Q_OBJECT
public:
    BVCustomTabBarItem(const QString& image, const QString& selectedImage, const QString& title, QWidget* parent = nullptr);

    // How the item draws: icon (24) over title, or one picture without title, in the dark and the
    // light theme, centred `verticalOffset` points above the item's centre (the home tab's
    // back-to-top look: offset 0, size 34).
    struct DisplayStyle {
        enum class Kind { normal, singleImage };
        Kind kind = Kind::normal;
        QString darkImage, lightImage;  // singleImage
        double iconSize = 24;
        double verticalOffset = 0;      // singleImage; a positive offset moves the picture up
        static DisplayStyle normal() { return {}; }
        static DisplayStyle singleImage(const QString& dark, const QString& light, double verticalOffset, double size) {
            return {Kind::singleImage, dark, light, size, verticalOffset};
        }
        friend bool operator==(const DisplayStyle&, const DisplayStyle&) = default;
    };
    const DisplayStyle& style() const { return m_style; }
    // Changes the look: the layout moves over 0.2 s while the look cross-dissolves over 0.15 s.
    void setStyle(const DisplayStyle& style);
    QString titleText() const;

    // A change of selection cross-dissolves the item over 0.15 s.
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
    void crossDissolve(const std::function<void()>& change);
    kit::View* copyOfLook() const;

    QString m_image, m_selectedImage;
    kit::ImageView* m_icon;
    kit::Label* m_title;
    kit::View* m_badge;
    kit::Label* m_badgeLabel;
    bool m_selected = false;
    int m_badgeCount = 0;
    bool m_showsDot = false;
    DisplayStyle m_style;
};
