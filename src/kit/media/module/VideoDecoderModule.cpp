// The one place the app uses FFmpeg.
#include "kit/media/module/MediaModule.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace bvmedia {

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

class FFmpegVideoDecoder : public kit::media::VideoDecoder {
public:
    explicit FFmpegVideoDecoder(const QString& path) {
        if (!open(path) && m_error.isEmpty()) m_error = QStringLiteral("the video could not be read");
    }
    ~FFmpegVideoDecoder() override;

    QString errorString() const override { return m_error; }
    int nextImageDelay() const override { return m_delayMs; }
    QImage read() override;
    bool rewind() override;

private:
    QFile m_file;
    QString m_error;
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    SwsContext* m_scaler = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    int m_stream = -1;
    int m_delayMs = 40;
    bool m_flushing = false;

    bool open(const QString& path);
    QImage toImage();
};

FFmpegVideoDecoder::~FFmpegVideoDecoder() {
    sws_freeContext(m_scaler);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);  // frees the format context only; the custom I/O context is ours
    if (m_io) av_freep(&m_io->buffer);
    avio_context_free(&m_io);
}

bool FFmpegVideoDecoder::open(const QString& path) {
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferSize));
    m_io = avio_alloc_context(buffer, ioBufferSize, 0, &m_file, readFromDevice, nullptr, seekInDevice);
    m_format = avformat_alloc_context();
    if (!m_io || !m_format) {
        if (!m_io) av_free(buffer);
        m_error = QStringLiteral("out of memory");
        return false;
    }
    m_format->pb = m_io;
    m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (int e = avformat_open_input(&m_format, nullptr, nullptr, nullptr); e < 0) {
        m_format = nullptr;  // freed by the failed open
        m_error = describe(e);
        return false;
    }
    if (int e = avformat_find_stream_info(m_format, nullptr); e < 0) {
        m_error = describe(e);
        return false;
    }
    const AVCodec* decoder = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m_stream < 0 || !decoder) {
        m_error = QStringLiteral("no video stream that this machine can decode");
        return false;
    }
    AVStream* video = m_format->streams[m_stream];
    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec || avcodec_parameters_to_context(m_codec, video->codecpar) < 0) {
        m_error = QStringLiteral("the video's decoder could not be set up");
        return false;
    }
    if (int e = avcodec_open2(m_codec, decoder, nullptr); e < 0) {
        m_error = describe(e);
        return false;
    }
    AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) m_delayMs = std::max(1, int(1000.0 * rate.den / rate.num + 0.5));
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    return m_packet && m_frame;
}

QImage FFmpegVideoDecoder::toImage() {
    const int w = m_frame->width;
    const int h = m_frame->height;
    m_scaler = sws_getCachedContext(m_scaler, w, h, AVPixelFormat(m_frame->format), w, h, AV_PIX_FMT_RGB32, SWS_BILINEAR,
                                    nullptr, nullptr, nullptr);
    if (!m_scaler) return {};
    QImage image(w, h, QImage::Format_RGB32);  // both are 0xffRRGGBB words in the machine's byte order
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, h, planes, strides);
    return image;
}

QImage FFmpegVideoDecoder::read() {
    if (!m_error.isEmpty()) return {};
    for (;;) {
        const int received = avcodec_receive_frame(m_codec, m_frame);
        if (received == 0) {
            QImage image = toImage();
            av_frame_unref(m_frame);
            return image;
        }
        if (received != AVERROR(EAGAIN)) return {};  // the end, or a broken stream
        if (m_flushing) return {};
        const int e = av_read_frame(m_format, m_packet);
        if (e < 0) {
            // No more packets: drain the frames the decoder still holds.
            m_flushing = true;
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream) avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
    }
}

bool FFmpegVideoDecoder::rewind() {
    if (!m_error.isEmpty()) return false;
    if (av_seek_frame(m_format, m_stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(m_codec);
    m_flushing = false;
    return true;
}

} // namespace

std::unique_ptr<kit::media::VideoDecoder> openVideo(const QString& path) { return std::make_unique<FFmpegVideoDecoder>(path); }

} // namespace bvmedia
