#include "course/gui/UlohyKurzu.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <cerrno>
#include <memory>
#include <random>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"
#include "course/NovaOtazka.h"
#include "course/gui/KurzOvladac.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/gui/SluzbyOkna.h"

namespace kvizel {

namespace {

// Work is handed to the window in batches: the counters still move while a big group loads,
// without a thread hand-over for every single question.
constexpr size_t Davka = 50;

// The usual picture formats by their signature, as the image readers judge a file.
bool ZnamyPodpisObrazku(const QByteArray& z) {
  return z.startsWith("\xFF\xD8") || z.startsWith("\x89PNG\r\n\x1A\n") || z.startsWith("GIF87a") ||
         z.startsWith("GIF89a") || (z.startsWith("RIFF") && z.mid(8, 4) == "WEBP");
}

// A big group's file and parse buffers are freed on a worker, whose heap keeps the memory for
// itself; it goes back to the system here.
void VratUvolnenouPamet() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Frees what a job leaves behind (a closed group's records, a read group's file) and gives the
// memory back, in a job of its own that does not hold the window: the user goes on meanwhile.
class TUvolneniThread : public TPracovniVlakno {
 public:
  explicit TUvolneniThread(std::shared_ptr<void> co) : co_(std::move(co)) {}

 protected:
  void Execute() override {
    co_.reset();
    VratUvolnenouPamet();
  }

 private:
  std::shared_ptr<void> co_;
};

enum class TObrazekKurzu { Chybi, Citelny, Necitelny, Odkaz };

// A course's picture is a plain file in the course's folder: one open that does not follow
// links and one read tell whether it is there and readable, for thousands of pictures in a
// fraction of the time of the path checks and the readers. A link is left to those checks.
TObrazekKurzu ZkontrolujObrazek(const QString& cesta) {
  const QByteArray jmeno = QFile::encodeName(cesta);
  const int fd = ::open(jmeno.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) return TObrazekKurzu::Odkaz;
    if (errno == ENOENT || errno == ENOTDIR) return TObrazekKurzu::Chybi;
    return TObrazekKurzu::Necitelny;
  }
  char z[12];
  const ssize_t n = ::read(fd, z, sizeof z);
  ::close(fd);
  if (n > 0 && ZnamyPodpisObrazku(QByteArray::fromRawData(z, qsizetype(n))))
    return TObrazekKurzu::Citelny;
  return QImageReader(cesta).canRead() ? TObrazekKurzu::Citelny : TObrazekKurzu::Necitelny;
}

}  // namespace

// --- Groups -------------------------------------------------------------------------------

TCteniSkupinOtazekThread::TCteniSkupinOtazekThread(TSluzbyOkna& sluzby, TStav& stav,
                                                   TKurzOvladac& kurz)
    : sluzby_(sluzby), stav_(stav), kurz_(kurz), fAdresarAplikace(stav.AdresarAplikace) {}

void TCteniSkupinOtazekThread::Execute() {
  TVyberSkupinyStranka* s = kurz_.tbiVyberSkupiny;
  Synchronize([&] {
    s->VymazRadky();
    stav_.SkupinyOtazek.clear();
  });

  const THlavickaKurzu h = NactiHlavickuKurzu(fAdresarAplikace + fAdresar, fSoubor);
  if (!h.Upozorneni.isEmpty()) Synchronize([&] { sluzby_.ZobrazToast(h.Upozorneni, true); });
  if (h.Nacteno) {
    Synchronize([&] {
      stav_.NazevKurzu = h.Nadpis;
      stav_.VerzeOtazek = h.Verze;
      Q_EMIT kurz_.hlavickaNactena(h.Nadpis, h.Verze);
    });
  }
  for (size_t zacatek = 0; zacatek < h.Skupiny.size(); zacatek += Davka) {
    Synchronize([&] {
      s->vsbSkupinyObsah->setUpdatesEnabled(false);
      for (size_t i = zacatek; i < std::min(h.Skupiny.size(), zacatek + Davka); ++i) {
        const TSkupinaVSouboru& g = h.Skupiny[i];
        TSkupinaOtazek z;
        z.ID = g.ID;
        z.Popis = g.Popis;
        z.PocetOtazek = g.PocetOtazek;
        z.PocetChyb = g.PocetChyb;
        z.OtazekTestu = g.OtazekTestu;
        QLabel* popisek = nullptr;
        TZaoblenyPanel* radek = s->PridejRadek(g.ID, g.Popis, sluzby_.VelikostPisma(),
                                               sluzby_.VyskaTextu(g.Popis, true), &popisek);
        TKurzOvladac* kurz = &kurz_;
        QObject::connect(radek, &TZaoblenyPanel::klik, kurz,
                         [kurz, radek] { kurz->VyberSkupiny(radek->property("tag").toInt()); });
        z.Ramecek = radek;
        z.Popisek = popisek;
        stav_.SkupinyOtazek.push_back(z);
      }
      s->vsbSkupinyObsah->setUpdatesEnabled(true);
    });
  }

  if (!h.Uspech) {
    Synchronize([&] {
      sluzby_.ZobrazStin(false, QString());
      Q_EMIT kurz_.skupinyNacteny(false);
      sluzby_.ZobrazVarovani(QString::fromUtf8("Kurz nelze načíst"), h.Chyba);
    });
    return;
  }
  Synchronize([&] {
    TTest& t = stav_.Nastaveni.Test;
    t.CelkemOtazekTestu = h.CelkemOtazekTestu;
    t.DobaTestu = h.DobaTestu;
    t.PozadovanaUspesnost = h.ProspelProcent;
    kurz_.VybranaSkupinaOtazek = -1;
    s->btnInfoSkupina->setEnabled(false);
    Q_EMIT kurz_.skupinyNacteny(true);
    sluzby_.ZobrazStin(false, QString());
  });
}

