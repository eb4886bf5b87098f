#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstring>

#include "hilfen/fenster/fenstertest.h"
#include "hilfen/rohserver.h"
#include "hilfen/standin.h"
#include "output/fenster/Spielwahl.h"
#include "output/fenster/Uebergaben.h"
#include "output/warenkorb.h"
#include "plattform/fenster/elemente.h"
#include "plattform/fenster/steuerelemente.h"
#include "plattform/formate.h"
#include "plattform/http.h"
#include "plattform/pause.h"
#include "plattform/pfade.h"
#include "plattform/zufall.h"
#include "shell/fenster/Internetseite.h"
#include "shell/fenster/Sprachmenue.h"
#include "programm/LottoZahlen.h"
#include "shell/fenster/Tippschein.h"

namespace {

// The cart template. kodierteWerte shows that {WO} is replaced by the percent-encoded portal, and
// vorlagen shows that exactly one Tipps= ends up in the URL even when the template has no {TIPPS}.
const QByteArray kVorlage = "https://cart.example/k?p={WO}&Tipps={TIPPS}&";

// The main window with the cart options dialog made after it, against a stand-in of its own.
struct Fenster : Fenstertest<TForm1> {
  StandInServer server;
  TForm5 form5;
  // The milliseconds of each pause the program asks for, in order.
  QList<int> pausen;

  Fenster() {
    server.alsServerDesProgramms();
    server.setzeDatei("lotto/warenkorb.txt", kVorlage);
    // Swaps the program's pause for a recorder, so tests can check the count and length of the
    // pauses between batches.
    plattform::setzePause([this](int ms) { pausen << ms; });
  }
  // Clears the recorder, because its lambda captures this and would outlive the Fenster otherwise.
  ~Fenster() { plattform::setzePause({}); }
  Tippschein& schein() { return *form.Schein; }
  void portal(const QString& p) { form.Internet->Lottoportal->setEditText(p); }
  void liste(const QStringList& zeilen) {
    schein().listenansichtBeimStart();
    schein().listeErsetzen(zeilen);
  }
  // Fills rows 1 to bis with k + 10*i. For example, row 1 gets 1, 11, 21, 31, 41, which is why
  // standard expects kasten1 to be "1,11,21,31,41,,".
  void zeilen(int bis) {
    for (int k = 1; k <= bis; ++k)
      for (int i = 0; i < 5; ++i) schein().zeile(k).Zahlen[static_cast<size_t>(i)]->setText(QString::number(k + 10 * i));
  }
  // Keeps only the shell calls that start with "open " and strips that 5-character prefix, leaving
  // the URL that was opened.
  QStringList urls() {
    QStringList l;
    for (const QString& a : u.shell().aufrufe)
      if (a.startsWith("open ")) l << a.mid(5);
    return l;
  }
  // Only the requests to /lotto/, that is, the count request the cart sends to the server.
  QStringList cartAnfragen() { return server.anfragen().filter("/lotto/"); }
  void warenkorb() { fenstertest::klick(form.Hand->Warenkorb); }
};

// The value of a query key of a plain-suffix URL.
QString wert(const QString& url, const QString& schluessel) {
  // Splits the text after the first '?' at '&'. A key present with an empty value yields "", while
  // a missing key yields "<fehlt>", so the two cases stay distinct.
  for (const QString& teil : url.mid(url.indexOf('?') + 1).split('&'))
    if (teil.startsWith(schluessel + "=")) return teil.mid(schluessel.size() + 1);
  return QStringLiteral("<fehlt>");
}

// Builds a 32-byte record with three parts. Offset 0 holds the day number of 7 March 2020 as an
// 8-byte double, which is where "07.03.20" in the messages comes from. Offsets 16–22 hold the
// seven digits of s77 as byte values 0–9, and offsets 23–28 hold the six digits of s6. All other
// bytes stay zero.
QByteArray satz08(const char* s77, const char* s6) {
  QByteArray b(32, '\0');
  const double tage = plattform::alsTagzahl(QDate(2020, 3, 7));
  std::memcpy(b.data(), &tage, 8);
  for (int i = 0; i < 7; ++i) b[16 + i] = static_cast<char>(s77[i] - '0');
  for (int i = 0; i < 6; ++i) b[23 + i] = static_cast<char>(s6[i] - '0');
  return b;
}

}  // namespace

