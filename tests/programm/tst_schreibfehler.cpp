// The main window's writes on a real full disk, and the start that removes what killed writes
// left behind.
#include <QtTest>

#include <QCheckBox>
#include <QListWidget>
#include <QToolButton>

#include "hilfen/fenster/fenstertest.h"
#include "hilfen/historie.h"
#include "hilfen/kleineplatte.h"
#include "hilfen/standin.h"
#include "output/tippdatei.h"
#include "plattform/fenster/steuerelemente.h"
#include "plattform/formate.h"
#include "plattform/registry.h"
#include "plattform/textdatei.h"
#include "plattform/zwischendateien.h"
#include "programm/Einstellungen.h"
#include "programm/LottoZahlen.h"
#include "shell/fenster/Tippschein.h"

using plattform::Hive;
using plattform::Registry;

namespace {

plattform::UpDown* ud7(TForm1& form) { return fenstertest::ctl<plattform::UpDown>(&form, QStringLiteral("UpDown7")); }

int gespeichert(const QString& name) {
  Registry::verwerfen();
  Registry r;
  if (!r.OpenKeyReadOnly(Einstellungen::schluessel())) return -1;
  return r.ReadInteger(name);
}

// Data folder and settings folder on the small disk, as the user in the report had them.
struct AufDerPlatte {
  KleinePlatte platte{2 * 1024 * 1024};
  QString home;
  QString ablage;
  bool bereit() {
    if (!platte.bereit()) return false;
    qputenv("APPDATA", (platte.pfad() + QStringLiteral("appdata/")).toUtf8());
    qputenv("ZK_REGISTRY_DIR", (platte.pfad() + QStringLiteral("registry")).toUtf8());
    QDir().mkpath(platte.pfad() + QStringLiteral("appdata"));
    Registry::verwerfen();
    home = platte.pfad() + QStringLiteral("appdata/ZahlenKennerQV/");
    ablage = Registry::ablageDatei(Hive::CurrentUser);
    return true;
  }
};

// The message boxes shown, without the file dialogs.
QStringList nachrichten(Fensterumgebung& u) {
  QStringList m;
  for (const auto& g : u.dialoge().gezeigt)
    if (g.art == QLatin1String("nachricht")) m << g.text;
  return m;
}

}  // namespace

class TstSchreibfehler : public QObject {
  Q_OBJECT

