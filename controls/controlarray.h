#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace controls {

// A control array: elements by index, gaps allowed (Label1 with elements 0 to 9 and 11 to 21).
// The elements are children of the widget they are created in and belong to the array.
template <class T>
class ControlArray {
  public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Creates element index as new T(args...); an existing element of that index is replaced.
    template <class... Args>
    T& create(int index, Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *element;
        elements_[index] = std::move(element);
        return ref;
    }

    bool contains(int index) const { return elements_.count(index) != 0; }

    // An index without an element is a program fault: callers with computed indexes test
    // contains() first.
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& at(int index) const {
        const auto it = elements_.find(index);
        if (it == elements_.end()) {
            throw std::out_of_range("control array has no element " + std::to_string(index));
        }
        return *it->second;
    }

    // The indexes that have an element, ascending.
    std::vector<int> indexes() const {
        std::vector<int> result;
        result.reserve(elements_.size());
        for (const auto& entry : elements_) {
            result.push_back(entry.first);
        }
        return result;
    }
    int count() const { return static_cast<int>(elements_.size()); }
    int lowerBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int upperBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

    // Connects a signal of every element to handler(index, signal arguments...), the
    // single event handler of a Windows control array.
    template <class C, class... SignalArgs, class Handler>
    void connect(void (C::*signal)(SignalArgs...), Handler handler) {
        for (auto& entry : elements_) {
            const int index = entry.first;
            QObject::connect(entry.second.get(), signal, entry.second.get(),
                             [handler, index](SignalArgs... args) {
                                 handler(index, std::forward<SignalArgs>(args)...);
                             });
        }
    }

    template <class F>
    void forEach(F f) {
        for (auto& entry : elements_) {
            f(entry.first, *entry.second);
        }
    }

  private:
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace controls
