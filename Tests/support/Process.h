#pragma once

#include "support/Inspect.h"

#include <functional>
#include <optional>

namespace zeph {

/// Asks again and again until the answer is yes, and gives up only after a long time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A running program. It is ended with this object, or with the test.
class Process {
public:
    /// Each of `environment` is NAME=value to set, or NAME to unset.
    explicit Process(const Lines& command, const Lines& environment = {});
    ~Process();

    std::string Output() const { return ReadFile(m_Folder / "out"); }
    std::string Errors() const { return ReadFile(m_Folder / "err"); }

    /// Waits until its standard output holds `text`.
    testing::AssertionResult Prints(std::string_view text);

    void Signal(int number) const;
    /// Waits for its status: 128 plus the signal if one killed it, and -1 if it will not end.
    int Wait();

private:
    bool HasEnded();

    TemporaryFolder m_Folder;
    int m_Id = 0;
    std::optional<int> m_Status;
};

Lines SplitLines(const std::string& text);

}  // namespace zeph
