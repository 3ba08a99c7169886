#pragma once

#include <functional>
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

// Light or dark look of the whole program. The colours above are the light look; each use names
// its role (a fill or a text) and gets the dark counterpart while the dark look is on.
bool TmavyVzhled();
QRgb BarvaVyplne(QRgb svetla);  // fills, lines and frames
QRgb BarvaPisma(QRgb svetla);   // texts
// The desktop's colour scheme where Qt reports it; light otherwise.
bool TmavaPlocha();
// Switches the look and applies it at once to every widget there is; widgets made later take
// it when they are made (the helpers here) or painted.
void NastavTmavyVzhled(bool tmavy);

// Sizes are in device-independent pixels, as the screens were designed.
void NastavPismo(QWidget* w, int velikost, bool tucne = false);
// NastavPismo once `w` is first shown. Text fields lay out their text on every font change,
// which loads the font at once: for fields of panels and pages nobody has opened yet.
void NastavPismoPriZobrazeni(QWidget* w, int velikost, bool tucne = false);
// The text colour is remembered in its light value, so a change of look can set it again.
void NastavBarvuTextu(QWidget* w, QRgb argb);
// A style sheet whose #rrggbb colours follow the look: after "color:" a text, else a fill.
void NastavStyl(QWidget* w, const QString& styl);
// An icon button whose icon follows the look (a dark arrow on a light bar, say).
void NastavIkonuVzhledu(QToolButton* b, const QString& svetla, const QString& tmava);
// A widget drawn on white in either look: question pictures and attachment tables stay
// readable as they were made.
void SvetlePozadi(QWidget* w);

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
// Rendered at the screen's pixel ratio.
QPixmap Obrazek(const QString& jmeno, QSize velikost);
// Gives the label that picture (through `uprava`, when given) when the label is first shown:
// the pictures of pages and panels nobody has opened yet cost the start of the program nothing.
void ObrazekPriZobrazeni(QLabel* l, const QString& jmeno, QSize velikost,
                         std::function<QPixmap(const QPixmap&)> uprava = {});
// The largest pixel ratio of the screens (1 without a GUI): bake pixmaps at size × this.
qreal PomerPixelu();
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
