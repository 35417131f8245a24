#include "network/BVConsole.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex mutex;
std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> current;
    return current;
}
} // namespace

void BVConsole::print(const QString& line) {
    std::lock_guard lock(mutex);
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void BVConsole::setSink(std::function<void(const QString&)> newSink) {
    std::lock_guard lock(mutex);
    sink() = std::move(newSink);
}
