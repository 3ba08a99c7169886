#pragma once

#include <QWidget>
#include <functional>

#include "platform/gui/NaPozadani.h"
#include "platform/gui/SluzbyOkna.h"

namespace kvizel {

// A page of the page control made when first used. Until then an empty placeholder holds its
// place in the control's order; once made, the page takes the placeholder's place.
template <class T>
class TOdlozenaStranka : public TNaPozadani<T> {
 public:
  // `propoj` wires the new page up and shows the state of the moment on it.
  void Nastav(TSluzbyOkna& sluzby, std::function<void(T*)> propoj) {
    TNaPozadani<T>::Nastav([] { return new T; },
                           [this, &sluzby, propoj = std::move(propoj)](T* stranka) {
                             propoj(stranka);
                             if (zastupce_) sluzby.NahradStranku(zastupce_, stranka);
                           });
  }

  // The page's entry for the page control: the page when made, else its placeholder.
  TStrankaOkna Zaznam() {
    TStrankaOkna s;
    if (T* hotova = this->JeLi()) {
      s.Stranka = hotova;
    } else {
      zastupce_ = new QWidget;
      s.Stranka = zastupce_;
      s.Postav = [this] { this->get(); };
    }
    return s;
  }

 private:
  QWidget* zastupce_ = nullptr;
};

}  // namespace kvizel
