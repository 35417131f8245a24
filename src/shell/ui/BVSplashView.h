#pragma once

#include "kit/View.h"
#include "rx/Observable.h"
#include "rx/PublishRelay.h"
#include "rx/Unit.h"

#include <functional>
#include <memory>

class BVErrorCoverView;
class BVSplashViewModel;
namespace kit { class ImageView; class Label; class LottieView; }

// What covers the splash until the network is reported: the logo where the launch animation will
// play, and the no-network cover, shown when the first report says there is no connection.
class BVSplashNoNetworkView : public kit::View {
    Q_OBJECT
public:
    explicit BVSplashNoNetworkView(QWidget* parent = nullptr);

    kit::ImageView* logoImageView() const { return m_logo; }
    BVErrorCoverView* coverView() const { return m_cover; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_logo;
    BVErrorCoverView* m_cover;
};

// The first screen: the launch animation and slogan while the start-up data loads. It waits for
// the network, covers itself when the load fails (the button runs the whole load again) and calls
// `onReady` once the load has been stored.
class BVSplashView : public kit::View {
    Q_OBJECT
public:
    explicit BVSplashView(std::shared_ptr<BVSplashViewModel> viewModel, QWidget* parent = nullptr);
    ~BVSplashView() override;

    std::function<void()> onReady;
    // Starts listening to the network; every report of a connection (re)starts the load.
    void start();

    kit::LottieView* loadingView() const { return m_animation; }
    BVSplashNoNetworkView* noNetworkView() const { return m_noNetwork; }
    BVErrorCoverView* errorCoverView() const { return m_errorCover; }

protected:
    void layoutSubviews() override;

private:
    void bindViewModel();
    void networkReported(bool online);
    void playAnimation();

    std::shared_ptr<BVSplashViewModel> m_viewModel;
    kit::LottieView* m_animation;
    kit::Label* m_slogan;
    BVSplashNoNetworkView* m_noNetwork;
    BVErrorCoverView* m_errorCover;
    rx::PublishRelay<rx::Unit> m_toDo;
    bool m_finished = false;
};
