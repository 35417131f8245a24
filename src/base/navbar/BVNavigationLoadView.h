#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"
#include "sys/Reachability.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A strip a navigation bar shows while the device has no network connection: a turning circle and
// "Requesting...". It shows and hides itself as the connection goes and comes back; its owner only
// places it.
class BVNavigationLoadView : public kit::View {
    Q_OBJECT
public:
    explicit BVNavigationLoadView(QWidget* parent = nullptr);
    ~BVNavigationLoadView() override;

    rx::BehaviorRelay<sys::Reachability::Connection> reachabilityConnection{sys::Reachability::Connection::Unavailable};

    kit::View* contentView() const { return m_contentView; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    bool isSpinning() const;

    void startRotation();
    void stopRotation();
    void startMonitoring();

    void layoutSubviews() override;

private:
    void setupUI();

    kit::View* m_contentView;
    kit::ImageView* m_loadImageView;
    kit::Label* m_tipLabel;
};
