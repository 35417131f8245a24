#pragma once

#include <QByteArray>
#include <QList>
#include <cstdio>

namespace bench {

// A bench's switch for a profiler that records only the parts it is told: with the variable
// `variable` set to "<control fifo>,<ack fifo>" (perf record -D -1 --control fifo:<control>,<ack>),
// send("enable") and send("disable") bracket what a profile should hold, each waiting for the
// profiler's answer; without it they do nothing.
class PerfControl {
public:
    explicit PerfControl(const char* variable) {
        const QList<QByteArray> paths = qgetenv(variable).split(',');
        if (paths.size() != 2) return;
        m_control = std::fopen(paths[0].constData(), "w");
        m_ack = std::fopen(paths[1].constData(), "r");
    }
    PerfControl(const PerfControl&) = delete;
    PerfControl& operator=(const PerfControl&) = delete;
    ~PerfControl() {
        if (m_control) std::fclose(m_control);
        if (m_ack) std::fclose(m_ack);
    }
    bool isOn() const { return m_control && m_ack; }
    void send(const char* command) {
        if (!isOn()) return;
        std::fprintf(m_control, "%s\n", command);
        std::fflush(m_control);
        char reply[16];
        (void)std::fgets(reply, sizeof reply, m_ack);
    }

private:
    FILE* m_control = nullptr;
    FILE* m_ack = nullptr;
};

} // namespace bench
