/*
 * Repeats are dropped before the debounce so they cannot restart the 300 ms wait, and after it so
 * that going from a settled "a" to "ab" and quickly back emits nothing.
 */
#include "base/model/SettledSearchText.h"

#include "rx/Rx.h"
#include "rx/SharingScheduler.h"

#include <chrono>

rx::Observable<QString> settledSearchText(const rx::Observable<QString>& typed) {
    return typed.distinctUntilChanged().debounce(std::chrono::milliseconds(300), rx::SharingScheduler::current()).distinctUntilChanged();
}
