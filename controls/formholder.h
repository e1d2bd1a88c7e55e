#pragma once

#include "controls/form.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace controls {

// One window of the application object: created (loaded) on first reference, one instance;
// a window that unloads is forgotten at once and built afresh on its next reference.
template <class T>
class FormHolder {
  public:
    explicit FormHolder(std::function<T*()> factory) : factory_(std::move(factory)) {}
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    ~FormHolder() { delete form_.data(); }

    // The window, loading it when it is not loaded.
    T& get() {
        if (form_.isNull()) {
            T* form = factory_();
            form_ = form;
            QObject::connect(form, &Form::unloaded, form, [this] { form_.clear(); });
        }
        return *form_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }

    // The loaded window, or nullptr; never loads it.
    T* loaded() const { return form_.data(); }
    bool isLoaded() const { return !form_.isNull(); }

  private:
    std::function<T*()> factory_;
    QPointer<T> form_;
};

}  // namespace controls
