#pragma once

#include "kit/View.h"
#include "rx/DisposeBag.h"

#include <functional>
#include <memory>

class BVVersionUpdatesViewModel;
namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
} // namespace kit

// The full-window card that offers a newer version: header picture, title, the new version, the
// release notes (scrolling when long), the update button, and a close button under the card that
// a forced update hides, so that a forced card cannot be dismissed.
class BVVersionUpdatesView : public kit::View {
    Q_OBJECT
public:
    // With a view model of its own over the app-wide store unless one is given.
    explicit BVVersionUpdatesView(std::shared_ptr<BVVersionUpdatesViewModel> viewModel = {},
                                  QWidget* parent = nullptr);
    ~BVVersionUpdatesView() override;

    // Runs after the close button took the card away.
    std::function<void()> closeAction;
    void closeButtonAction();

    kit::View* bgCoverView() const { return m_bgCoverView; }
    kit::View* topImageOverhang() const { return m_topImageOverhang; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* versionNumberLabel() const { return m_versionNumberLabel; }
    kit::Label* contentLabel() const { return m_contentLabel; }
    kit::Button* updateButton() const { return m_updateButton; }
    kit::Button* closeButton() const { return m_closeButton; }

protected:
    void layoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();

    kit::View* m_bgCoverView;
    kit::ImageView* m_topImageView;
    // The header picture's part above the card: a view clips what its subviews draw to its own
    // bounds, so the part that reaches out above the card is drawn by a strip over the card's top.
    kit::View* m_topImageOverhang;
    kit::ImageView* m_topImageOverhangImage;
    kit::Label* m_titleLabel;
    kit::Label* m_versionNumberLabel;
    kit::Button* m_updateButton;
    kit::ScrollView* m_bgScrollView;
    kit::Label* m_contentLabel;
    kit::Button* m_closeButton;
    std::shared_ptr<BVVersionUpdatesViewModel> m_viewModel;
    rx::DisposeBag m_bag;
};