class TstWarenkorbuebergabe : public QObject {
  Q_OBJECT
 private slots:
  // A German default locale, so that amounts and dates appear as the texts compared below, such as
  // "16,25 €".
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

  void versteckt() {
    Fenster f;
    QVERIFY(f.form.Hand->Warenkorb->isHidden());
    QCOMPARE(f.form.Hand->Warenkorb->text(), QStringLiteral("Warenkorb"));
    QCOMPARE(f.form.Hand->Warenkorb->parentWidget(), f.form.Schein->Panel3);
  }

  void dialogElemente() {
    Fenster f;
    QStringList namen;
    for (const auto& e : plattform::elementliste(&f.form5).elemente()) namen << e.name();
    QCOMPARE(namen, (QStringList{"Form5", "Spiel77", "Super6", "glueck", "Label3", "Label4", "Edit3", "Edit4", "Edit5",
                                 "Edit6", "Edit7", "Edit8", "Edit9", "SpeedButton2", "SpeedButton3", "RadioGroup2",
                                 "Label5", "BitBtn1", "BitBtn3"}));
    QCOMPARE(f.form5.windowTitle(), QStringLiteral("Übergabe des Tippscheins direkt an Tippland"));
    // The main window's zoom takes the dialog along.
    const int breite = f.form5.width();
    // Doubling the main window's height must widen the dialog by more than half its old width.
    f.form.setHeight(f.form.Height() * 2);
    QVERIFY2(f.form5.width() > breite * 3 / 2, qPrintable(QString::number(f.form5.width())));
  }

  void listeInSechserpaketen() {
    Fenster f;
    QStringList l;
    for (int i = 1; i <= 13; ++i) l << QStringLiteral("%1\t2\t3\t4\t5").arg(i);
    // The first list line carries its extras after two empty tab fields, and these come out as
    // "1,2,3,4,5,6,7".
    l[0] = "1\t2\t3\t4\t5\t\t\t6\t7";
    f.liste(l);
    f.warenkorb();
    // One count request for all 13 tips, even though the cart receives them in batches.
    QCOMPARE(f.cartAnfragen(), QStringList{"/lotto/lotto.asp?Spiel=Kalvatro&Wo=" + f.form.Internet->Lottoportal->currentText() + "&Tipps=13"});
    const QStringList u = f.urls();
    QCOMPARE(u.size(), 3);
    // The 13 lines go out in batches of at most six, giving 6 + 6 + 1, so there are three URLs.
    QCOMPARE((QStringList{wert(u[0], "Tipps"), wert(u[1], "Tipps"), wert(u[2], "Tipps")}), (QStringList{"6", "6", "1"}));
    QCOMPARE(wert(u[0], "kasten1"), QStringLiteral("1,2,3,4,5,6,7"));  // the plain separator is ","
    QCOMPARE(wert(u[2], "kasten1"), QStringLiteral("13,2,3,4,5"));
    // In the last batch, boxes 2 to 6 are empty: six commas, which means seven empty fields each.
    for (const char* k : {"kasten2", "kasten3", "kasten4", "kasten5", "kasten6"}) QCOMPARE(wert(u[2], k), QStringLiteral(",,,,,,"));
    // The first URL after start has no ticket number; each batch draws a fresh one after it.
    QCOMPARE(wert(u[0], "spielscheinnummer"), QString());
    QCOMPARE(wert(u[1], "spielscheinnummer").size(), 7);
    QCOMPARE(wert(u[2], "spielscheinnummer").size(), 7);
    QVERIFY(wert(u[1], "spielscheinnummer") != wert(u[2], "spielscheinnummer"));
    // The dialog keeps the last 7-digit ticket number that was drawn.
    QCOMPARE(f.form5.LosNr.size(), 7);
    QCOMPARE(f.pausen, (QList<int>{2000, 2000, 2000}));
    QCOMPARE(f.form.StatusBar1->panel(1), QStringLiteral("Überprüfen Sie den Tipp im Warenkorb!!!"));
    QVERIFY(!f.form5.isVisible());
    QVERIFY(f.meldungen().isEmpty());
    // The status follows the language (Czech).
    f.form.sprachmenue->menuepunkt(10)->trigger();
    f.warenkorb();
    // The second click opens another three URLs on top of the first three.
    QCOMPARE(f.urls().size(), 6);
    QCOMPARE(f.form.StatusBar1->panel(1), QString::fromUtf8("Zkontrolujte tip v košíku!!!"));
  }

