/*
 * Turns a read table description into a drawable layout at one font size, measuring texts only
 * through the TMeridloTextu interface. RozlozTabulku copies the grid and clamps spans to its edge.
 * It then fixes column widths from minimums and unspanned, unwrapped texts, and gives spanning
 * cells the sum of their columns. Only after that does it measure row heights, so wrapped texts
 * use their final width. Positions accumulate from the table's Left and Top. Each cell with text
 * becomes a TKresbaBunky, and two spacers extend the content size by the left and top margins. The
 * zoom helpers step the font size by 2 within the header's bounds.
 */
#include "attachments/RozlozeniTabulky.h"

#include <algorithm>
#include <numeric>

namespace kvizel {

// Only the upper bound is checked before adding: 98 gives 100, and 100 gives nothing.
std::optional<int> VelikostPoZvetseni(int velikost) {
  if (velikost >= NejvetsiVelikostPrilohy) return std::nullopt;
  return velikost + 2;
}

// 4 gives 2, while 3 or 2 give nothing, so the result never falls below NejmensiVelikostPrilohy.
std::optional<int> VelikostPoZmenseni(int velikost) {
  if (velikost < NejmensiVelikostPrilohy + 2) return std::nullopt;
  return velikost - 2;
}

// An empty text adds no width, so an empty cell widens its column only through MinWidth. Example:
// a text measured at 40 gives 60.
double SirkaTextu(const TMeridloTextu& meridlo, const QString& text, bool tucne, int velikost) {
  if (text.isEmpty()) return 0;
  return meridlo.SirkaBezZalomeni(text, tucne, velikost) + 2 * OkrajTextu;
}

// The wrap width is the cell width less both margins, floored at 1 so a zero or narrow cell still
// gives the measurer a positive box. Example: width 60 wraps at 40, and the measured height plus
// 20 is returned.
double VyskaBunky(const TMeridloTextu& meridlo, const QString& text, bool tucne, bool zalomit,
                  double sirka, int velikost) {
  if (text.isEmpty()) return 0;
  const double vyska =
      zalomit ? meridlo.VyskaZalomena(text, tucne, velikost, std::max(1.0, sirka - 2 * OkrajTextu))
              : meridlo.VyskaBezZalomeni(text, tucne, velikost);
  return vyska + 2 * OkrajTextu;
}

TRozlozeniTabulky RozlozTabulku(const TPopisTabulky& popis, const TMeridloTextu& meridlo,
                                int velikost) {
  TRozlozeniTabulky v;
  const int sloupcu = popis.PocetSloupcu;
  const int radku = popis.PocetRadku;
  // A grid with no column or row, or whose cell count differs from columns × rows, gives the
  // default empty layout: no cells, no spacers and MaMezery false. Everything below relies on at
  // least one column and one row.
  if (sloupcu <= 0 || radku <= 0 ||
      popis.Tabulka.size() != static_cast<size_t>(sloupcu) * static_cast<size_t>(radku))
    return v;
  v.PocetSloupcu = sloupcu;
  v.PocetRadku = radku;
  // The layout works on its own copy, so the description stays as read for the next zoom step.
  v.Tabulka = popis.Tabulka;
  const auto bunka = [&](int c, int r) -> TTabulka& {
    return v.Tabulka[static_cast<size_t>(c) * static_cast<size_t>(radku) + static_cast<size_t>(r)];
  };
  // Spans are cut at the edge here too, for descriptions not made by the reader.
  for (int c = 0; c < sloupcu; ++c)
    for (int r = 0; r < radku; ++r) {
      TTabulka& b = bunka(c, r);
      // Example: in a 3-column grid, SplitW 5 at column 1 becomes 2, and a negative span becomes
      // 0.
      b.SplitW = std::clamp(b.SplitW, 0, sloupcu - c);
      b.SplitH = std::clamp(b.SplitH, 0, radku - r);
    }

  // Column widths: every minimum counts; only texts that neither wrap nor span widen.
  v.SirkySloupcu.assign(static_cast<size_t>(sloupcu), 0.0);
  for (int c = 0; c < sloupcu; ++c) {
    double w = 0;
    for (int r = 0; r < radku; ++r) {
      const TTabulka& b = bunka(c, r);
      w = std::max(w, b.MinWidth);
      // Wrapped and spanning cells are left out here, because their widths come from the columns
      // rather than setting them.
      if (!b.Wrap && b.SplitW == 0) w = std::max(w, SirkaTextu(meridlo, b.Text, b.Bold, velikost));
    }
    v.SirkySloupcu[static_cast<size_t>(c)] = w;
    for (int r = 0; r < radku; ++r)
      if (bunka(c, r).SplitW == 0) bunka(c, r).Width = w;
  }
  for (int c = 0; c < sloupcu; ++c)
    for (int r = 0; r < radku; ++r) {
      TTabulka& b = bunka(c, r);
      // Example: SplitW 2 at column 1 with column widths 50, 60 and 70 gives 60 + 70 = 130.
      if (b.SplitW > 0)
        b.Width =
            std::accumulate(v.SirkySloupcu.begin() + c, v.SirkySloupcu.begin() + c + b.SplitW, 0.0);
    }

  // Row heights from the final widths, so a wrapping cell wraps at its whole spanned width.
  v.VyskyRadku.assign(static_cast<size_t>(radku), 0.0);
  for (int r = 0; r < radku; ++r) {
    double h = 0;
    for (int c = 0; c < sloupcu; ++c) {
      const TTabulka& b = bunka(c, r);
      h = std::max(h, b.MinHeight);
      // The text height of a cell spanning rows is not measured. It only takes the sum of the rows
      // it covers, set in the next loop.
      if (b.SplitH == 0)
        h = std::max(h, VyskaBunky(meridlo, b.Text, b.Bold, b.Wrap, b.Width, velikost));
    }
    v.VyskyRadku[static_cast<size_t>(r)] = h;
    for (int c = 0; c < sloupcu; ++c)
      if (bunka(c, r).SplitH == 0) bunka(c, r).Height = h;
  }
  for (int c = 0; c < sloupcu; ++c)
    for (int r = 0; r < radku; ++r) {
      TTabulka& b = bunka(c, r);
      if (b.SplitH > 0)
        b.Height =
            std::accumulate(v.VyskyRadku.begin() + r, v.VyskyRadku.begin() + r + b.SplitH, 0.0);
    }

  // Positions.
  std::vector<double> x(static_cast<size_t>(sloupcu)), y(static_cast<size_t>(radku));
  // Positions are running sums: column c starts at Left plus the widths of the columns before it.
  // Example: Left 10 with widths 50 and 60 gives 10, 60 and 120.
  x[0] = popis.Left;
  for (size_t c = 1; c < x.size(); ++c) x[c] = x[c - 1] + v.SirkySloupcu[c - 1];
  y[0] = popis.Top;
  for (size_t r = 1; r < y.size(); ++r) y[r] = y[r - 1] + v.VyskyRadku[r - 1];

  double pravy = 0, dolni = 0;
  for (int c = 0; c < sloupcu; ++c)
    for (int r = 0; r < radku; ++r) {
      TTabulka& b = bunka(c, r);
      b.Left = x[static_cast<size_t>(c)];
      b.Top = y[static_cast<size_t>(r)];
      // Every grid position gets its Left and Top, but only cells with text are drawn.
      if (b.Text.isEmpty()) continue;
      TKresbaBunky k;
      k.Sloupec = c;
      k.Radek = r;
      k.Ramecek = QRectF(b.Left, b.Top, b.Width, b.Height);
      // The label box is relative to the rectangle and shrinks to zero rather than going negative
      // for cells under 10 wide or high.
      k.Popis = QRectF(OkrajPopisku, OkrajPopisku, std::max(0.0, b.Width - 2 * OkrajPopisku),
                       std::max(0.0, b.Height - 2 * OkrajPopisku));
      // Neighbours share single lines: each cell draws its right and bottom side, the first
      // column and row add the outer left and top.
      k.Hrany.Leva = c == 0;
      k.Hrany.Horni = r == 0;
      k.Hrany.Prava = true;
      // noFrame only drops the bottom line, and the last row keeps that line so the table stays
      // closed.
      k.Hrany.Dolni = !b.noFrame || r == radku - 1;
      k.BColor = b.BColor;
      k.FColor = b.FColor;
      k.Text = b.Text;
      k.Bold = b.Bold;
      k.Wrap = b.Wrap;
      k.CenterW = b.CenterW;
      k.CenterH = b.CenterH;
      const QString kde = QString::number(c) + QLatin1Char('_') + QString::number(r);
      k.JmenoRamecku = QStringLiteral("rctTab_") + kde;
      k.JmenoPopisku = QStringLiteral("lblTab_") + kde;
      // pravy and dolni collect the outermost edges of the drawn cells for the content size.
      pravy = std::max(pravy, k.Ramecek.right());
      dolni = std::max(dolni, k.Ramecek.bottom());
      v.Bunky.push_back(std::move(k));
    }

  // The spacers repeat left and top as the margins on the right and at the bottom.
  const TTabulka& vpravo = bunka(sloupcu - 1, 0);
  // Mezera0X starts at the right edge of the last column, level with the first row, and is as wide
  // as the table's left margin. MezeraX0 starts below the last row, under the first column, and is
  // as high as the top margin. Example: Left 10 with columns ending at 200 gives a spacer from 200
  // to 210.
  v.Mezera0X = QRectF(vpravo.Left + v.SirkySloupcu.back(), vpravo.Top, popis.Left, OkrajTextu);
  const TTabulka& dole = bunka(0, radku - 1);
  v.MezeraX0 = QRectF(dole.Left, dole.Top + v.VyskyRadku.back(), OkrajTextu, popis.Top);
  v.MaMezery = true;
  pravy = std::max({pravy, v.Mezera0X.right(), v.MezeraX0.right()});
  dolni = std::max({dolni, v.Mezera0X.bottom(), v.MezeraX0.bottom()});
  // Rozsah is measured from the origin, so it includes the left and top margins as well as the
  // mirrored ones.
  v.Rozsah = QSizeF(pravy, dolni);
  return v;
}

}  // namespace kvizel
