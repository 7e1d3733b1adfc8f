/*
 * Keeps the total time, the latest delta and a running average of deltas.
 */
#include "Engine/core/FrameClock.h"

#include <limits>

namespace zeph {

void FrameClock::Advance(double delta) {
    constexpr float Smoothing = 0.2f;
    const bool sound = delta >= 0 && delta <= std::numeric_limits<float>::max();
    if (!sound) delta = 0;

    m_Time += delta;
    m_Delta = float(delta);
    // Until the average is positive, the delta is taken whole.
    m_SmoothDelta += (m_Delta - m_SmoothDelta) * (m_SmoothDelta > 0 ? Smoothing : 1);
}

}  // namespace zeph
