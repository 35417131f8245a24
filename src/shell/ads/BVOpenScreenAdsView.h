#pragma once

#include "kit/View.h"
#include "rx/Observable.h"
#include "rx/DisposeBag.h"
#include "rx/PublishRelay.h"
#include "rx/Scheduler.h"
#include "rx/Unit.h"

#include <functional>
#include <memory>

namespace kit {
class Button;
class ImageView;
class Window;
} // namespace kit
class BVOpenScreenAdsViewModel;

// The full-screen advert over the app: the cached image, which opens the advert's route when
// tapped, and a countdown button that skips it. The view removes itself on a skip, a tap or the
// end of the countdown, then runs closeAction.
class BVOpenScreenAdsView : public kit::View {
    Q_OBJECT
public:
    // Counting down on the main scheduler, or on `mainScheduler`.
    BVOpenScreenAdsView(const QString& imagePath, const QString& jumpUrl, const QString& countdown, QWidget* parent = nullptr);
    BVOpenScreenAdsView(const QString& imagePath, const QString& jumpUrl, const QString& countdown, rx::SchedulerPtr mainScheduler,
                        QWidget* parent = nullptr);
    ~BVOpenScreenAdsView() override;

    // Runs after the view has left its superview.
    std::function<void()> closeAction;

    void closeButtonAction();
    void pushAction();

    kit::ImageView* showImageView() const { return m_image; }
    kit::Button* closeButton() const { return m_close; }
    const BVOpenScreenAdsViewModel& viewModel() const { return *m_viewModel; }

    // Shows the stored advert over `window`, pinned to its edges, when it is due; null otherwise.
    static BVOpenScreenAdsView* showIfDue(kit::Window* window);
    static BVOpenScreenAdsView* showIfDue(kit::Window* window, rx::SchedulerPtr mainScheduler);

protected:
    void layoutSubviews() override;

private:
    void close(const std::optional<QString>& route);

    std::unique_ptr<BVOpenScreenAdsViewModel> m_viewModel;
    kit::ImageView* m_image;
    kit::Button* m_close;
    rx::PublishRelay<rx::Unit> m_skip;
    rx::PublishRelay<rx::Unit> m_tap;
    bool m_closed = false;
    bool m_constructing = true;
    rx::DisposeBag m_bag;
};
