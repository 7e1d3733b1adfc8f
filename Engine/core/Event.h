#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zeph {

/// Names one handler of an event. The default value names none.
enum class Subscription {};

/// Calls its handlers in the order they subscribed. A raise works on the handlers it found when it
/// began, and one that throws ends it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        const Subscription id{++m_LastId};
        List next = *m_Handlers;
        next.emplace_back(id, std::move(handler));
        m_Handlers = std::make_shared<const List>(std::move(next));
        return id;
    }

    void Unsubscribe(Subscription id) {
        List next = *m_Handlers;
        std::erase_if(next, [id](const auto& entry) { return entry.first == id; });
        m_Handlers = std::make_shared<const List>(std::move(next));
    }

    void Raise(Args... args) const {
        const auto snapshot = m_Handlers;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

private:
    using List = std::vector<std::pair<Subscription, Handler>>;

    std::shared_ptr<const List> m_Handlers = std::make_shared<const List>();
    int m_LastId = 0;
};

}  // namespace zeph
