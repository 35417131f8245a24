#pragma once

#include <functional>

namespace sys {

// Tells the user that a choice could not be kept (the settings store or the keychain could not
// write its file): once, at the first failed write after one that was kept or since the data
// folder changed, not at every failed write. Thread-safe.
class SettingsNotice {
public:
    // What shows the notice (the base UI kit's toast); called on the main thread. A notice due
    // before there was a presenter (a failure early in the start) is shown by the one set.
    static void setPresenter(std::function<void()> presenter);
    // The outcome of one write of a stored choice.
    static void noteWrite(bool kept);
};

} // namespace sys
