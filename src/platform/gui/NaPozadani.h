#pragma once

#include <functional>

namespace kvizel {

// A panel or page made the first time anything uses it: the window starts without building
// screens the user may never open. Reads like the plain pointer it stands for.
template <class T>
class TNaPozadani {
 public:
  // `vytvor` makes the widget; `propoj` wires it up, with the holder already giving it out.
  void Nastav(std::function<T*()> vytvor, std::function<void(T*)> propoj = {}) {
    vytvor_ = std::move(vytvor);
    propoj_ = std::move(propoj);
  }

  T* get() const {
    if (!w_ && vytvor_) {
      const auto vytvor = std::move(vytvor_);
      const auto propoj = std::move(propoj_);
      vytvor_ = nullptr;
      propoj_ = nullptr;
      w_ = vytvor();
      if (propoj) propoj(w_);
    }
    return w_;
  }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }  // NOLINT: stands in for the pointer

  // The widget when it has been made, else null; never makes it.
  T* JeLi() const { return w_; }

 private:
  mutable T* w_ = nullptr;
  mutable std::function<T*()> vytvor_;
  mutable std::function<void(T*)> propoj_;
};

}  // namespace kvizel
