#pragma once

#include "kit/View.h"
#include "rx/Observable.h"
#include "rx/PublishRelay.h"
#include "rx/Unit.h"

#include <functional>
#include <memory>

class BVErrorCoverView;
class BVSplashViewModel;
namespace kit { class ImageView; class Label; }

// The first screen: the launch logo and slogan while the start-up data loads. It waits for the
// network, covers itself when the load fails (the button runs the whole load again) and calls
// `onReady` once the load has been stored.
class BVSplashView : public kit::View {
    Q_OBJECT
public:
    explicit BVSplashView(std::shared_ptr<BVSplashViewModel> viewModel, QWidget* parent = nullptr);
    ~BVSplashView() override;

    std::function<void()> onReady;
    // Starts listening to the network; the first report of a connection starts the load.
    void start();

protected:
    void layoutSubviews() override;

private:
    void bindViewModel();
    void networkReported(bool online);

    std::shared_ptr<BVSplashViewModel> m_viewModel;
    kit::ImageView* m_logo;
    kit::Label* m_slogan;
    BVErrorCoverView* m_noNetwork;
    BVErrorCoverView* m_errorCover;
    rx::PublishRelay<rx::Unit> m_toDo;
    bool m_finished = false;
};