  // No browser takes the cart: the user reads which address failed, and no further batch, pause
  // or status of success follows.
  void ohneBrowser() {
    Fenster f;
    QStringList l;
    for (int i = 1; i <= 13; ++i) l << QStringLiteral("%1\t2\t3\t4\t5").arg(i);
    f.liste(l);
    f.form.setzeStatus(1, QStringLiteral("vorher"));
    f.u.shell().erfolg = false;
    f.warenkorb();
    const QStringList u = f.urls();
    QCOMPARE(u.size(), 1);
    // The message names the exact URL that could not be opened, and the hand-off stops after that
    // first URL.
    QCOMPARE(f.meldungen(), QStringList{QStringLiteral("Kein Programm konnte die Adresse %1 öffnen.").arg(u[0])});
    QCOMPARE(f.pausen, QList<int>{});
    QCOMPARE(f.form.StatusBar1->panel(1), QStringLiteral("vorher"));
  }

  // With kPortal1, the part after the portal is percent-encoded: '=' becomes %3D, '/' becomes %2F
  // between the numbers and the extras, and '&' becomes %26. The box 7 and box 8 placeholders are
  // passed through as written.
  void kodierterSuffix() {
    Fenster f;
    f.portal(warenkorb::kPortal1);
    f.liste({"1\t2\t3\t4\t5\t\t\t6\t7"});
    f.warenkorb();
    const QString u = f.urls().value(0);
    QVERIFY2(u.contains("kasten1%3D1,2,3,4,5%2F6,7%26"), qPrintable(u));
    QVERIFY(u.contains("kasten7%3D[KASTEN7]%26kasten8%3D[KASTEN8]"));
    QCOMPARE(u.count("Tipps="), 1);
  }

  void standard_data() {
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("tippanzahl");
    QTest::addColumn<QStringList>("anzahlen");
    // Five rows fit one URL carrying Tipps=5, while nine rows split into 6 and 3.
    QTest::newRow("fünf Reihen") << 5 << 5 << QStringList{"5"};
    QTest::newRow("neun Reihen") << 9 << 9 << QStringList{"6", "3"};
  }
  void standard() {
    QFETCH(int, zeilen);
    QFETCH(int, tippanzahl);
    QFETCH(QStringList, anzahlen);
    Fenster f;
    f.zeilen(zeilen);
    // The tip count that the count request reports comes from UpDown8, not from the rows.
    f.schein().UpDown8->setPosition(tippanzahl);
    f.warenkorb();
    QCOMPARE(f.cartAnfragen().value(0).endsWith(QStringLiteral("&Tipps=%1").arg(tippanzahl)), true);
    QStringList gesehen;
    for (const QString& u : f.urls()) gesehen << wert(u, "Tipps");
    QCOMPARE(gesehen, anzahlen);
    QCOMPARE(wert(f.urls()[0], "kasten1"), QStringLiteral("1,11,21,31,41,,"));
    // Box 6 holds row 6 only when a first URL is full with six rows.
    QCOMPARE(wert(f.urls()[0], "kasten6"), anzahlen.size() == 1 ? QStringLiteral(",,,,,,") : QStringLiteral("6,16,26,36,46,,"));
    QCOMPARE(f.pausen.size(), anzahlen.size() - 1);
    QCOMPARE(f.form5.LosNr.isEmpty(), anzahlen.size() == 1);  // the dialog is used between the two URLs only
    // The success status is message 73 in the current language.
    QCOMPARE(f.form.StatusBar1->panel(1), f.form.M(73));
  }
  void standardZeile7Leer() {
    Fenster f;
    f.zeilen(8);
    // Without row 7, eight rows give a single URL, where eight filled rows would give two (6 + 2).
    for (int i = 0; i < 5; ++i) f.schein().zeile(7).Zahlen[static_cast<size_t>(i)]->clear();
    f.warenkorb();
    QCOMPARE(f.urls().size(), 1);
  }

