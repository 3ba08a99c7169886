#pragma once

#include <initializer_list>

#include <QLabel>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QToolButton>

namespace kvizel {

// Colours of the screens (ARGB).
namespace barvy {
inline constexpr QRgb SteelBlue = 0xFF4682B4;
inline constexpr QRgb Crimson = 0xFFDC143C;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Gold = 0xFFFFD700;
inline constexpr QRgb LightYellow = 0xFFFFFFE0;
inline constexpr QRgb PowderBlue = 0xFFB0E0E6;
inline constexpr QRgb DeepSkyBlue = 0xFF00BFFF;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb LimeGreen = 0xFF32CD32;
inline constexpr QRgb Pozadi = 0xFFF2F4F7;
}  // namespace barvy

// Sizes are in device-independent pixels, as the screens were designed.
void NastavPismo(QWidget* w, int velikost, bool tucne = false);
void NastavBarvuTextu(QWidget* w, QRgb argb);

// Marks texts that follow the application's one font size; the window resizes the marked
// texts of all its pages and panels when the size changes. Each screen marks its own.
void SledujPismo(QWidget* w);
void SledujPismo(QWidget* koren, std::initializer_list<const char*> jmena);
// Sets the size on every marked text below (and including) the root.
void ZmenPismoSledovanych(QWidget* koren, int velikost);

// A label with the given name, text and look; word-wrapped unless said otherwise.
QLabel* VytvorPopisek(QWidget* rodic, const QString& jmeno, const QString& text, int velikost,
                      bool tucne = false,
                      Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter,
                      bool zalomit = true);

// An icon from the program's resources (":/ikony/<jmeno>.svg"). A name without a resource
// gives an empty icon, a warning, and is kept for ChybejiciIkony().
QIcon Ikona(const QString& jmeno);
QPixmap Obrazek(const QString& jmeno, QSize velikost);
// Names asked for that have no resource, since the start (tests check it stays empty).
QStringList ChybejiciIkony();

// Readable width of a page's content on a wide window.
inline constexpr int SirkaSloupce = 900;
// Label-value rows: narrower, so a value stays near its caption.
inline constexpr int SirkaRadku = 560;
// Wraps a page's content in a centred column at most `sirka` wide; the page's bars stay
// outside it, full width. At the designed size the wrapper changes nothing.
QWidget* VeSloupci(QWidget* obsah, int sirka = SirkaSloupce);

// A flat icon button of the top and bottom bars: the icon stays on hover, a two-tone focus ring
// shows on any bar colour, and a disabled button shows its icon faded.
QToolButton* VytvorTlacitkoIkona(QWidget* rodic, const QString& jmeno, const QString& ikona,
                                 int velikost = 48, const QString& popis = {});

class TZaoblenyPanel;

// A rounded, clickable box with a centred bold caption: the touch-sized buttons of the screens.
TZaoblenyPanel* VytvorTlacitkoBox(QWidget* rodic, const QString& jmeno, const QString& jmenoPopisku,
                                  const QString& text, QRgb vypln, QRgb barvaTextu,
                                  QLabel** popisek = nullptr);

// A bar at the bottom of a page holding one such button in its middle.
QWidget* VytvorSpodniPruh(QWidget* rodic, QRgb barva, QWidget* tlacitko);

}  // namespace kvizel
