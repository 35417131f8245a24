#include "kit/media/VideoFileReader.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace kit {

namespace {

constexpr int ioBufferSize = 32 * 1024;

// The demuxer reads through Qt's file layer, so resources compiled into the app play too.
int readFromDevice(void* opaque, uint8_t* buffer, int size) {
    auto* file = static_cast<QFile*>(opaque);
    const qint64 n = file->read(reinterpret_cast<char*>(buffer), size);
    if (n < 0) return AVERROR(EIO);
    return n == 0 ? AVERROR_EOF : int(n);
}

int64_t seekInDevice(void* opaque, int64_t offset, int whence) {
    auto* file = static_cast<QFile*>(opaque);
    if (whence & AVSEEK_SIZE) return file->size();
    qint64 target = offset;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: target += file->pos(); break;
    case SEEK_END: target += file->size(); break;
    default: return AVERROR(EINVAL);
    }
    return file->seek(target) ? target : AVERROR(EIO);
}

QString describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

struct VideoFileReader::Private {
    QFile file;
    QString error;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int delayMs = 40;
    bool flushing = false;

    bool open(const QString& path);
    QImage toImage();
    ~Private();
};

VideoFileReader::Private::~Private() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);  // frees `format` only; the custom I/O context is ours
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
}

bool VideoFileReader::Private::open(const QString& path) {
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferSize));
    io = avio_alloc_context(buffer, ioBufferSize, 0, &file, readFromDevice, nullptr, seekInDevice);
    format = avformat_alloc_context();
    if (!io || !format) {
        if (!io) av_free(buffer);
        error = QStringLiteral("out of memory");
        return false;
    }
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (int e = avformat_open_input(&format, nullptr, nullptr, nullptr); e < 0) {
        format = nullptr;  // freed by the failed open
        error = describe(e);
        return false;
    }
    if (int e = avformat_find_stream_info(format, nullptr); e < 0) {
        error = describe(e);
        return false;
    }
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) {
        error = QStringLiteral("no video stream that this machine can decode");
        return false;
    }
    AVStream* video = format->streams[stream];
    codec = avcodec_alloc_context3(decoder);
    if (!codec || avcodec_parameters_to_context(codec, video->codecpar) < 0) {
        error = QStringLiteral("the video's decoder could not be set up");
        return false;
    }
    if (int e = avcodec_open2(codec, decoder, nullptr); e < 0) {
        error = describe(e);
        return false;
    }
    AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) delayMs = std::max(1, int(1000.0 * rate.den / rate.num + 0.5));
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    return packet && frame;
}

QImage VideoFileReader::Private::toImage() {
    const int w = frame->width;
    const int h = frame->height;
    scaler = sws_getCachedContext(scaler, w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_RGB32, SWS_BILINEAR,
                                  nullptr, nullptr, nullptr);
    if (!scaler) return {};
    QImage image(w, h, QImage::Format_RGB32);  // both are 0xffRRGGBB words in the machine's byte order
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides);
    return image;
}

VideoFileReader::VideoFileReader(const QString& path) : d(std::make_unique<Private>()) {
    if (!d->open(path) && d->error.isEmpty()) d->error = QStringLiteral("the video could not be read");
}

VideoFileReader::~VideoFileReader() = default;

bool VideoFileReader::isValid() const { return d->error.isEmpty(); }
QString VideoFileReader::errorString() const { return d->error; }
int VideoFileReader::nextImageDelay() const { return d->delayMs; }

QImage VideoFileReader::read() {
    if (!isValid()) return {};
    for (;;) {
        const int received = avcodec_receive_frame(d->codec, d->frame);
        if (received == 0) {
            QImage image = d->toImage();
            av_frame_unref(d->frame);
            return image;
        }
        if (received != AVERROR(EAGAIN)) return {};  // the end, or a broken stream
        if (d->flushing) return {};
        const int e = av_read_frame(d->format, d->packet);
        if (e < 0) {
            // No more packets: drain the frames the decoder still holds.
            d->flushing = true;
            avcodec_send_packet(d->codec, nullptr);
            continue;
        }
        if (d->packet->stream_index == d->stream) avcodec_send_packet(d->codec, d->packet);
        av_packet_unref(d->packet);
    }
}

bool VideoFileReader::rewind() {
    if (!isValid()) return false;
    if (av_seek_frame(d->format, d->stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(d->codec);
    d->flushing = false;
    return true;
}

} // namespace kit
