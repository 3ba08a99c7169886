#pragma once

#include <QString>
#include <functional>

#include "platform/gui/ZasobnikPanelu.h"

class QKeyEvent;
class QWidget;

namespace kvizel {

class THodiny;
class TPracovniVlakno;

// Gesture codes as the window hands them on; the Left and Right keys act as the swipes.
namespace gesta {
inline constexpr int SwipeVlevo = 1;
inline constexpr int SwipeVpravo = 2;
inline constexpr int DlouhyDotyk = 264;
inline constexpr int DvojityDotyk = 265;
}  // namespace gesta

// A page of the window's page control as the back step, the keyboard and gestures see it.
struct TStrankaOkna {
  QWidget* Stranka = nullptr;
  // A page made when first used stands in the page control as an empty placeholder (Stranka)
  // until then; Postav makes it, and the controller hands it over with NahradStranku.
  std::function<void()> Postav;
  std::function<void()> Zpet;                // the back step while the page is on show
  std::function<bool(QKeyEvent*)> Klavesy;   // keys of the page; returns whether taken
  std::function<void(int, QWidget*)> Gesto;  // gesture code and the control it came from
  std::function<void()> PriZobrazeni;        // the page has come on show
};

// What the subsystems' controllers and jobs may ask of the main window. The window implements
// it; nothing below the shell sees the window itself.
class TSluzbyOkna {
 public:
  virtual ~TSluzbyOkna() = default;

  // The wait overlay: a plain one, or one with a progress bar and a counter "n / N".
  virtual void ZobrazStin(bool zobrazit, const QString& text) = 0;
  virtual void UkazPostup(const QString& text, int celkem) = 0;
  virtual void PosunPostup(int hotovo, int celkem) = 0;
  virtual void SkryjPostup() = 0;
  virtual void ZobrazInfoPanel(const QString& nadpis, const QString& text) = 0;
  virtual void SkryjInfoPanel() = 0;
  virtual void ZobrazVarovani(const QString& nadpis, const QString& text) = 0;
  virtual void ZobrazToast(const QString& text, bool dlouhy = false) = 0;

  // Pages.
  virtual void PrejdiNa(QWidget* stranka) = 0;
  virtual QWidget* AktualniStranka() const = 0;
  // The page control's next and previous page.
  virtual void actNextTab() = 0;
  virtual void actPrevTab() = 0;
  virtual void actMainTab() = 0;  // the home page

  // The one font size of all texts and the height of a wrapped text in it.
  virtual int VelikostPisma() const = 0;
  virtual qreal VyskaTextu(const QString& text, bool tucne = false) = 0;
  virtual void ZmenaVelikostiPisma() = 0;

  // The window that panels and dialogs belong to.
  virtual QWidget* Okno() = 0;
  virtual const THodiny& Hodiny() const = 0;

  // A page made when first used takes the place of its placeholder in the page control.
  virtual void NahradStranku(QWidget* zastupce, QWidget* stranka) = 0;

  // A full-window panel, registered once with its back-step and keyboard rules.
  virtual void PridejPanel(TPanelOkna panel) = 0;

  // Starts a job. A blocking job takes the window's input from this moment until it has
  // ended, so a second click or key queued behind the first cannot start the job again.
  virtual void SpustUlohu(TPracovniVlakno* uloha, bool blokuje = true) = 0;
};

}  // namespace kvizel