// --- Questions ------------------------------------------------------------------------------

TCteniOtazekThread::TCteniOtazekThread(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz)
    : sluzby_(sluzby), stav_(stav), kurz_(kurz), fAdresarAplikace(stav.AdresarAplikace) {}

void TCteniOtazekThread::Execute() {
  std::mt19937 nahoda(std::random_device{}());
  int pocetVeSkupine = 0;
  QString nazevSkupiny;
  Synchronize([&] {
    const TSkupinyOtazek& sk = stav_.SkupinyOtazek;
    if (fVybranaSkupina >= 0 && fVybranaSkupina < int(sk.size())) {
      pocetVeSkupine = sk[size_t(fVybranaSkupina)].PocetOtazek;
      nazevSkupiny = sk[size_t(fVybranaSkupina)].Popis;
    }
    sluzby_.UkazPostup(QString::fromUtf8("Načítám otázky, čekejte..."), pocetVeSkupine);
  });

  const QString adresar = fAdresarAplikace + fAdresar;
  TOtazkySkupiny r = NactiOtazkySkupiny(adresar, fVybranaSkupina, fNacistChybneOtazky);
  // A picture that exists but cannot be decoded is no reason to lose the group: its page shows
  // without it, as with a missing one, and the toast names the file.
  QStringList vadne;
  QSet<QString> bezObrazku;
  if (r.Uspech) {
    for (const TOtazkaVSouboru& q : r.Otazky) {
      if (q.CisloObrazku != 1) continue;
      QString cesta = CestaObrazkuBezKontroly(adresar, q.Cislo);
      if (cesta.isEmpty()) continue;
      const TObrazekKurzu o = ZkontrolujObrazek(cesta);
      if (o == TObrazekKurzu::Chybi || o == TObrazekKurzu::Citelny) continue;
      if (o == TObrazekKurzu::Odkaz) {
        // A link out of the course counts as no picture, as everywhere.
        cesta = CestaObrazku(adresar, q.Cislo);
        if (cesta.isEmpty() || !QFileInfo::exists(cesta) || QImageReader(cesta).canRead()) continue;
      }
      vadne << QFileInfo(cesta).fileName();
      bezObrazku.insert(q.Cislo);
    }
  }
  QStringList upozorneni;
  if (!r.Upozorneni.isEmpty()) upozorneni << r.Upozorneni;
  if (vadne.size() == 1)
    upozorneni << QString::fromUtf8("Obrázek „%1“ nelze načíst, otázka se zobrazí bez něj.")
                      .arg(vadne.front());
  else if (vadne.size() > 1)
    upozorneni << QString::fromUtf8("Obrázky nelze načíst (%1), otázky se zobrazí bez nich.")
                      .arg(vadne.size() > 5
                               ? vadne.mid(0, 5).join(QStringLiteral(", ")) + QStringLiteral(", …")
                               : vadne.join(QStringLiteral(", ")));
  if (!upozorneni.isEmpty())
    Synchronize([&] { sluzby_.ZobrazToast(upozorneni.join(QLatin1Char('\n')), true); });

  TVyukaStranka* s = kurz_.tbiOtazky;
  int hotovo = 0;
  // A big group in some forty steps: each hand-over to the window costs a thread switch.
  const size_t krok = std::max(Davka, r.Otazky.size() / 40);
  for (size_t zacatek = 0; r.Uspech && zacatek < r.Otazky.size(); zacatek += krok) {
    std::vector<TOtazka> davka;
    davka.reserve(std::min(r.Otazky.size() - zacatek, krok));
    for (size_t i = zacatek; i < std::min(r.Otazky.size(), zacatek + krok); ++i) {
      const TOtazkaVSouboru& q = r.Otazky[i];
      const int obrazek = bezObrazku.contains(q.Cislo) ? 0 : q.CisloObrazku;
      davka.push_back(VytvorOtazku(fVybranaSkupina, q.Cislo, q.Popis, obrazek, q.Odpovedi,
                                   fNacistChybneOtazky, nahoda));
    }
    hotovo += int(davka.size());
    Synchronize([&] {
      PridejListy(s->Pager, stav_.NacteneOtazky, davka);
      sluzby_.PosunPostup(hotovo, pocetVeSkupine);
    });
  }

  if (!r.Uspech) {
    Synchronize([&] {
      s->Pager->Vymaz();
      stav_.NacteneOtazky.clear();
      sluzby_.SkryjPostup();
      sluzby_.ZobrazVarovani(QString::fromUtf8("Otázky nelze načíst"), r.Chyba);
    });
    return;
  }

  Synchronize([&] {
    sluzby_.SkryjPostup();
    s->lblSkupinaNadpis->setText(nazevSkupiny);
    s->lblOdpovedSpravne->setText(QStringLiteral("0"));
    s->lblOdpovedSpatne->setText(QStringLiteral("0"));
    s->Pager->Jdi(0);
    s->Pager->Obnov();
    sluzby_.actNextTab();
    sluzby_.SpustUlohu(new TUvolneniThread(std::make_shared<TOtazkySkupiny>(std::move(r))), false);
  });
}