  void vorlagen_data() {
    QTest::addColumn<QByteArray>("vorlage");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("mit Tipps") << kVorlage << "https://cart.example/k?p=";
    // A template without {TIPPS} still ends in a URL carrying exactly one Tipps=2.
    QTest::newRow("ohne Tipps") << QByteArray("https://cart.example/o?p={WO}&") << "https://cart.example/o?p=";
  }
  void vorlagen() {
    QFETCH(QByteArray, vorlage);
    QFETCH(QString, anfang);
    Fenster f;
    f.server.setzeDatei("lotto/warenkorb.txt", vorlage);
    f.zeilen(2);
    f.warenkorb();
    const QString u = f.urls().value(0);
    QVERIFY2(u.startsWith(anfang), qPrintable(u));
    QCOMPARE(u.count("Tipps="), 1);
    QCOMPARE(wert(u, "Tipps"), QStringLiteral("2"));
  }

  void kodierteWerte() {
    Fenster f;
    f.portal("A&B C");
    f.liste({"1,2&x=3\t4"});
    f.warenkorb();
    // "A&B C" is percent-encoded as A%26B%20C both in the count request and in the URL's p value.
    QCOMPARE(f.cartAnfragen(), QStringList{"/lotto/lotto.asp?Spiel=Kalvatro&Wo=A%26B%20C&Tipps=1"});
    const QString u = f.urls().value(0);
    QVERIFY2(u.startsWith("https://cart.example/k?p=A%26B%20C&"), qPrintable(u));
    // Inside a field, '&' and '=' are encoded and the comma is kept, while the tab between fields
    // becomes a comma.
    QCOMPARE(wert(u, "kasten1"), QStringLiteral("1,2%26x%3D3,4"));
  }

