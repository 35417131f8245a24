#pragma once

#include "chart/Renderer/Caption.h"

#include <QList>
#include <QMarginsF>
#include <QFont>
#include <QWidget>
#include <vector>

class QLabel;

// A pane's caption row: coloured texts placed left to right, wrapping onto further rows when the
// width runs out. Labels are recycled, so a render pass creates none once enough exist.
class CaptionView : public QWidget {
    Q_OBJECT
public:
    explicit CaptionView(QWidget* parent = nullptr);

    const QList<Caption>& attributedTexts() const { return m_texts; }
    void setAttributedTexts(const QList<Caption>& texts);

    QMarginsF padding() const { return m_padding; }
    void setPadding(QMarginsF padding);
    double horizontalSpacing() const { return m_hSpacing; }
    void setHorizontalSpacing(double spacing);
    double verticalSpacing() const { return m_vSpacing; }
    void setVerticalSpacing(double spacing);

    // Moves and resizes; a width change of more than a device pixel marks the rows dirty.
    void setFrame(const QRectF& frame);
    QRectF frame() const { return m_frame; }
    bool isDirty() const { return m_dirty; }
    // Lays the rows out for that size (giving every label its frame) and returns the size needed:
    // the proposed width and the height of the rows.
    QSizeF sizeThatFits(QSizeF proposed);
    // Keeps the frame's width and takes the height the rows need.
    void sizeToFit();
    void layoutIfNeeded();

    const std::vector<QLabel*>& visibleLabels() const { return m_visible; }
    const std::vector<QLabel*>& reusableLabels() const { return m_reusable; }
    std::vector<QRectF> labelFrames() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setLabelCount(size_t n);
    void markDirty();
    QSizeF measure(size_t index) const;

    // The size each text was measured at in its label's font: shaping a text is the dear part of
    // laying the row out, and most texts stay from one pass to the next.
    struct Measured {
        QString text;
        QFont font;
        QSizeF size;
    };
    mutable std::vector<Measured> m_measured;
    std::vector<QLabel*> m_visible;
    std::vector<QLabel*> m_reusable;
    std::vector<QRectF> m_frames;
    QList<Caption> m_texts;
    QMarginsF m_padding;
    double m_hSpacing = 0;
    double m_vSpacing = 0;
    bool m_dirty = false;
    QRectF m_frame;
};
