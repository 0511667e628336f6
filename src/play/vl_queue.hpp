#pragma once

#include <memory>

// A first-in, first-out queue of borrowed objects: the wall search queues the marbles it still has to
// look past. The objects stay owned by whoever owns them; the queue only refers to them.
template <typename T> class VLQueue {
public:
    // One place in the queue; each node owns the one behind it.
    struct VLQueueNode {
        T* value = nullptr;
        std::unique_ptr<VLQueueNode> nextNode; // towards the back
        VLQueueNode* prevNode = nullptr;       // towards the front
    };

    VLQueue() = default;
    ~VLQueue() {
        while (head) {
            head = std::move(head->nextNode);
        }
    }
    VLQueue(const VLQueue&) = delete;
    VLQueue& operator=(const VLQueue&) = delete;

    // Puts the object at the back. Returns 0.
    int Push(T* object) {
        auto node = std::make_unique<VLQueueNode>();
        node->value = object;
        node->prevNode = last;
        VLQueueNode* const added = node.get();
        if (head) {
            last->nextNode = std::move(node);
        } else {
            head = std::move(node);
        }
        last = added;
        ++count;
        return 0;
    }

    // Drops the front object; an empty queue stays empty. Returns 0.
    int DeleteFirst() {
        if (count <= 1) {
            head.reset();
            last = nullptr;
            count = 0;
            return 0;
        }
        head = std::move(head->nextNode);
        head->prevNode = nullptr;
        --count;
        return 0;
    }

    // The front object; null when the queue is empty.
    T* GetFirst() const { return count > 0 ? head->value : nullptr; }

    std::unique_ptr<VLQueueNode> head;
    VLQueueNode* last = nullptr;
    int count = 0;
};
