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

    kit::View* bgCoverView() const { return bgCoverView_; }
    kit::Label* titleLabel() const { return titleLabel_; }
    kit::Label* versionNumberLabel() const { return versionNumberLabel_; }
    kit::Label* contentLabel() const { return contentLabel_; }
    kit::Button* updateButton() const { return updateButton_; }
    kit::Button* closeButton() const { return closeButton_; }

protected:
    void layoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();

    kit::View* bgCoverView_;
    kit::ImageView* topImageView_;
    kit::Label* titleLabel_;
    kit::Label* versionNumberLabel_;
    kit::Button* updateButton_;
    kit::ScrollView* bgScrollView_;
    kit::Label* contentLabel_;
    kit::Button* closeButton_;
    std::shared_ptr<BVVersionUpdatesViewModel> viewModel_;
    rx::DisposeBag bag_;
};
