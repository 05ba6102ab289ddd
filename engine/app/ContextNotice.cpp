/*
 * Keeps callbacks in a map under rising ids, so raise() calls them in order of subscription, while
 * a Subscription holds just its id and erases the entry when it ends; id 0 means none.
 */
#include "engine/app/ContextNotice.h"

#include <map>
#include <utility>
#include <vector>

namespace engine::app {

namespace {

std::map<uint64_t, std::function<void()>>& subscribers() {
    static std::map<uint64_t, std::function<void()>> calls;
    return calls;
}

void unsubscribe(uint64_t id) {
    if (id) subscribers().erase(id);
}

}  // namespace

ContextNotice::Subscription& ContextNotice::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        unsubscribe(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ContextNotice::Subscription::~Subscription() { unsubscribe(id_); }

ContextNotice::Subscription ContextNotice::subscribe(std::function<void()> call) {
    static uint64_t nextId = 1;
    subscribers()[nextId] = std::move(call);
    return Subscription(nextId++);
}

void ContextNotice::raise() {
    // The ids are copied first because calls may change the map: one added now waits for the next
    // notice, and one ended before its turn is skipped.
    std::vector<uint64_t> ids;
    for (const auto& [id, call] : subscribers()) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = subscribers().find(id);
        if (it == subscribers().end()) continue;
        auto call = it->second;  // the call may end its own subscription
        call();
    }
}

}  // namespace engine::app
