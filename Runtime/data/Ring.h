#pragma once

#include <vector>

namespace zeph {

/// A ring of samples that is always full: a slot never written reads as 0.
class Ring final {
public:
    std::vector<float> Buf;
    /// The slot written next, which is also the oldest sample.
    int Head = 0;
    int Len;
    /// Samples per data-second.
    float Hz;

    Ring(int len, float hz) : Buf(len), Len(len), Hz(hz) {}

    void Push(float v) {
        Buf.at(Head) = v;
        if (++Head == Len) Head = 0;
    }

    /// The `i`th of the newest `n` samples, oldest first, for 0 <= i < n <= 4 * Len.
    float Back(int n, int i) const { return Buf.at(Len > 0 ? (i - n + Head + 4 * Len) % Len : 0); }
};

/// A ring of points, each as x, y and z. Its writer moves `Head` itself.
class Ring3 final {
public:
    std::vector<float> Buf;
    /// The point written next, which is also the oldest.
    int Head = 0;
    int Len;

    explicit Ring3(int len) : Buf(3 * std::size_t(len)), Len(len) {}
};

}  // namespace zeph