// --- Wrong answers -------------------------------------------------------------------------

TUlozeniChybnychOdpovediThread::TUlozeniChybnychOdpovediThread(TSluzbyOkna& sluzby, TStav& stav,
                                                               TKurzOvladac& kurz)
    : sluzby_(sluzby), stav_(stav), kurz_(kurz) {}

void TUlozeniChybnychOdpovediThread::Execute() {
  int skupina = 0;
  int pocet = 0;
  std::vector<QString> chybne;
  QString cesta;
  Synchronize([&] {
    const TNacteneOtazky& n = stav_.NacteneOtazky;
    pocet = int(n.size());
    sluzby_.UkazPostup(QString::fromUtf8("Ukládám odpovědi, čekejte..."), pocet);
    if (!n.empty()) skupina = n.front().Skupina;
    for (const TOtazka& q : n)
      if (q.ChybnaOdpoved) chybne.push_back(q.Cislo);
    cesta = AdresarVybranehoKurzu(stav_) + stav_.SouborChybnychOdpovedi + QStringLiteral(".xml");
  });

  QString chyba, upozorneni;
  const bool ulozeno = UlozChybneOdpovedi(cesta, skupina, chybne, &chyba, &upozorneni);

  // The counter tells what is done: n / n only once the file is written.
  Synchronize([&] {
    if (ulozeno) sluzby_.PosunPostup(pocet, pocet);
    TSkupinyOtazek& sk = stav_.SkupinyOtazek;
    if (ulozeno && skupina >= 0 && skupina < int(sk.size()))
      sk[size_t(skupina)].PocetChyb = int(chybne.size());
    sluzby_.SkryjPostup();
    if (!ulozeno) sluzby_.ZobrazVarovani(QString::fromUtf8("Chybné odpovědi nelze uložit"), chyba);
    if (!upozorneni.isEmpty()) sluzby_.ZobrazToast(upozorneni, true);
    kurz_.SpustVymazOtazek();
  });
}

// --- Page remover ---------------------------------------------------------------------------

TVymazOtazekThread::TVymazOtazekThread(TSluzbyOkna& sluzby, TStav& stav)
    : sluzby_(sluzby), stav_(stav) {}

void TVymazOtazekThread::Execute() {
  Synchronize([&] {
    if (fPager) fPager->Vymaz();
    // Emptied here, together with the sheet that points into it.
    TNacteneOtazky stare;
    stare.swap(stav_.NacteneOtazky);
    if (!stare.empty())
      sluzby_.SpustUlohu(new TUvolneniThread(std::make_shared<TNacteneOtazky>(std::move(stare))),
                         false);
    if (fHotovo) fHotovo();
  });
}

}  // namespace kvizel
