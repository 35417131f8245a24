#pragma once

#include "sys/DataFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace bench {

// A data folder of the run's own, in place while the handle lives: a `setup` for run(), or a part of one.
inline std::shared_ptr<void> temporaryDataFolder() {
    auto data = std::make_shared<QTemporaryDir>();
    sys::DataFolder::setPath(data->path());
    return data;
}

// Runs the registered benchmarks inside a Qt application: a widget application on the offscreen
// platform (unless another one is asked for) when `gui`, else a core one. `setup` runs once the
// application exists; what it returns is kept until the benchmarks are done, and goes before the
// application does.
inline int run(int argc, char** argv, bool gui, const std::function<std::shared_ptr<void>()>& setup = {}) {
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = gui ? std::unique_ptr<QCoreApplication>(new QApplication(argc, argv))
                   : std::make_unique<QCoreApplication>(argc, argv);
    std::shared_ptr<void> kept = setup ? setup() : nullptr;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kept.reset();
    return 0;
}

} // namespace bench
