#pragma once

#include <QString>
#include <functional>

// Runs `block` at most once per token for the whole run, on the calling thread. Concurrent callers
// with one token wait until the one that runs it has returned; a block may call runOnce again.
void runOnce(const QString& token, const std::function<void()>& block);