  void fehler_data() {
    QTest::addColumn<QString>("fall");
    QTest::newRow("Proxyport") << "port";
    QTest::newRow("kein Server") << "server";
    QTest::newRow("file-Vorlage") << "file";
    QTest::newRow("zu lang") << "lang";
    // Answers over their bound and a trickling server: failed requests, whose message ends the
    // hand-off; a message page over the bound is no message page.
    QTest::newRow("Vorlage über der Grenze") << "gross";
    QTest::newRow("Mitteilung über der Grenze") << "mitteilung";
    QTest::newRow("tröpfelnder Server") << "tropf";
  }
  void fehler() {
    QFETCH(QString, fall);
    Fenster f;
    f.zeilen(1);
    // A raw server whose body is exactly the 40 bytes it announces (22 + 18). Only the "tropf"
    // case points the program at it.
    Rohserver tropf("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\nhttps://cart.example/?" + QByteArray(18, 'a'), {500, 0});
    QString meldung;
    if (fall == "port") {
      f.form.Internet->ProxyPortEdit->setText("x");
      // A non-numeric proxy port fails before any request is made, which the last check below
      // confirms.
      meldung = "'x' ist kein gültiger Integerwert";
    } else if (fall == "server") {
      // Points the program's web address at port 1 on the loopback, so the request fails. The
      // message text is not compared in this case.
      qputenv("ZK_WEB_URL", "http://127.0.0.1:1");
    } else if (fall == "file") {
      // A template with the file scheme is refused as kUngueltig.
      f.server.setzeDatei("lotto/warenkorb.txt", "file:///etc/passwd?Tipps={TIPPS}&");
      meldung = warenkorb::kUngueltig;
    } else if (fall == "lang") {
      f.server.setzeDatei("lotto/warenkorb.txt", "https://cart.example/?" + QByteArray(2048, 'a'));
      meldung = warenkorb::kZuLang;
    } else if (fall == "gross") {
      // The template alone already exceeds kAntwortGrenze, so the download is stopped with a size
      // error.
      f.server.setzeDatei("lotto/warenkorb.txt", "https://cart.example/?" + QByteArray(warenkorb::kAntwortGrenze, 'a'));
      meldung = QStringLiteral("Maximum file size exceeded");
    } else if (fall == "mitteilung") {
      // A notice page over the bound counts as a failed request, not as a notice.
      f.server.setzeDatei("lotto/mitteilung.htm", "<h1>Mitteilung</h1>" + QByteArray(warenkorb::kAntwortGrenze, 'a'));
      meldung = QStringLiteral("Maximum file size exceeded");
    } else {
      qputenv("ZK_WEB_URL", tropf.url().toUtf8());
      meldung = QStringLiteral("Operation timed out");
    }
    QElapsedTimer uhr;
    uhr.start();
    f.warenkorb();
    // Every case must end within the HTTP client's deadline plus 3 s, so a trickling answer has to
    // be cut off by that deadline.
    QVERIFY2(uhr.elapsed() < plattform::HttpClient::kFristMs + 3000, qPrintable(QString::number(uhr.elapsed())));
    f.server.alsServerDesProgramms();
    QCOMPARE(f.meldungen().size(), 1);
    if (!meldung.isEmpty()) QVERIFY2(f.meldungen()[0].startsWith(meldung), qPrintable(f.meldungen()[0]));
    // No failure may open anything in the shell or leave a notice file behind.
    QVERIFY(f.u.shell().aufrufe.isEmpty());
    QVERIFY(!QFile::exists(plattform::Programmpfad() + "Meldung.htm"));
    if (fall == "port") QVERIFY(f.cartAnfragen().isEmpty());
  }

  void mitteilung_data() {
    QTest::addColumn<QByteArray>("seite");
    // The 0xE4 byte checks that the page is saved byte for byte, not re-encoded.
    QTest::newRow("Mitteilung") << QByteArray("<html><h1>Mitteilung</h1>Wartung \xE4</html>");
    QTest::newRow("andere Fehlerseite") << QByteArray("<html>Service Unavailable</html>");
  }
  void mitteilung() {
    QFETCH(QByteArray, seite);
    Fenster f;
    f.server.setzeDatei("lotto/mitteilung.htm", seite);
    f.zeilen(1);
    f.warenkorb();
    const QString datei = plattform::Programmpfad() + "Meldung.htm";
    if (seite.contains("Mitteilung")) {
      // A page containing "Mitteilung" is written to Meldung.htm in the program folder, and that
      // file is opened instead of the cart.
      QCOMPARE(f.u.shell().aufrufe, QStringList{"open " + datei});
      QCOMPARE(Testumgebung::lies(datei), seite);
    } else {
      QVERIFY(!QFile::exists(datei));
      // Any other page is ignored, and the cart URL is opened as usual.
      QCOMPARE(f.urls().size(), 1);
      QVERIFY(f.urls()[0].startsWith(warenkorb::kWarenkorbAdresse));
    }
    QVERIFY(f.meldungen().isEmpty());
  }

  void kosten() {
    Fenster f;
    f.form5.Tipp = 5;
    // glueck checks Super6; with five tips the label then shows 16,25 €, and adding Spiel77 raises
    // it to 17,75 €.
    f.form5.glueck->click();
    QVERIFY(f.form5.Super6->isChecked());
    QCOMPARE(f.form5.Label4->text(), QStringLiteral("16,25 €"));
    f.form5.Spiel77->click();
    QCOMPARE(f.form5.Label4->text(), QStringLiteral("17,75 €"));
  }

