#include "sys/Haptics.h"

#include "sys/Recording.h"

#include <algorithm>

namespace sys {
namespace {

// Never destroyed: a recording may be asked for while statics are torn down.
Recording<Haptics::Feedback>& feedbackLog() {
    static auto* r = new Recording<Haptics::Feedback>;
    return *r;
}

} // namespace

void Haptics::play(Kind kind, double intensity) {
    feedbackLog().append({kind, std::clamp(intensity, 0.0, 1.0)});
}

QList<Haptics::Feedback> Haptics::recorded() { return feedbackLog().items(); }

void Haptics::clear() { feedbackLog().clear(); }

} // namespace sys
