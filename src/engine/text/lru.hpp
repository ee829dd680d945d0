#pragma once
// A bounded map that forgets what was used least recently.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::text_detail {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
  public:
    // Holds at most max_entries entries whose costs add up to at most max_cost; an entry
    // costing more than that on its own is not kept.
    LruCache(size_t max_entries, size_t max_cost)
        : max_entries_(max_entries), max_cost_(max_cost) {}

    // The value, now the most recently used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    void put(const Key& key, Value value, size_t cost) {
        if (auto it = index_.find(key); it != index_.end()) {
            cost_ -= it->second->cost;
            order_.erase(it->second);
            index_.erase(it);
        }
        if (cost > max_cost_ || max_entries_ == 0) return;
        while (!order_.empty() && (order_.size() >= max_entries_ || cost_ + cost > max_cost_)) {
            cost_ -= order_.back().cost;
            index_.erase(order_.back().key);
            order_.pop_back();
        }
        order_.push_front({key, std::move(value), cost});
        index_.emplace(key, order_.begin());
        cost_ += cost;
    }

    void clear() {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }
    size_t size() const { return order_.size(); }

  private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };
    size_t max_entries_, max_cost_, cost_ = 0;
    std::list<Entry> order_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine::text_detail
