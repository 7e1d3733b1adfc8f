#pragma once

namespace zeph {

/// Engine time, in seconds. It is summed in double precision so that it still moves after years.
class FrameClock {
public:
    /// A delta that is negative or not finite counts as no time at all.
    void Advance(double delta);

    double Time() const { return m_Time; }
    float Delta() const { return m_Delta; }

    /// The delta averaged over about the last five frames.
    float SmoothDelta() const { return m_SmoothDelta; }

private:
    double m_Time = 0;
    float m_Delta = 0;
    float m_SmoothDelta = 0;
};

}  // namespace zeph