  void ohneGeschwisterdatei() {
    Fenster f;
    f.form5.show();
    // Without the results file, the mode group and the search button are hidden and Label5 is
    // shown instead.
    QVERIFY(f.form5.RadioGroup2->isHidden() && f.form5.SpeedButton3->isHidden());
    QVERIFY(!f.form5.Label5->isHidden());
    plattform::Zufall::RandSeed = 99;
    f.form5.SpeedButton2Click();
    // Reseeding with 99 replays the random stream that SpeedButton2Click used, so the seven
    // Random(10) digits below must equal LosNr.
    plattform::Zufall::RandSeed = 99;
    QString erwartet;
    for (int i = 0; i < 7; ++i) erwartet += QString::number(plattform::Zufall::Random(10));
    f.form5.BitBtn3Click();
    QCOMPARE(f.form5.LosNr, erwartet);
    f.form5.SpeedButton3Click();  // no file: nothing happens
    QVERIFY(f.meldungen().isEmpty());
  }

  void geschwisterdatei() {
    Fenster f;
    // Every 4-digit ending as a Spiel 77 result, and one Super 6 result.
    QByteArray bytes = satz08("1234567", "654321");
    // 10000 further records carry Spiel 77 numbers 0000000 to 0009999, so every 4-digit ending
    // appears, and all of them carry Super 6 999999.
    for (int i = 0; i < 10000; ++i) bytes += satz08(QByteArray::number(i).rightJustified(7, '0').constData(), "999999");
    Testumgebung::schreibe(plattform::AppDatenPfad() + "kestrell/zahlen-kenner/Rorevo08.dat", bytes);
    f.form5.show();
    QVERIFY(!f.form5.RadioGroup2->isHidden() && !f.form5.SpeedButton3->isHidden() && f.form5.Label5->isHidden());
    QCOMPARE(f.form5.RadioGroup2->ItemIndex(), 0);
    f.form5.RadioGroup2->setItemIndex(4);
    f.form5.SpeedButton2Click();
    QCOMPARE(f.form5.SpielzahlTest, 3);  // mode 4 fails 1000 times, mode 3 then finds a number

    const auto suche = [&](const char* nummer) {
      // Sets the seven digit spinners one by one, then runs the search; its answer is the latest
      // message.
      for (int i = 0; i < 7; ++i) f.form5.ZifferAuf[static_cast<size_t>(i)]->setPosition(nummer[i] - '0');
      f.form5.SpeedButton3Click();
      return f.meldungen().constLast();
    };
    QCOMPARE(suche("1234567"), QStringLiteral("LosNr. wurde am 07.03.20 im Spiel 77 gezogen"));
    // 9654321 is no Spiel 77 number, but its last six digits, 654321, match the first record's
    // Super 6.
    QCOMPARE(suche("9654321"), QStringLiteral("LosNr. wurde am 07.03.20 bei der Super 6 gezogen"));
    // 9999998 is outside 0000000–0009999, and its last six digits, 999998, differ from 999999, so
    // nothing matches.
    QCOMPARE(suche("9999998"), QStringLiteral("Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"));
    // In the chosen language (11 Hungarian, 12 Greek).
    f.form.sprachmenue->menuepunkt(11)->trigger();
    QCOMPARE(suche("1234567"), QString::fromUtf8("A sorsjegyszámot 07.03.20-án húzták a Spiel 77-ben"));
    f.form.sprachmenue->menuepunkt(12)->trigger();
    QCOMPARE(suche("9999998"), QString::fromUtf8("Ο αριθμός λαχνού δεν κληρώθηκε ποτέ στο Super 6 ή στο Spiel 77"));
    // Showing it again sets the plain mode.
    f.form5.hide();
    f.form5.show();
    // Showing the dialog again resets the mode to 0, even though it was set to 4 before.
    QCOMPARE(f.form5.RadioGroup2->ItemIndex(), 0);
  }
};

QTEST_MAIN(TstWarenkorbuebergabe)
#include "tst_warenkorbuebergabe.moc"
