/*
 * Turns a finished test's counts into a result record, formats each field as the results screen
 * shows it, and copies the record and the questions into the protocol. The protocol's fields come
 * from the same Text helpers, so the screen and the printout agree.
 */
#include "study/VysledekTestu.h"

#include "study/Hodnoceni.h"

namespace kvizel {

TVysledekTestu VyhodnotTest(const TNacteneOtazky& otazky, int spravnych, int pocetOtazek,
                            int pozadovanaUspesnost, int dobaTestu, int pouzitoSekund,
                            QDateTime zacatek, QDateTime konec) {
  TVysledekTestu v;
  v.PocetOtazek = pocetOtazek;
  // Example: a course of 25 questions whose test had 20 pages keeps 25 in PocetOtazek and 20 here.
  v.PocetStranek = int(otazky.size());
  v.SpravnychOdpovedi = spravnych;
  v.PozadovanaUspesnost = pozadovanaUspesnost;
  // Counted against the course's number of questions, also when the test had fewer.
  v.Procento = ProcentoTestu(spravnych, pocetOtazek);
  v.Prospel = Prospel(v.Procento, pozadovanaUspesnost);
  v.DobaTestu = dobaTestu;
  v.PouzitoSekund = pouzitoSekund;
  v.Zacatek = std::move(zacatek);
  v.Konec = std::move(konec);
  return v;
}

QString TextPoctuOtazek(const TVysledekTestu& v) {
  return QString::number(v.PocetOtazek);
}

QString TextSpravnych(const TVysledekTestu& v) {
  return QString::number(v.SpravnychOdpovedi);
}

QString TextDobyTestu(const TVysledekTestu& v) {
  return TextDobyVypracovani(v.DobaTestu);
}

QString TextPouziteDoby(const TVysledekTestu& v) {
  return TextDoby(v.PouzitoSekund);
}

QString TextPozadovane(const TVysledekTestu& v) {
  return QString::number(v.PozadovanaUspesnost) + QStringLiteral(" %");
}

QString TextDosazene(const TVysledekTestu& v, const QLocale& locale) {
  // Unlike the required mark, the achieved percentage goes through the locale, so a decimal comma
  // can appear.
  return TextProcentaTestu(v.Procento, locale) + QStringLiteral(" %");
}

QString TextVysledku(const TVysledekTestu& v) {
  return v.Prospel ? QString::fromUtf8("PROSPĚL") : QString::fromUtf8("NEPROSPĚL");
}

QString TextVerzeOtazek(const QString& verze) {
  return QString::fromUtf8("Verze otázek: ") + verze;
}

TProtokol SestavProtokol(const TVysledekTestu& v, const TNacteneOtazky& otazky,
                         const QString& jmeno, const QLocale& locale) {
  TProtokol p;
  // VyhodnotTest leaves NazevKurzu and VerzeOtazek empty, so the caller fills them on the record
  // before this runs.
  p.Nadpis = v.NazevKurzu;
  p.Verze = TextVerzeOtazek(v.VerzeOtazek);
  p.Jmeno = jmeno;
  // The date and time patterns are fixed and ignore the locale, which only formats the achieved
  // percentage.
  p.Datum = v.Zacatek.toString(QStringLiteral("dd.MM.yyyy"));
  p.Zahajeno = v.Zacatek.toString(QStringLiteral("HH:mm:ss"));
  p.Ukonceno = v.Konec.toString(QStringLiteral("HH:mm:ss"));
  p.DobaTestu = TextDobyTestu(v);
  p.DobaZpracovani = TextPouziteDoby(v);
  p.PocetOtazek = TextPoctuOtazek(v);
  p.SpravnychOdpovedi = TextSpravnych(v);
  p.Pozadovano = TextPozadovane(v);
  p.Dosazeno = TextDosazene(v, locale);
  p.Vysledek = TextVysledku(v);
  for (const TOtazka& q : otazky) {
    TProtokolOtazka o;
    o.Cislo = q.Cislo;
    o.Popis = q.Popis.Text();
    o.Vybrano = q.Vybrano;
    o.Spravne = q.SpravnaOdpoved;
    o.Obrazek = q.CisloObrazku;
    // Each question must carry at least three answers; exactly the first three are copied.
    for (size_t i = 0; i < 3; ++i) o.Odpovedi[i] = q.Odpoved[i].Popis.Text();
    p.Otazky.push_back(o);
  }
  return p;
}

}  // namespace kvizel
