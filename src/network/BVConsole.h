#pragma once

#include <QString>
#include <functional>

// The request client's console lines: one line per call, to standard output unless a sink takes
// them (tests read them there). Never given secrets. Thread-safe.
namespace BVConsole {

void print(const QString& line);
// Replaces the output; an empty function restores standard output.
void setSink(std::function<void(const QString&)> sink);

} // namespace BVConsole