 private slots:
  // The store written at close meets a full disk: the user is told which file, before the window
  // goes; the old store stays whole and the next start uses its values, not the defaults.
  void einstellungenBeimSchliessen_data() {
    QTest::addColumn<qint64>("frei");
    QTest::newRow("0 KiB") << qint64(0);
    QTest::newRow("4 KiB") << qint64(4096);
  }
  void einstellungenBeimSchliessen() {
    QFETCH(qint64, frei);
    Fensterumgebung u;
    AufDerPlatte d;
    if (!d.bereit()) QSKIP(qPrintable(d.platte.grund()));
    {
      TForm1 form;
      ud7(form)->setPosition(30);
      QVERIFY(form.close());
    }
    const QByteArray vorher = Testumgebung::lies(d.ablage);
    QVERIFY(vorher.size() > 4096);
    QCOMPARE(gespeichert(QStringLiteral("UpDown7")), 30);
    {
      TForm1 form;
      ud7(form)->setPosition(40);
      auto* box = fenstertest::ctl<QCheckBox>(&form, QStringLiteral("CheckBox1"));
      box->setChecked(!box->isChecked());
      d.platte.fuellen(frei);
      QVERIFY(form.close());
      QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(d.ablage)});
    }
    QCOMPARE(Testumgebung::lies(d.ablage), vorher);
    QCOMPARE(QDir(d.platte.pfad() + QStringLiteral("registry")).entryList(QDir::Files), QStringList{"HKEY_CURRENT_USER.reg"});
    d.platte.leeren();
    Registry::verwerfen();
    TForm1 neu;
    QCOMPARE(ud7(neu)->Position(), 30);
  }

  // The list files at close in the list view: both stay as they were, and the file that could
  // not be written is named. The store is written with the values before the list files; on an
  // empty disk it fails too, is named, and stays.
  void listendateienBeimSchliessen_data() {
    QTest::addColumn<qint64>("frei");
    QTest::newRow("0 KiB") << qint64(0);
    QTest::newRow("12 KiB") << qint64(12 * 1024);
  }
  void listendateienBeimSchliessen() {
    QFETCH(qint64, frei);
    Fensterumgebung u;
    AufDerPlatte d;
    if (!d.bereit()) QSKIP(qPrintable(d.platte.grund()));
    {
      TForm1 form;
      form.Schein->listenansichtBeimStart();
      form.Schein->listeErsetzen({QStringLiteral("1\t2\t3\t4\t5"), QStringLiteral("6\t7\t8\t9\t10")});
      ud7(form)->setPosition(30);
      QVERIFY(form.close());
    }
    const QString txt = d.home + QStringLiteral("gewinnzahlen.txt");
    const QString zpk = d.home + QStringLiteral("gewinnzahlen.zpk");
    const QByteArray vorherTxt = Testumgebung::lies(txt);
    const QByteArray vorherAblage = Testumgebung::lies(d.ablage);
    const int vorherBox1 = gespeichert(QStringLiteral("Chekcbox1"));
    QCOMPARE(vorherTxt, QByteArray("1\t2\t3\t4\t5\r\n6\t7\t8\t9\t10\r\n"));
    QCOMPARE(Testumgebung::lies(zpk), vorherTxt);
    {
      TForm1 form;
      QCOMPARE(form.Schein->listenzeilen().size(), 2);
      QStringList neu;
      for (int i = 0; i < 6000; ++i) neu << QStringLiteral("11\t12\t13\t14\t15");
      form.Schein->listeErsetzen(neu);
      ud7(form)->setPosition(40);
      auto* box = fenstertest::ctl<QCheckBox>(&form, QStringLiteral("CheckBox1"));
      box->setChecked(!box->isChecked());
      d.platte.fuellen(frei);
      QVERIFY(form.close());
    }
    const QString listeNicht = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(txt);
    const QString ablageNicht = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(d.ablage);
    QCOMPARE(Testumgebung::lies(txt), vorherTxt);
    QCOMPARE(Testumgebung::lies(zpk), vorherTxt);
    if (frei == 0) {
      QCOMPARE(nachrichten(u), (QStringList{ablageNicht, listeNicht}));
      QCOMPARE(Testumgebung::lies(d.ablage), vorherAblage);
    } else {
      // What comes before the list files is stored, what follows keeps its older value.
      QCOMPARE(nachrichten(u), QStringList{listeNicht});
      QCOMPARE(gespeichert(QStringLiteral("Chekcbox1")), 1 - vorherBox1);
      QCOMPARE(gespeichert(QStringLiteral("UpDown7")), 30);
    }
  }

  // The download appends to the history on a full disk: the history keeps its whole records, and
  // the user learns which file could not be written.
  void historieBeimDownload() {
    Fensterumgebung u;
    AufDerPlatte d;
    if (!d.bereit()) QSKIP(qPrintable(d.platte.grund()));
    StandInServer server;
    QVERIFY(server.laeuft());
    server.alsServerDesProgramms();
    const QDate heute = QDate::currentDate();
    for (int t = -6; t <= 0; ++t) {
      QByteArray antwort;
      for (const char* ende : {";1;\r\n", ";0;\r\n"})
        antwort += plattform::yyyymmdd(heute.addDays(t)).toLatin1() + ",3,12,25,33,47" + ende;
      server.setzeZiehungen(heute.addDays(t), antwort);
    }
    const QString datei = d.home + QStringLiteral("ZahlenQV.dat");
    // 128 records fill whole pages: a record more needs room the disk no longer has.
    Testumgebung::schreibe(datei, alsDatei(abwechselnd(heute.addDays(-70), 64)));
    const QByteArray vorher = Testumgebung::lies(datei);
    d.platte.fuellen(0);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString meldung = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(datei);
    QTRY_VERIFY_WITH_TIMEOUT(nachrichten(u).contains(meldung), 60000);
    QCOMPARE(Testumgebung::lies(datei), vorher);
    QVERIFY(!server.angefragteTage().isEmpty());
  }

  // Saving tips over an existing tip file on a full disk keeps the file and names it.
  void tippdateiSpeichern() {
    Fenstertest<TForm1> t;
    KleinePlatte platte;
    if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
    const QString datei = platte.pfad() + QStringLiteral("tipps.zpk");
    Testumgebung::schreibe(datei, "1,2,3,4,5,,\r\n");
    for (int k = 0; k < 5; ++k)
      t.form.Schein->zeile(1).Zahlen[static_cast<std::size_t>(k)]->setText(QString::number(10 + k));
    platte.fuellen(0);
    t.u.dialoge().antworten.push_back(datei);
    t.klick("SpeedButton15");
    QCOMPARE(nachrichten(t.u), QStringList{QStringLiteral("Datei \"%1\" kann nicht erstellt werden. Auf dem Datenträger ist nicht "
                                                   "genügend Speicherplatz.").arg(datei)});
    QCOMPARE(Testumgebung::lies(datei), QByteArray("1,2,3,4,5,,\r\n"));
    QCOMPARE(QDir(platte.pfad()).entryList({QStringLiteral("tipps.zpk*")}, QDir::Files), QStringList{"tipps.zpk"});
  }

  // The start removes the leftovers of killed writes of the program's own files in the folders it
  // writes to, finishes a language export pair that was being put in place, and leaves
  // everything else alone.
  void resteBeimStart() {
    Fensterumgebung u;
    const QString home = u.home();
    const QString tipps = home + QStringLiteral("Tipps/");
    const QString ablage = u.registryOrdner() + QLatin1Char('/');
    const QString programm = u.programmordner();
    const QStringList weg{ablage + QStringLiteral("HKEY_CURRENT_USER.reg.QkWmZa"),
                          home + QStringLiteral("gewinnzahlen.txt.AbCdEf"),
                          home + QStringLiteral("Zelano.txt.xYzXyZ"),
                          home + QStringLiteral("Zelano.txt.paar.PaArPa"),
                          home + QStringLiteral("20260101.zpn.WwWwWw"),
                          home + QStringLiteral("ZahlenQV.dat~"),
                          home + QStringLiteral("ZahlenQV.da~"),
                          tipps + QStringLiteral("20260110.zpk.HgFdSa"),
                          tipps + QStringLiteral("20260110.qzt.LkJhGf"),
                          programm + QStringLiteral("Meldung.htm.MnBvCx")};
    const QStringList bleibt{ablage + QStringLiteral("HKEY_CURRENT_USER.reg.Ab1dEf"),  // no temp name
                             ablage + QStringLiteral("notiz.reg.QkWmZa"),               // no file of the program
                             home + QStringLiteral("Foto.jpg.AbCdEf"),
                             home + QStringLiteral("gewinnzahlen.txt.backup"),  // the user's copies
                             home + QStringLiteral("Zelano.txt.Backup"),
                             home + QStringLiteral("gewinnzahlen.txt.AbCdEfG"),
                             tipps + QStringLiteral("20260110.zpk"),
                             programm + QStringLiteral("Hinweis.htm.MnBvCx")};
    for (const QString& p : weg + bleibt) Testumgebung::schreibe(p, "rest");
    // A killed export had both temp files and its marker complete; the template was in place.
    Testumgebung::schreibe(home + QStringLiteral("Zelano.txt"), "alter Stamm");
    Testumgebung::schreibe(home + QStringLiteral("Zelano.txt.trans"), "neue Vorlage");
    Testumgebung::schreibe(home + QStringLiteral("Zelano.txt.QwErTy"), "neuer Stamm");
    Testumgebung::schreibe(home + QStringLiteral("Zelano.txt.paar"), "Zelano.txt.QwErTy\nZelano.txt.trans.AsDfGh\n");
    // A temp file's name on a folder or a link is never the program's leftover.
    QVERIFY(QDir().mkpath(home + QStringLiteral("Test.txt.OrDnEr")));
    QVERIFY(QFile::link(programm + QStringLiteral("Hinweis.htm.MnBvCx"), home + QStringLiteral("Tipp.txt.VeRwEi")));
    {
      TForm1 form;
      QVERIFY(form.close());
    }
    for (const QString& p : weg) QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
    for (const QString& p : bleibt) QVERIFY2(Testumgebung::lies(p) == "rest", qPrintable(p));
    QVERIFY(QFileInfo(home + QStringLiteral("Test.txt.OrDnEr")).isDir());
    QVERIFY(QFileInfo(home + QStringLiteral("Tipp.txt.VeRwEi")).isSymLink());
    QCOMPARE(Testumgebung::lies(home + QStringLiteral("Zelano.txt")), QByteArray("neuer Stamm"));
    QCOMPARE(Testumgebung::lies(home + QStringLiteral("Zelano.txt.trans")), QByteArray("neue Vorlage"));
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("Zelano.txt.paar")));
    QVERIFY(u.dialoge().gezeigt.isEmpty());
  }
};

QTEST_MAIN(TstSchreibfehler)
#include "tst_schreibfehler.moc"
