#include "course/gui/UlohyKurzu.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"
#include "course/NovaOtazka.h"
#include "course/gui/KurzOvladac.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/Halda.h"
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
// The folder is opened once: each picture is then looked up by its own name only.
class TObrazkyKurzu {
 public:
  explicit TObrazkyKurzu(const QString& adresar)
      : adresar_(adresar),
        fd_(::open(QFile::encodeName(adresar).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~TObrazkyKurzu() {
    if (fd_ >= 0) ::close(fd_);
  }
  TObrazkyKurzu(const TObrazkyKurzu&) = delete;
  TObrazkyKurzu& operator=(const TObrazkyKurzu&) = delete;

  // While the course file is parsed the other core is free: the pictures found in the folder
  // are looked at meanwhile, until `dost`. Those found readable need no second look.
  void Predem(const std::atomic<bool>& dost) {
    if (fd_ < 0) return;
    const int kopie = ::dup(fd_);
    DIR* d = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!d) {
      if (kopie >= 0) ::close(kopie);
      return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> zavri(d, ::closedir);
    while (!dost.load(std::memory_order_relaxed)) {
      const dirent* e = ::readdir(d);
      if (!e) break;
      // Only plain files by their entry; anything else takes the full check later.
      const std::string_view jmeno(e->d_name);
      if (e->d_type != DT_REG || !jmeno.ends_with(".jpg")) continue;
      if (Zkontroluj(QString(), e->d_name, false) == TObrazekKurzu::Citelny)
        citelne_.emplace(jmeno);
    }
  }

  // The file name of a question's picture that exists but cannot be shown; empty otherwise.
  // Safe on several threads at once once Predem() has ended.
  QString Vadny(const QString& cislo) const {
    QString cesta = CestaObrazkuBezKontroly(adresar_, cislo);
    if (cesta.isEmpty()) return {};
    const QByteArray jmeno = QFile::encodeName(cislo + QStringLiteral(".jpg"));
    if (citelne_.contains(jmeno.toStdString())) return {};
    const TObrazekKurzu o = Zkontroluj(cesta, jmeno.constData(), true);
    if (o == TObrazekKurzu::Chybi || o == TObrazekKurzu::Citelny) return {};
    if (o == TObrazekKurzu::Odkaz) {
      // A link out of the course counts as no picture, as everywhere.
      cesta = CestaObrazku(adresar_, cislo);
      if (cesta.isEmpty() || !QFileInfo::exists(cesta) || QImageReader(cesta).canRead()) return {};
    }
    return QFileInfo(cesta).fileName();
  }

 private:
  // `cteckou`: a file of no known signature is asked of the image readers (by its full path).
  TObrazekKurzu Zkontroluj(const QString& cesta, const char* jmeno, bool cteckou) const {
    const int fd = fd_ >= 0 ? ::openat(fd_, jmeno, Priznaky)
                            : ::open(QFile::encodeName(cesta).constData(), Priznaky);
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
    if (!cteckou) return TObrazekKurzu::Necitelny;
    return QImageReader(cesta).canRead() ? TObrazekKurzu::Citelny : TObrazekKurzu::Necitelny;
  }

  static constexpr int Priznaky = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  QString adresar_;
  int fd_;
  std::unordered_set<std::string> citelne_;
};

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

  TVyukaStranka* s = kurz_.tbiOtazky;
  const QString adresar = fAdresarAplikace + fAdresar;
  TVolbyZaznamu volby;
  // A picture that exists but cannot be decoded is no reason to lose the group: its page shows
  // without it, as with a missing one, and the toast names the file.
  TObrazkyKurzu obrazky(adresar);
  volby.Ocekavano = size_t(std::max(0, pocetVeSkupine));
  volby.BehemCteni = [&obrazky](const std::atomic<bool>& dost) { obrazky.Predem(dost); };
  volby.VadnyObrazek = [&obrazky](const QString& cislo) { return obrazky.Vadny(cislo); };
  // The counter moves while a big group is read; the pages are handed over in one step.
  volby.Postup = [&](size_t hotovo) {
    Synchronize([&] { sluzby_.PosunPostup(int(hotovo), pocetVeSkupine); });
  };
  TZaznamySkupiny r = NactiZaznamySkupiny(adresar, fVybranaSkupina, fNacistChybneOtazky, volby);
  // What the reading leaves behind is freed by a job that does not hold the window.
  const auto Uvolni = [&] { sluzby_.SpustUlohu(new TUvolneniThread(std::move(r.Zbytek)), false); };

  if (!r.Uspech) {
    Synchronize([&] {
      s->Pager->Vymaz();
      stav_.NacteneOtazky.clear();
      sluzby_.SkryjPostup();
      sluzby_.ZobrazVarovani(QString::fromUtf8("Otázky nelze načíst"), r.Chyba);
      Uvolni();
    });
    return;
  }

  QStringList upozorneni;
  if (!r.Upozorneni.isEmpty()) upozorneni << r.Upozorneni;
  const QStringList& vadne = r.VadneObrazky;
  if (vadne.size() == 1)
    upozorneni << QString::fromUtf8("Obrázek „%1“ nelze načíst, otázka se zobrazí bez něj.")
                      .arg(vadne.front());
  else if (vadne.size() > 1)
    upozorneni << QString::fromUtf8("Obrázky nelze načíst (%1), otázky se zobrazí bez nich.")
                      .arg(vadne.size() > 5
                               ? vadne.mid(0, 5).join(QStringLiteral(", ")) + QStringLiteral(", …")
                               : vadne.join(QStringLiteral(", ")));

  Synchronize([&] {
    if (!upozorneni.isEmpty()) sluzby_.ZobrazToast(upozorneni.join(QLatin1Char('\n')), true);
    PridejListy(s->Pager, stav_.NacteneOtazky, r.Otazky);
    sluzby_.SkryjPostup();
    s->lblSkupinaNadpis->setText(nazevSkupiny);
    s->lblOdpovedSpravne->setText(QStringLiteral("0"));
    s->lblOdpovedSpatne->setText(QStringLiteral("0"));
    s->Pager->Jdi(0);
    s->Pager->Obnov();
    sluzby_.actNextTab();
    Uvolni();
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
