#pragma once

#include "simulator/SimServer.h"

#include <gtest/gtest.h>
#include <memory>

namespace bvtest {

// The broker simulator serving on a free local port; null, with the test failed, when it cannot start.
// Its demo and verified users hold their seeded orders unless `options.seedBooks` is off.
inline std::unique_ptr<SimServer> startSimulator(const SimOptions& options = {}) {
    auto created = SimServer::create(options);
    if (!created) {
        ADD_FAILURE() << "the simulator could not be created: " << created.error().toStdString();
        return nullptr;
    }
    if (auto started = (*created)->start(0); !started) {
        ADD_FAILURE() << "the simulator could not start: " << started.error().toStdString();
        return nullptr;
    }
    return std::move(*created);
}

} // namespace bvtest
