#include "kit/media/VideoPlayer.h"

#include "kit/ViewPrivate.h"
#include "kit/anim/Clock.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/media/VideoFileReader.h"
#include "rx/Disposable.h"

#include <QFile>
#include <QImageReader>
#include <QPointer>

namespace kit {

namespace {

// A resource URL ("qrc:/x") reads as ":/x"; a file URL as its path.
QString readablePath(const QUrl& url) {
    if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

// Where the frames come from: an animated image's reader or a video file's decoder.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual QImage read() = 0;
    virtual int nextImageDelay() const = 0;
    virtual bool rewind() = 0;
};

class AnimatedImageSource final : public FrameSource {
public:
    explicit AnimatedImageSource(const QString& path) : m_path(path), m_reader(std::make_unique<QImageReader>(path)) {}
    bool isValid() const { return m_reader->canRead() && m_reader->supportsAnimation(); }
    QImage read() override { return m_reader->read(); }
    int nextImageDelay() const override { return m_reader->nextImageDelay(); }
    bool rewind() override {
        m_reader = std::make_unique<QImageReader>(m_path);
        return m_reader->canRead();
    }

private:
    QString m_path;
    std::unique_ptr<QImageReader> m_reader;
};

class VideoFileSource final : public FrameSource {
public:
    explicit VideoFileSource(const QString& path) : m_reader(path) {}
    bool isValid() const { return m_reader.isValid(); }
    QImage read() override { return m_reader.read(); }
    int nextImageDelay() const override { return m_reader.nextImageDelay(); }
    bool rewind() override { return m_reader.rewind(); }

private:
    VideoFileReader m_reader;
};

std::unique_ptr<FrameSource> openFrames(const QString& path) {
    if (auto image = std::make_unique<AnimatedImageSource>(path); image->isValid()) return image;
    if (auto video = std::make_unique<VideoFileSource>(path); video->isValid()) return video;
    return nullptr;
}

} // namespace

struct VideoPlayer::Private : View::Private {
    ImageView* frameView = nullptr;
    QUrl url;
    bool looping = false;
    bool playing = false;
    bool announcedReady = false;
    int frame = -1;
    std::unique_ptr<FrameSource> reader;
    rx::Disposable nextFrame;
};

VideoPlayer::VideoPlayer(QWidget* parent) : View(std::make_unique<Private>(), parent) {
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    auto* d = d_func();
    d->frameView = new ImageView;
    d->frameView->setContentMode(ContentMode::ScaleAspectFill);
    addSubview(d->frameView);
}

VideoPlayer::~VideoPlayer() {
    // The data outlives this destructor (the view's own ends it): the running work ends here.
    auto* d = d_func();
    d->nextFrame.dispose();
    d->reader.reset();
}

VideoPlayer::Private* VideoPlayer::d_func() const { return static_cast<Private*>(viewPrivate()); }

void VideoPlayer::layoutSubviews() { d_func()->frameView->setFrame(bounds()); }

void VideoPlayer::setVideoGravity(ContentMode mode) { d_func()->frameView->setContentMode(mode); }

void VideoPlayer::setURL(const QUrl& url) {
    pause();
    auto* d = d_func();
    d->url = url;
    d->reader.reset();
    d->frame = -1;
    d->announcedReady = false;
}

QUrl VideoPlayer::url() const { return d_func()->url; }
void VideoPlayer::setLooping(bool looping) { d_func()->looping = looping; }
bool VideoPlayer::isPlaying() const { return d_func()->playing; }
int VideoPlayer::currentFrame() const { return d_func()->frame; }

void VideoPlayer::play() { start(true); }
void VideoPlayer::playFromCurrentTime() { start(false); }

void VideoPlayer::pause() {
    auto* d = d_func();
    d->playing = false;
    d->nextFrame.dispose();
}

void VideoPlayer::start(bool fromBeginning) {
    Private& p = *d_func();
    p.nextFrame.dispose();
    if (fromBeginning || !p.reader) {
        p.reader.reset();
        p.frame = -1;
        const QString path = readablePath(p.url);
        if (p.url.isEmpty() || !QFile::exists(path)) return fail(QStringLiteral("no such video"));
        p.reader = openFrames(path);
        if (!p.reader) return fail(QStringLiteral("this machine cannot decode the video"));
    }
    p.playing = true;
    // Frames come from the clock, as a player's from its own thread: never inside play().
    QPointer<VideoPlayer> self(this);
    p.nextFrame = Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(0), [self] {
        if (self) self->showNextFrame();
    });
}

void VideoPlayer::showNextFrame() {
    Private& p = *d_func();
    if (!p.playing || !p.reader) return;
    QImage image = p.reader->read();
    if (image.isNull() && p.looping && p.frame >= 0 && p.reader->rewind()) {
        p.frame = -1;
        image = p.reader->read();
    }
    if (image.isNull()) {
        if (p.frame < 0) return fail(QStringLiteral("the video has no frame"));
        p.playing = false;  // played to its end
        return;
    }
    ++p.frame;
    p.frameView->setImage(Image::fromImage(image));
    if (!p.announcedReady) {
        p.announcedReady = true;
        if (onReady) onReady();
    }
    const int delay = std::max(p.reader->nextImageDelay(), 10);
    QPointer<VideoPlayer> self(this);
    p.nextFrame = Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(delay), [self] {
        if (self) self->showNextFrame();
    });
}

void VideoPlayer::fail(const QString& error) {
    auto* d = d_func();
    d->playing = false;
    // Reported later, as a player reports from its own thread.
    QPointer<VideoPlayer> self(this);
    d->nextFrame = Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(0), [self, error] {
        if (self && self->onFailed) self->onFailed(error);
    });
}

} // namespace kit

#include "moc_VideoPlayer.cpp"
