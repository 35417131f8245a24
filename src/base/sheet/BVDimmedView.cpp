/*
 * Keeps one background layer at a time: a plain colour whose alpha follows the dim state, or a
 * blurred picture of the views below. buildBackground makes the layer the configuration asks for
 * and applyDimState brings it in line with m_dimState. The blur is a still picture, taken when the
 * state leaves off and again when a layout finds a new size, so changes in the views below do not
 * show in it.
 */
#include "base/sheet/BVDimmedView.h"

#include "base/palette/BasePalette.h"
#include "kit/gesture/Gestures.h"

#include <QPainter>
#include <algorithm>

namespace {

// Stands in for a visual-effect view: shows a blurred copy of what lies under the backdrop
// (the views of the window below the presentation), tinted by the blur style.
class BlurEffectView : public kit::View {
public:
    explicit BlurEffectView(int style) : m_style(style) { setUserInteractionEnabled(false); }

    bool hasEffect() const { return m_effect; }
    // Takes the picture again when the size changed since.
    void refresh() {
        if (m_effect && m_image.size() != bounds().size().toSize()) m_image = blurredBackground();
    }
    void setEffect(bool on) {
        // Each percent step of a moving sheet arrives here as on; returning early keeps the
        // picture instead of taking it anew every time.
        if (on == m_effect) return;
        m_effect = on;
        // Taken now rather than while painting: a view cannot be rendered inside a paint pass.
        m_image = on ? blurredBackground() : QImage();
        update();
    }

protected:
    void draw(QPainter& p, const QRectF& rect) override {
        if (!m_effect) return;
        // With no picture, as when the view had no size or no window content to take, the tint
        // alone is painted.
        if (!m_image.isNull()) p.drawImage(rect, m_image);
        p.fillRect(rect, tint());
    }

private:
    QColor tint() const {
        switch (m_style) {
        case BVPanModalBackgroundConfig::extraLightBlur: return GlobalPicker::blurExtraLightTint();
        case BVPanModalBackgroundConfig::lightBlur: return GlobalPicker::blurLightTint();
        default: return GlobalPicker::blurDarkTint();
        }
    }

    // What the window shows under this backdrop's container, drawn small and scaled back up.
    QImage blurredBackground() {
        View* root = rootView();
        // Climbs to the ancestor that is a direct child of the root, whose place among the root's
        // children tells what lies below the backdrop.
        QWidget* branch = this;
        while (branch && branch->parentWidget() != root) branch = branch->parentWidget();
        if (!root || !branch || root == this) return {};
        const QSizeF size = bounds().size();
        if (size.isEmpty()) return {};
        QImage shot(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        {
            QPainter painter(&shot);
            const QPoint origin = mapTo(root, QPoint());
            // Qt keeps child widgets in stacking order, lowest first, so stopping at the branch
            // leaves out the backdrop itself and whatever is above it.
            for (QObject* o : root->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (!w) continue;
                if (w == branch) break; // only what lies below
                // Moves from the root's coordinates to the backdrop's: a view at (0, 100) under a
                // backdrop at (0, 40) is drawn at (0, 60).
                if (!w->isHidden()) w->render(&painter, w->pos() - origin, QRegion(), QWidget::DrawChildren);
            }
        }
        // Shrinking and smoothly stretching back is the blur: 390 × 844 passes through 32 × 70.
        // The lower bound of 1 keeps a side under 12 from becoming 0, which would give a null
        // picture.
        QImage small = shot.scaled(std::max(1, shot.width() / 12), std::max(1, shot.height() / 12),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return small.scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    int m_style;
    bool m_effect = false;
    QImage m_image;
};

void pin(kit::View* v, kit::View* in) {
    in->addSubview(v);
    v->setFrame(in->bounds());
}

} // namespace

BVDimmedView::BVDimmedView(const BVPanModalBackgroundConfig& config) : m_config(config) {
    setObjectName(QStringLiteral("panModalBackdrop"));
    m_tap = new kit::TapGestureRecognizer;
    m_tap->setEnabled(false);
    m_tap->addAction([this](kit::GestureRecognizer*) { didTap(); });
    addGestureRecognizer(m_tap);
    buildBackground();
}

BVDimmedView::~BVDimmedView() = default;

void BVDimmedView::setConfig(const BVPanModalBackgroundConfig& config) {
    m_config = config;
    // Deleting null does nothing, and a QPointer clears itself, so after a change of kind the
    // layer no longer built reads as nullptr.
    delete m_dimView.data();
    delete m_effectView.data();
    buildBackground();
    // The new layer starts fully clear or without its blur, so the kept state has to be applied
    // again.
    applyDimState();
}

void BVDimmedView::setDimState(DimState s) {
    m_dimState = s;
    applyDimState();
}

void BVDimmedView::setTapHandler(std::function<void()> handler) {
    m_tapHandler = std::move(handler);
    m_tap->setEnabled(bool(m_tapHandler));
}

bool BVDimmedView::isBlurred() const {
    // The cast holds because buildBackground puts nothing but a BlurEffectView in m_effectView.
    auto* blur = static_cast<BlurEffectView*>(m_effectView.data());
    return blur && blur->hasEffect();
}

void BVDimmedView::layoutSubviews() {
    for (kit::View* v : {m_dimView.data(), m_effectView.data()})
        if (v) v->setFrame(bounds());
    // After the frames are set, as refresh compares its picture with the new bounds.
    if (auto* blur = static_cast<BlurEffectView*>(m_effectView.data())) blur->refresh();
}

void BVDimmedView::buildBackground() {
    if (m_config.behavior == BVPanModalBackgroundConfig::Behavior::dimmed) {
        auto* v = new kit::View;
        v->setObjectName(QStringLiteral("dimView"));
        v->setUserInteractionEnabled(false);
        v->setBackgroundColor(m_config.dimColor);
        v->setAlpha(0);
        pin(v, this);
        m_dimView = v;
    } else {
        // A custom blur shows the light style; its own payload only tells configurations apart.
        const int style = m_config.behavior == BVPanModalBackgroundConfig::Behavior::systemBlur
                              ? m_config.blurStyle
                              : BVPanModalBackgroundConfig::lightBlur;
        auto* v = new BlurEffectView(style);
        v->setObjectName(QStringLiteral("effectView"));
        pin(v, this);
        m_effectView = v;
    }
}

void BVDimmedView::applyDimState() {
    using K = DimState::Kind;
    if (m_dimView) {
        const double fraction = m_dimState.kind == K::off ? 0 : m_dimState.kind == K::max ? 1 : m_dimState.value;
        m_dimView->setAlpha(m_config.dimAlpha(fraction));
    }
    // The blur has no degrees: percent(0.1) and max both show it in full, and only off removes it.
    if (auto* blur = static_cast<BlurEffectView*>(m_effectView.data())) blur->setEffect(m_dimState.kind != K::off);
}

void BVDimmedView::didTap() {
    if (m_tapHandler) m_tapHandler();
}

#include "moc_BVDimmedView.cpp"
