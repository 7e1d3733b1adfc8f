#pragma once

#include <cstdint>
#include <utility>

namespace zeph {

/// Holds a chart to thirty rebuilds a second of engine time, whatever the frame rate.
class RebuildGate {
public:
    /// True once in each thirtieth of a second.
    bool Opens(float time) {
        const auto step = std::int64_t(time * 30);
        return std::exchange(m_Step, step) != step;
    }

    /// Opens the gate for the next call, whatever its time.
    void Reset() { m_Step = -1; }

private:
    std::int64_t m_Step = -1;
};

}  // namespace zeph
