#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "course/Model.h"
#include "protocol/Protokol.h"

namespace kvizel {

// A finished test as the evaluation found it. The results screen and the protocol both show
// this record; neither reads the other.
struct TVysledekTestu {
  QString NazevKurzu;    // the course's title
  QString VerzeOtazek;   // the version of its questions
  int PocetOtazek = 0;   // questions a test should have by the course's rules
  int PocetStranek = 0;  // questions the test had
  int SpravnychOdpovedi = 0;
  int PozadovanaUspesnost = 0;  // pass mark in per cent
  float Procento = 0;
  bool Prospel = false;
  int DobaTestu = 0;      // minutes allowed
  int PouzitoSekund = 0;  // seconds used
  QDateTime Zacatek;
  QDateTime Konec;
};

// Evaluates the answered questions against the course's rules.
TVysledekTestu VyhodnotTest(const TNacteneOtazky& otazky, int spravnych, int pocetOtazek,
                            int pozadovanaUspesnost, int dobaTestu, int pouzitoSekund,
                            QDateTime zacatek, QDateTime konec);

// The texts of the results screen, which the protocol repeats.
QString TextPoctuOtazek(const TVysledekTestu& v);
QString TextSpravnych(const TVysledekTestu& v);
QString TextDobyTestu(const TVysledekTestu& v);
QString TextPouziteDoby(const TVysledekTestu& v);
QString TextPozadovane(const TVysledekTestu& v);
QString TextDosazene(const TVysledekTestu& v, const QLocale& locale);
QString TextVysledku(const TVysledekTestu& v);
// The course's question version as the home page and the protocol show it.
QString TextVerzeOtazek(const QString& verze);

// The exchange file's content for the printing program.
TProtokol SestavProtokol(const TVysledekTestu& v, const TNacteneOtazky& otazky,
                         const QString& jmeno, const QLocale& locale);

}  // namespace kvizel
