#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "attachments/Prilohy.h"

// The layout of an attachment's table: column widths, row heights, every drawn cell's box,
// borders and label, and the two spacers that give the scroll area its right and bottom
// margins. Texts are measured through an interface, so the same layout serves the screen (real
// font metrics) and the tests (exact numbers).
namespace kvizel {

// Added on each side of a measured text, and the thickness of the spacers.
inline constexpr int OkrajTextu = 10;
// Margin between a cell's box and its label.
inline constexpr int OkrajPopisku = 5;

// Font sizes of the tables: 18 is "1:1"; the zoom moves by 2 within 2 to 100.
inline constexpr int VychoziVelikostPrilohy = 18;
inline constexpr int NejmensiVelikostPrilohy = 2;
inline constexpr int NejvetsiVelikostPrilohy = 100;

// The size after the plus button, or nothing when the size is already 100 or more (then no
// overlay is shown and the table stays).
std::optional<int> VelikostPoZvetseni(int velikost);
// The size after the minus button, or nothing below 4.
std::optional<int> VelikostPoZmenseni(int velikost);
// The "1:1" button always gives 18.
constexpr int VelikostPrilohy1() {
  return VychoziVelikostPrilohy;
}

// Measures texts in the table font (one family; only size and weight vary). A text may hold
// line breaks ("\r", "\n" or both): each starts a new line.
class TMeridloTextu {
 public:
  virtual ~TMeridloTextu() = default;
  // Width of the widest line, laid out without wrapping.
  virtual double SirkaBezZalomeni(const QString& text, bool tucne, int velikost) const = 0;
  // Height of the text laid out without wrapping.
  virtual double VyskaBezZalomeni(const QString& text, bool tucne, int velikost) const = 0;
  // Height of the text wrapped at `sirka` (never below 1).
  virtual double VyskaZalomena(const QString& text, bool tucne, int velikost,
                               double sirka) const = 0;
};

// 0 for an empty text, else the unwrapped width + 2 x 10.
double SirkaTextu(const TMeridloTextu& meridlo, const QString& text, bool tucne, int velikost);
// 0 for an empty text; wrapping at sirka - 20 or unwrapped, + 2 x 10.
double VyskaBunky(const TMeridloTextu& meridlo, const QString& text, bool tucne, bool zalomit,
                  double sirka, int velikost);

struct THrany {
  bool Leva = false, Horni = false, Prava = false, Dolni = false;
  bool operator==(const THrany&) const = default;
};

// One cell to draw: a rectangle "rctTab_c_r" with a label "lblTab_c_r" inside it.
struct TKresbaBunky {
  int Sloupec = 0, Radek = 0;
  QRectF Ramecek;  // in the scroll area
  QRectF Popis;    // the label, relative to the rectangle (margins 5)
  THrany Hrany;    // thin black lines on these sides
  std::uint32_t BColor = 0, FColor = 0xFF000000u;  // ARGB
  QString Text;
  bool Bold = false, Wrap = false;
  bool CenterW = true, CenterH = true;
  QString JmenoRamecku, JmenoPopisku;
};

struct TRozlozeniTabulky {
  int PocetSloupcu = 0, PocetRadku = 0;
  std::vector<double> SirkySloupcu, VyskyRadku;
  // Every grid position with Left, Top, Width and Height set; indexed as in TPopisTabulky.
  std::vector<TTabulka> Tabulka;
  // Cells with text, column by column and within a column row by row.
  std::vector<TKresbaBunky> Bunky;
  // "rctTab_0X" right of the first row, "rctTab_X0" below the first column; empty rectangles
  // (and no spacers at all) for a table with nothing to draw.
  QRectF Mezera0X, MezeraX0;
  bool MaMezery = false;
  // The size the scroll area's content needs: every rectangle and spacer fits inside it.
  QSizeF Rozsah;
};

// Measures and places the table at the given font size; the input is left as read, so a zoom
// step lays out the same description again.
TRozlozeniTabulky RozlozTabulku(const TPopisTabulky& popis, const TMeridloTextu& meridlo,
                                int velikost);

}  // namespace kvizel
