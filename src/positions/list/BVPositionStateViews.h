#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace kit {
class Button;
class GradientView;
class ImageView;
class Label;
class TableView;
} // namespace kit
struct BVUserModel;

// The placeholder of an empty positions list: a card with a picture and a tip ("当前无挂单" unless
// the list sets its own).
class BVPositionEmptyView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionEmptyView(QWidget* parent = nullptr);
    kit::Label* tipLabel() const { return m_tipLabel; }

private:
    kit::ImageView* m_iconImageView;
    kit::Label* m_tipLabel;
};

// The cover of the positions tab for a real account whose identity is not verified: the state's
// picture, title and explanation, the button that leads to the verification (or its status while
// under review), and customer service. It follows the signed-in user it is handed.
class BVPositionUnverifiedView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionUnverifiedView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    kit::Button* sureButton() const { return m_sureButton; }
    // The route a tap of the button opens for a verification state.
    static QString routeFor(const QString& isRealName);
    struct Texts {
        QString title;
        QString subtitle;
        QString button;
    };
    static Texts textsFor(const QString& isRealName);

private:
    kit::ImageView* m_imageView;
    kit::Label* m_titleLabel;
    kit::Label* m_subTitleLabel;
    kit::Button* m_sureButton;
    kit::Button* m_serviceButton;
    QString m_isRealName;
    bool m_hasUser = false;
};

// What the positions tab shows while nobody is signed in: a picture across the top and over it a
// card with the logo, a title picture between two fading lines, the slogan, five selling points
// and the sign-in button. Hidden from the start when a user is signed in.
class BVPositionUnloggedView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionUnloggedView(QWidget* parent = nullptr);
    ~BVPositionUnloggedView() override;
    kit::Button* loginButton() const { return m_loginButton; }
    kit::ImageView* topImageView() const { return m_topImageView; }
    kit::TableView* showTableView() const { return m_showTableView; }
    const QStringList& titleList() const { return m_titleList; }
    const QStringList& subtitleList() const { return m_subtitleList; }
    // A row as tall as its texts at the screen's width, at least 64 scaled points.
    static double rowHeight(const QString& title, const QString& subtitle);

private:
    class Rows;
    kit::ImageView* m_topImageView;
    kit::View* m_bgView;
    kit::ImageView* m_logoImageView;
    kit::ImageView* m_titleImageView;
    kit::GradientView* m_leftLineView;
    kit::GradientView* m_rightLineView;
    kit::Label* m_titleLabel;
    kit::Button* m_loginButton;
    kit::TableView* m_showTableView;
    QStringList m_titleList;
    QStringList m_subtitleList;
    std::unique_ptr<Rows> m_rows;
};
