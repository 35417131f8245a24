#pragma once

#include "kit/View.h"

#include "foundation/models/home/BVAfficheModel.h"

#include <functional>
#include <memory>
#include <optional>

class BVHomeCouponViewModel;
namespace kit { class Button; class ImageView; class Label; class WebView; }

// The announcement's HTML document for theme `themeIndex` (0 dark, 1 light): the body inserted as
// the server wrote it, under a content policy that runs no script of the page.
QString afficheDocument(const QString& content, int themeIndex);

// The announcement popup: the store's announcement, its title and its HTML body in a web view that
// runs no server script and whose tapped links never navigate it (https opens outside, a
// registered route through the router, anything else nothing), and one button that closes it.
class BVAfficheView : public kit::View {
    Q_OBJECT
public:
    explicit BVAfficheView(std::function<void()> closeAction, QWidget* parent = nullptr);
    ~BVAfficheView() override;
    std::function<void()> closeAction;
    void closeButtonAction();
    kit::Label* titleLabel() const { return m_title; }
    kit::WebView* webView() const { return m_content; }
    kit::Button* closeButton() const { return m_close; }
    void layoutSubviews() override;

private:
    kit::View* m_card;
    kit::Label* m_title;
    kit::WebView* m_content;
    kit::Button* m_close;
    std::optional<BVAfficheModel> m_current;
    void render();
};

// The coupon popup: the store's coupon, its name and amount, and a claim button; a claim that
// the server answers opens the vouchers and closes the popup.
class BVHomeCouponView : public kit::View {
    Q_OBJECT
public:
    // With the app's services.
    explicit BVHomeCouponView(QWidget* parent = nullptr);
    explicit BVHomeCouponView(std::unique_ptr<BVHomeCouponViewModel> viewModel, QWidget* parent = nullptr);
    ~BVHomeCouponView() override;
    std::function<void()> closeAction;
    void closeButtonAction();
    void pushAction();
    kit::Label* couponLabel() const { return m_name; }
    kit::Label* couponValueLabel() const { return m_value; }
    kit::Label* couponUnitLabel() const { return m_unit; }
    kit::Label* titleLabel() const { return m_titleView; }
    kit::ImageView* couponImageView() const { return m_couponImage; }
    kit::Button* getButton() const { return m_get; }
    kit::Button* closeButton() const { return m_close; }
    void layoutSubviews() override;

private:
    std::unique_ptr<BVHomeCouponViewModel> m_viewModel;
    kit::ImageView* m_background;
    kit::Label* m_titleView;
    kit::ImageView* m_couponImage;
    kit::Label* m_name;
    kit::Label* m_value;
    kit::Label* m_unit;
    kit::Button* m_get;
    kit::Button* m_close;
};

// The activity advert popup: the store's activity picture; a tap opens the stored activity's page
// (through the guard for server addresses) and closes, or the sign-in for a signed-out user.
class BVAdvertActiveView : public kit::View {
    Q_OBJECT
public:
    explicit BVAdvertActiveView(QWidget* parent = nullptr);
    ~BVAdvertActiveView() override;
    std::function<void()> closeAction;
    void closeButtonAction();
    void pushAction();
    kit::Button* closeButton() const { return m_close; }
    kit::Button* pictureButton() const { return m_picture; }
    void layoutSubviews() override;

private:
    kit::Button* m_picture;
    kit::Button* m_close;
};

// The coupon amount with at most three decimals, "." and no grouping; text that is no plain
// number stays as it is.
QString couponAmountText(const QString& money);
