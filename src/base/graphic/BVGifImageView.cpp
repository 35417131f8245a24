#include "base/graphic/BVGifImageView.h"

#include "kit/image/Image.h"

#include <QFile>
#include <QMovie>

BVGifImageView::BVGifImageView(QWidget* parent) : kit::ImageView(parent) {}

BVGifImageView::~BVGifImageView() = default;

void BVGifImageView::playGif(const QString& name) {
    m_name = name;
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
        m_movie = nullptr;
    }
    const QString path = QStringLiteral(":/images/") + name + QStringLiteral(".gif");
    if (!QFile::exists(path)) {
        setImage(kit::Image());
        return;
    }
    m_movie = new QMovie(path, QByteArray("gif"), this);
    if (!m_movie->isValid()) {
        setImage(kit::Image());
        return;
    }
    QMovie* movie = m_movie;
    connect(movie, &QMovie::frameChanged, this, [this, movie] {
        if (movie == m_movie) setImage(kit::Image::fromImage(movie->currentImage(), 2));
    });
    m_movie->start();
    setImage(kit::Image::fromImage(m_movie->currentImage(), 2));
}

bool BVGifImageView::isPlaying() const { return m_movie && m_movie->state() == QMovie::Running; }

#include "moc_BVGifImageView.cpp"
