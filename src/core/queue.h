#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace lanternfall {

/// A first-in, first-out queue of pointers, plain or owning. Taking from an empty one yields null.
/// Nodes are recycled, so a queue that has reached its working size allocates nothing.
template <class T>
class Queue {
public:
    Queue() = default;
    Queue(Queue&& other) noexcept { *this = std::move(other); }
    Queue& operator=(Queue&& other) noexcept {
        std::swap(_count, other._count);
        std::swap(_head, other._head);
        std::swap(_tail, other._tail);
        return *this;
    }
    ~Queue() {
        Clear();
        while (_temp) delete std::exchange(_temp, _temp->Next);
    }

    std::uint32_t Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    T Peek() const { return _head ? _head->Value : T{}; }

    void Enqueue(T value) {
        Node* node = _temp ? std::exchange(_temp, _temp->Next) : new Node;
        *node = {std::move(value), nullptr};
        (_head ? _tail->Next : _head) = node;
        _tail = node;
        ++_count;
    }

    T Dequeue() {
        if (!_head) return T{};
        Node* node = std::exchange(_head, _head->Next);
        node->Next = std::exchange(_temp, node);
        --_count;
        return std::exchange(node->Value, T{});
    }

    void Clear() {
        while (_head) Dequeue();
    }

    /// "(a, b)".
    std::string ToString() const {
        std::string text = "(";
        for (const Node* node = _head; node; node = node->Next) {
            if (node != _head) text += ", ";
            if (node->Value) text += TextOf(node->Value);
        }
        return text + ")";
    }

private:
    struct Node {
        T Value{};
        Node* Next = nullptr;
    };

    static std::string TextOf(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string>) {
            return value;
        } else {
            return value->ToString();
        }
    }

    std::uint32_t _count = 0;
    Node* _head = nullptr;
    Node* _tail = nullptr;
    /// The node taken last, and behind it the other spare ones.
    Node* _temp = nullptr;
};

}  // namespace lanternfall
