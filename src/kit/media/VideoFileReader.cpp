#include "kit/media/VideoFileReader.h"

#include "kit/media/MediaPlugin.h"

namespace kit {

struct VideoFileReader::Private {
    std::unique_ptr<media::VideoDecoder> decoder;
};

VideoFileReader::VideoFileReader(const QString& path) : d(std::make_unique<Private>()) {
    if (media::Library* library = media::library()) d->decoder = library->openVideo(path);
}

VideoFileReader::~VideoFileReader() = default;

bool VideoFileReader::isValid() const { return d->decoder && d->decoder->errorString().isEmpty(); }

QString VideoFileReader::errorString() const {
    return d->decoder ? d->decoder->errorString() : QStringLiteral("video decoding is not available");
}

int VideoFileReader::nextImageDelay() const { return d->decoder ? d->decoder->nextImageDelay() : 40; }

QImage VideoFileReader::read() { return isValid() ? d->decoder->read() : QImage(); }

bool VideoFileReader::rewind() { return isValid() && d->decoder->rewind(); }

} // namespace kit
