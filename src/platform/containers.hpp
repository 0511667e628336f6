#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// A list of shared objects in insertion order that can be changed while it is being walked: the game's
// lists of marbles, particles and buttons remove and append elements from inside their own walks.
template <typename T> class List {
public:
    class Walk;

    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void Add(std::shared_ptr<T> object) { items_.push_back(std::move(object)); }
    // Removes the first element that is this very object; false when the list does not hold it.
    bool Remove(const T* object);
    bool Remove(const std::shared_ptr<T>& object) { return Remove(object.get()); }
    void Clear();

    bool Contains(const std::shared_ptr<T>& object) const { return Find(object.get()) != items_.end(); }
    std::size_t Count() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }
    // Null when the list is empty.
    std::shared_ptr<T> First() const { return items_.empty() ? nullptr : items_.front(); }
    std::shared_ptr<T> Last() const { return items_.empty() ? nullptr : items_.back(); }

    // Front to back, for a range-for. The walk moves its cursor on before it hands an element out, so the
    // element in hand may be removed, and an element appended during the walk is reached unless the walk
    // was already at the last element. An element removed before the walk reaches it is skipped. The list
    // must outlive its walks.
    Walk Elements() const { return Walk(*this); }
    // Front to back for a walk that adds and removes nothing, as drawing does: no element is held on the
    // way, which a walk over hundreds of marbles each frame would pay for in shared counts.
    template <typename Visit> void ForEachUnchanged(Visit&& visit) const {
        for (const std::shared_ptr<T>& item : items_)
            visit(*item);
    }

private:
    using Items = std::list<std::shared_ptr<T>>;
    using Cursor = typename Items::const_iterator;

    Cursor Find(const T* object) const;

    Items items_;
    mutable std::vector<Cursor*> walkCursors_;
};

// One walk over a List; see List::Elements.
template <typename T> class List<T>::Walk {
public:
    class Iterator;
    struct End {};

    explicit Walk(const List& list) : list_(list), next_(list.items_.begin()) {
        list_.walkCursors_.push_back(&next_);
    }
    ~Walk() { std::erase(list_.walkCursors_, &next_); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    Iterator begin() { return Iterator(*this); }
    End end() const { return {}; }

private:
    // Takes the element under the cursor into hand and moves the cursor on; false at the end.
    bool Step() {
        if (next_ == list_.items_.end()) {
            return false;
        }
        current_ = *next_;
        ++next_;
        return true;
    }

    const List& list_;
    Cursor next_;
    std::shared_ptr<T> current_; // held here, so a removed element lives until the walk moves on
};

template <typename T> class List<T>::Walk::Iterator {
public:
    explicit Iterator(Walk& walk) : walk_(&walk), more_(walk.Step()) {}

    const std::shared_ptr<T>& operator*() const { return walk_->current_; }
    Iterator& operator++() {
        more_ = walk_->Step();
        return *this;
    }
    bool operator!=(End) const { return more_; }

private:
    Walk* walk_;
    bool more_;
};

template <typename T> bool List<T>::Remove(const T* const object) {
    const auto found = Find(object);
    if (found == items_.end()) {
        return false;
    }
    // A walk whose cursor stands on the element goes on with the one after it.
    for (Cursor* cursor : walkCursors_) {
        if (*cursor == found) {
            ++*cursor;
        }
    }
    items_.erase(found);
    return true;
}

template <typename T> void List<T>::Clear() {
    for (Cursor* cursor : walkCursors_) {
        *cursor = items_.end();
    }
    items_.clear();
}

template <typename T> typename List<T>::Cursor List<T>::Find(const T* const object) const {
    return std::find_if(items_.begin(), items_.end(),
                        [&](const std::shared_ptr<T>& item) { return item.get() == object; });
}

// Shared objects filed under keys and handed out in key order; the image and sound banks are these.
template <typename Key, typename T> class OrderedMap {
public:
    using Entries = std::map<Key, std::shared_ptr<T>>;

    // Files the object under the key, in place of any object filed there before.
    void Insert(const Key& key, std::shared_ptr<T> object) { entries_[key] = std::move(object); }
    bool Remove(const Key& key) { return entries_.erase(key) > 0; }
    void Clear() { entries_.clear(); }

    // Null when nothing is filed under the key.
    std::shared_ptr<T> Find(const Key& key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : found->second;
    }
    bool Contains(const Key& key) const { return entries_.contains(key); }
    std::size_t Count() const { return entries_.size(); }
    bool IsEmpty() const { return entries_.empty(); }

    typename Entries::const_iterator begin() const { return entries_.begin(); }
    typename Entries::const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
};

} // namespace platform
