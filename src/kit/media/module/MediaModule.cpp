// The media module's entry.
#include "kit/media/module/MediaModule.h"

namespace {

class ModuleLibrary : public kit::media::Library {
public:
    std::unique_ptr<kit::media::FaceCascade> makeFaceCascade() override { return bvmedia::makeFaceCascade(); }
    std::unique_ptr<kit::media::VideoDecoder> openVideo(const QString& path) override { return bvmedia::openVideo(path); }
};

} // namespace

extern "C" Q_DECL_EXPORT kit::media::Library* bvMedia(int version) {
    if (version != kit::media::pluginVersion) return nullptr;
    static ModuleLibrary library;
    return &library;
}
