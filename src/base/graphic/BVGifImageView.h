#pragma once

#include "kit/image/ImageView.h"

#include <QString>

class QMovie;

// An image view that plays an animated GIF of the resources in a loop. A missing or unreadable file
// leaves the view empty.
class BVGifImageView : public kit::ImageView {
    Q_OBJECT
public:
    explicit BVGifImageView(QWidget* parent = nullptr);
    ~BVGifImageView() override;

    // A GIF of resources/images by name without extension ("positions/quick_closed_dark").
    void playGif(const QString& name);
    bool isPlaying() const;
    QString gifName() const { return m_name; }

private:
    QMovie* m_movie = nullptr;
    QString m_name;
};
