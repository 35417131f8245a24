#pragma once

#include "kit/View.h"

namespace kit {

// A horizontal bar filled to a progress between 0 and 1.
class ProgressView : public View {
    Q_OBJECT
public:
    explicit ProgressView(QWidget* parent = nullptr);
    ~ProgressView() override;

    double progress() const;
    // The share filled now: an animation's while one runs.
    double shownProgress() const { return m_shown >= 0 ? m_shown : m_progress; }
    void setProgress(double progress, bool animated = false);
    // How long an animated change takes (0.25 s unless set).
    void setAnimationDuration(double seconds) { m_duration = seconds; }
    // The filled part's colour and the rest's (clear: none).
    void setProgressTintColor(const QColor& c);
    void setTrackTintColor(const QColor& c);

    QSizeF intrinsicContentSize() const override { return {-1, 4}; }
    QVariant valueForKeyPath(const QString& keyPath) const override;
    void setPresentationValue(const QString& keyPath, const QVariant& value) override;
    void clearPresentationValue(const QString& keyPath) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    double m_progress = 0;
    double m_shown = -1; // below 0: the progress itself
    double m_duration = 0.25;
    QColor m_tint{0, 122, 255}, m_track{120, 120, 128, 60};
};

} // namespace kit
