/*
 * Turns the outcomes of settings writes into at most one notice per run of failures. Both entry
 * points share one locked state: a failure marks the user as told, and a kept write or a new data
 * folder clears that mark. Fail, fail, kept, fail therefore gives two notices.
 */
#include "sys/SettingsNotice.h"

#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QMutex>

namespace sys {

namespace {

struct SettingsNoticeState {
    QMutex lock;
    std::function<void()> presenter;
    bool told = false;
    bool waiting = false; // told before a presenter was there: shown once there is one
    SettingsNoticeState() {
        DataFolder::onChange([this] {
            QMutexLocker locked(&lock);
            told = false;
            waiting = false;
        });
    }
};

SettingsNoticeState& settingsNoticeState() {
    static SettingsNoticeState state;
    return state;
}

} // namespace

void SettingsNotice::setPresenter(std::function<void()> presenter) {
    SettingsNoticeState& state = settingsNoticeState();
    QMutexLocker locked(&state.lock);
    state.presenter = std::move(presenter);
    // An empty presenter leaves the notice waiting for a later one.
    if (state.waiting && state.presenter) {
        state.waiting = false;
        Dispatch::main(state.presenter);
    }
}

void SettingsNotice::noteWrite(bool kept) {
    SettingsNoticeState& state = settingsNoticeState();
    std::function<void()> presenter;
    {
        QMutexLocker locked(&state.lock);
        if (kept) {
            state.told = false;
            state.waiting = false;
            return;
        }
        if (state.told) return;
        state.told = true;
        presenter = state.presenter;
        // With no presenter the failure still counts as told, so later failures stay silent and
        // setPresenter delivers the one notice due.
        state.waiting = !presenter;
    }
    if (presenter) Dispatch::main(std::move(presenter));
}

} // namespace sys
