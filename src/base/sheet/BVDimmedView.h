#pragma once

#include "base/sheet/BVPanModalBackgroundConfig.h"
#include "kit/View.h"

#include <QImage>
#include <QPointer>
#include <functional>

namespace kit {
class TapGestureRecognizer;
}

// The backdrop behind a sheet: dims or blurs what lies under it, following the sheet as it is
// pulled down, and turns a tap into a dismissal when the sheet allows it.
class BVDimmedView : public kit::View {
    Q_OBJECT
public:
    struct DimState {
        enum class Kind { off, max, percent };
        Kind kind = Kind::off;
        double value = 0;
        static DimState off() { return {}; }
        static DimState max() { return {Kind::max, 0}; }
        static DimState percent(double p) { return {Kind::percent, p}; }
        friend bool operator==(const DimState& a, const DimState& b) {
            return a.kind == b.kind && (a.kind != Kind::percent || a.value == b.value);
        }
    };

    explicit BVDimmedView(const BVPanModalBackgroundConfig& config);
    ~BVDimmedView() override;

    const BVPanModalBackgroundConfig& config() const { return m_config; }
    // Rebuilds the background for the new configuration and keeps the dim state.
    void setConfig(const BVPanModalBackgroundConfig& config);
    DimState dimState() const { return m_dimState; }
    void setDimState(DimState s);

    // The recogniser is enabled exactly while a handler is set.
    void setTapHandler(std::function<void()> handler);
    kit::TapGestureRecognizer* tapGesture() const { return m_tap; }

    // The plain dim layer (dimmed) or the blur layer (blurs); the other one is nullptr.
    kit::View* dimView() const { return m_dimView; }
    kit::View* effectView() const { return m_effectView; }
    // Whether the blur layer shows its blur now.
    bool isBlurred() const;

    void layoutSubviews() override;

private:
    void buildBackground();
    void applyDimState();
    void didTap();

    BVPanModalBackgroundConfig m_config;
    DimState m_dimState;
    std::function<void()> m_tapHandler;
    QPointer<kit::View> m_dimView;
    QPointer<kit::View> m_effectView;
    kit::TapGestureRecognizer* m_tap = nullptr;
};
