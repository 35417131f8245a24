#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace kit {

// Reads the frames of a video file (MP4 and what else the installed decoders take) one at a time,
// as QImageReader reads an animated image: a local path or a resource path (":/…"). The sound
// track, if any, is skipped. Decoding runs in the caller's thread, one frame a call.
class VideoFileReader {
public:
    explicit VideoFileReader(const QString& path);
    ~VideoFileReader();
    VideoFileReader(const VideoFileReader&) = delete;
    VideoFileReader& operator=(const VideoFileReader&) = delete;

    // False when the file could not be opened or holds no decodable video; errorString() says why.
    bool isValid() const;
    QString errorString() const;
    // The next frame, or a null image at the end of the video or on a decoding error.
    QImage read();
    // Milliseconds each frame stays on screen, from the video's frame rate.
    int nextImageDelay() const;
    // Back to the first frame; false if the file cannot seek.
    bool rewind();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
