#pragma once
// The media module's parts, each in a file of its own so that OpenCV's and FFmpeg's headers are
// never compiled together.

#include "kit/media/MediaPlugin.h"

namespace bvmedia {

std::unique_ptr<kit::media::FaceCascade> makeFaceCascade();
std::unique_ptr<kit::media::VideoDecoder> openVideo(const QString& path);

} // namespace bvmedia
