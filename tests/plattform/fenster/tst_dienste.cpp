/*
 * Tests the platform's dialog, sound and shell services against the real Qt widgets and a real
 * opener process, plus the recording doubles used elsewhere. The real dialogs block in exec(), so
 * each test arms beimDialog before the blocking call, and a polling timer answers the modal box
 * from inside its own event loop; the test then compares what the call returned with what the box
 * showed. setzeDialoge and setzeShell switch between the real services and the doubles
 * SkriptDialoge, ShellProtokoll and KlangProtokoll, and a test that installs its own resets them
 * with nullptr at its end so the following tests meet the real ones.
 */
#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "hilfen/fenster/doubles.h"
#include "plattform/fenster/dienste.h"
#include "plattform/meldung.h"

using namespace plattform;

namespace {
// Runs `pruefe` on the modal dialog once it is open (the real dialogs block in exec()).
void beimDialog(std::function<void(QWidget*)> pruefe) {
  // The timer has no parent because it must outlive this call; it deletes itself through
  // deleteLater once it has found a modal widget.
  auto* timer = new QTimer;
  // Polling every 10 ms is needed because the timer must be started before the blocking call, when
  // no dialog exists yet; it fires inside the dialog's event loop.
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, pruefe] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopping before pruefe runs means the check runs once, even if pruefe takes time or opens
      // another modal box.
      timer->stop();
      timer->deleteLater();
      pruefe(w);
    }
  });
  timer->start();
}

// A WAV of the given length in seconds: 8-bit mono silence.
QByteArray wav(double sekunden) {
  const quint32 rate = 8000;
  // The sample count is the rate times the length: 3.0 seconds gives 24000 one-byte samples.
  const quint32 n = static_cast<quint32>(rate * sekunden);
  QByteArray b;
  QDataStream s(&b, QIODevice::WriteOnly);
  s.setByteOrder(QDataStream::LittleEndian);
  s.writeRawData("RIFF", 4);
  // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the fmt chunk, 8
  // for the data header and n sample bytes, so 24036 for 3 seconds.
  s << quint32(36 + n);
  s.writeRawData("WAVEfmt ", 8);
  // The fmt chunk in WAV order: chunk size 16, PCM format 1, one channel, sample rate, byte rate
  // (rate times one byte per frame), block align 1, 8 bits per sample.
  s << quint32(16) << quint16(1) << quint16(1) << rate << rate << quint16(1) << quint16(8);
  s.writeRawData("data", 4);
  s << n;
  // Unsigned 8-bit PCM has its zero line at 0x80, so these bytes are the silence.
  b.append(QByteArray(static_cast<qsizetype>(n), '\x80'));
  return b;
}
}  // namespace

// Each slot drives one service through its public call and answers the resulting dialog from
// beimDialog.
class TstDienste : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Kestrells Quintavola"));
    setzeDialoge(nullptr);  // the real Qt dialogs
  }

  void frageOhneSymbolJaVorgabe() {
    QString titel, text;
    QMessageBox::Icon symbol = QMessageBox::Warning;
    bool jaIstVorgabe = false;
    int knoepfe = 0;
    beimDialog([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      titel = box->windowTitle();
      text = box->text();
      symbol = box->icon();
      // buttons().size() is a qsizetype, narrowed here for the comparison with 2.
      knoepfe = static_cast<int>(box->buttons().size());
      jaIstVorgabe = box->defaultButton() == box->button(QMessageBox::Yes);
      QTest::keyClick(box, Qt::Key_Return);  // Return takes the default button
    });
    QVERIFY(dialoge().frage(QStringLiteral("Soll die Liste vorher gelöscht werden?"), QStringLiteral("Liste löschen?")));
    QCOMPARE(titel, QStringLiteral("Liste löschen?"));
    QCOMPARE(text, QStringLiteral("Soll die Liste vorher gelöscht werden?"));
    QCOMPARE(symbol, QMessageBox::NoIcon);
    QCOMPARE(knoepfe, 2);
    QVERIFY(jaIstVorgabe);

    // Clicking No must make frage return false.
    beimDialog([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
    QVERIFY(!dialoge().frage(QString(), QString()));  // empty texts still ask
  }

  void nachrichtMitOk() {
    QString titel;
    QList<QAbstractButton*> knoepfe;
    beimDialog([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      titel = box->windowTitle();
      knoepfe = box->buttons();
      QVERIFY(box->button(QMessageBox::Ok));
      box->button(QMessageBox::Ok)->click();
    });
    dialoge().nachricht(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
    QCOMPARE(titel, QStringLiteral("Kestrells Quintavola"));
    QCOMPARE(knoepfe.size(), 1);
  }

  // A text of megabytes (an unreadable server answer) shows its first characters up to the bound
  // and "…", and the box opens at once; a short text stays whole.
  void langeMeldungGekuerzt() {
    // Five million characters, far above kMeldungslaengeMax, so the cut is visible and a slow
    // layout of the full text would exceed the time bound.
    const QString lang = QStringLiteral("1234567890").repeated(500000);
    for (const QString& text : {lang, QStringLiteral("kurz")}) {
      QString gezeigt;
      // Armed anew in each round because each timer answers only one box.
      beimDialog([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        gezeigt = box->text();
        box->button(QMessageBox::Ok)->click();
      });
      QElapsedTimer uhr;
      uhr.start();
      dialoge().nachricht(text);
      QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
      // A cut text keeps exactly kMeldungslaengeMax characters and gains the single character
      // U+2026.
      QCOMPARE(gezeigt, text.size() > kMeldungslaengeMax ? text.left(kMeldungslaengeMax) + QChar(0x2026) : text);
    }
    QString frage;
    beimDialog([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      frage = box->text();
      box->button(QMessageBox::No)->click();
    });
    dialoge().frage(lang, QStringLiteral("Titel"));
    // The question is cut the same way: kMeldungslaengeMax characters plus the ellipsis.
    QCOMPARE(frage.size(), kMeldungslaengeMax + 1);
  }

  // The question's buttons in the language loaded: the first name that Qt has a translation
  // for; with none, Qt's English, not the language loaded before.
  void qtTexteInDerGewaehltenSprache_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<bool>("geladen");
    QTest::addColumn<QStringList>("knoepfe");
    QTest::newRow("de") << QStringList{"de"} << true << QStringList{"Ja", "Nein"};
    QTest::newRow("fr") << QStringList{"fr"} << true << QStringList{"Oui", "Non"};
    QTest::newRow("pt: pt_BR") << QStringList{"pt_PT", "pt_BR"} << true << QStringList{"Sim", "Não"};
    QTest::newRow("zu: keine") << QStringList{"zu"} << false << QStringList{"Yes", "No"};
  }
  void qtTexteInDerGewaehltenSprache() {
    QFETCH(QStringList, namen);
    QFETCH(bool, geladen);
    QFETCH(QStringList, knoepfe);
    // German is loaded first so that the row without a translation shows the English fallback and
    // not the earlier German texts.
    QVERIFY(ladeQtUebersetzung({QStringLiteral("de")}));
    QCOMPARE(ladeQtUebersetzung(namen), geladen);
    QStringList gezeigt;
    beimDialog([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      // Removing '&' drops the mnemonic marker, so "&Yes" compares as "Yes".
      for (auto k : {QMessageBox::Yes, QMessageBox::No}) gezeigt << box->button(k)->text().remove(QLatin1Char('&'));
      box->button(QMessageBox::No)->click();
    });
    dialoge().frage(QStringLiteral("Weiter?"), QStringLiteral("Frage"));
    QCOMPARE(gezeigt, knoepfe);
    QVERIFY(ladeQtUebersetzung({QStringLiteral("en")}));  // the later tests' texts
  }

  void eingabeAbbrechenGibtVorgabe() {
    // Rejecting the input box must hand back the given default "4" unchanged.
    beimDialog([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    QCOMPARE(dialoge().eingabe(QStringLiteral("Tipp-Test"), QStringLiteral("Bei wievielen?"), QStringLiteral("4")),
             QStringLiteral("4"));
    QString prompt;
    beimDialog([&](QWidget* w) {
      auto* d = qobject_cast<QInputDialog*>(w);
      prompt = d->labelText();
      // Accepting with a typed value returns that value instead of the default.
      d->setTextValue(QStringLiteral("3"));
      d->accept();
    });
    QCOMPARE(dialoge().eingabe(QStringLiteral("Tipp-Test"), QStringLiteral("Bei wievielen?"), QStringLiteral("4")),
             QStringLiteral("3"));
    QCOMPARE(prompt, QStringLiteral("Bei wievielen?"));
  }

  void dateifilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("eintraege");
    // Pipe-separated name and pattern pairs are expected to become Qt's "name (patterns)" entries.
    QTest::newRow("einer") << "Werteliste|*.zpn" << QStringList{"Werteliste (*.zpn)"};
    QTest::newRow("zwei") << "Tippdatei|*.zpk|Textdatei|*.txt" << QStringList{"Tippdatei (*.zpk)", "Textdatei (*.txt)"};
    // Semicolons between patterns become spaces in the Qt entry.
    QTest::newRow("mehrere Muster") << "Bilder|*.png;*.jpg" << QStringList{"Bilder (*.png *.jpg)"};
    // A filter already written in Qt's ";;" form is expected unchanged.
    QTest::newRow("Qt-Form bleibt") << "Bilder (*.png);;Alle (*)" << QStringList{"Bilder (*.png)", "Alle (*)"};
    QTest::newRow("leer") << "" << QStringList{};
    // A trailing name without a pattern yields no entry.
    QTest::newRow("Name ohne Muster") << "Liste|*.zpn|Rest" << QStringList{"Liste (*.zpn)"};
  }
  void dateifilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, eintraege);
    QCOMPARE(qtFilter(filter), eintraege);
  }

  // The save dialog proposes the name in its folder, appends the default extension to a name
  // typed without one and replaces an existing file without asking.
  void dateiDialogMitEndung() {
    QTemporaryDir ordner;
    // The file exists beforehand, so choosing "neu" tests both the appended extension and the
    // absence of a replace question.
    const QString alt = ordner.path() + QStringLiteral("/neu.zpn");
    QFile f(alt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList filter;
    QString endung, vorgeschlagen, verzeichnis;
    beimDialog([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      filter = d->nameFilters();
      endung = d->defaultSuffix();
      vorgeschlagen = d->selectedFiles().value(0);
      verzeichnis = d->directory().absolutePath();
      // A name without extension, so only the default suffix can turn it into neu.zpn.
      d->selectFile(QStringLiteral("neu"));
      static_cast<QDialog*>(d)->accept();
    });
    const QString gewaehlt =
        dialoge().speichernMitEndung(QStringLiteral("Speichern"), ordner.path() + QStringLiteral("/20240115.zpn"),
                                     QStringLiteral("Werteliste|*.zpn"), QStringLiteral("zpn"));
    QCOMPARE(filter, QStringList{"Werteliste (*.zpn)"});
    QCOMPARE(endung, QStringLiteral("zpn"));
    QCOMPARE(QFileInfo(vorgeschlagen).fileName(), QStringLiteral("20240115.zpn"));
    QCOMPARE(verzeichnis, QDir(ordner.path()).absolutePath());
    QCOMPARE(QFileInfo(gewaehlt).absoluteFilePath(), QFileInfo(alt).absoluteFilePath());
    // Had the dialog asked about replacing, a modal box would still be open here.
    QVERIFY(!QApplication::activeModalWidget());  // no question about replacing it

    // A rejected open dialog must yield an empty path.
    beimDialog([](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); });
    QVERIFY(dialoge().oeffnenMitEndung(QString(), ordner.path(), QStringLiteral("Werteliste|*.zpn"),
                                       QStringLiteral("zpn")).isEmpty());
  }

  // Without an audio device the sound must neither block nor crash; a missing file beeps.
  void klangBlockiertNicht() {
    QTemporaryDir ordner;
    const QString lang = ordner.path() + QStringLiteral("/lang.wav");
    QFile f(lang);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Three seconds of sound, so a call that waited for playback would blow the 1500 ms bound.
    f.write(wav(3.0));
    f.close();
    QElapsedTimer uhr;
    uhr.start();
    klang().spielen(lang);
    klang().spielen(lang);  // replaces the running one
    // A missing file comes between two plays, so the player must recover for the last call.
    klang().spielen(ordner.path() + QStringLiteral("/fehlt.wav"));
    klang().spielen(lang);
    QVERIFY2(uhr.elapsed() < 1500, qPrintable(QString::number(uhr.elapsed())));
    // Gives queued events time to run while the temporary folder still exists.
    QTest::qWait(200);
  }

  // A message box, question or input box belongs to the modal dialog it was opened from, so
  // that the dialog's owner cannot come between them; with no dialog open, to the main window.
  void dialogeGehoerenZumOffenenDialog() {
    QWidget haupt;
    setzeHauptfenster(&haupt);
    // A dialog owned by the main window, so the expected owners inside and outside it differ.
    QDialog schein(&haupt);
    QWidget* besitzerAussen = nullptr;
    QWidget* besitzerNachricht = nullptr;
    QWidget* besitzerFrage = nullptr;
    beimDialog([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      besitzerAussen = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    // Called before schein opens, so the box must belong to the main window.
    dialoge().nachricht(QStringLiteral("aussen"));
    // Queued on schein before exec() so it runs inside schein's event loop, while schein is the
    // active modal widget.
    QTimer::singleShot(0, &schein, [&] {
      beimDialog([&](QWidget* w) {
        besitzerNachricht = w->parentWidget();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
      });
      dialoge().nachricht(QStringLiteral("innen"));
      beimDialog([&](QWidget* w) {
        besitzerFrage = w->parentWidget();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
      });
      dialoge().frage(QStringLiteral("innen?"), QStringLiteral("t"));
      // Ends schein's exec() once both boxes are answered; without it the test would block.
      schein.done(0);
    });
    schein.exec();
    // Cleared so later tests do not use haupt after it is destroyed.
    setzeHauptfenster(nullptr);
    QCOMPARE(besitzerAussen, &haupt);
    QCOMPARE(besitzerNachricht, &schein);
    QCOMPARE(besitzerFrage, &schein);
  }

  // The real shell hands a file or address to the desktop's opener (xdg-open, here a stand-in
  // script first on PATH) without waiting for it; when the opener ends with a failure, the user
  // is told which file and where it lies, or which address. A success says nothing.
  void oeffnerMeldetFehlschlag_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("adresse");
    QTest::newRow("Datei, kein Programm") << 3 << false;
    QTest::newRow("Adresse, kein Programm") << 4 << true;
    QTest::newRow("Datei, geöffnet") << 0 << false;
  }
  void oeffnerMeldetFehlschlag() {
    QFETCH(int, code);
    QFETCH(bool, adresse);
    QTemporaryDir ordner;
    const QString protokoll = ordner.filePath(QStringLiteral("aufruf.txt"));
    {
      QFile skript(ordner.filePath(QStringLiteral("xdg-open")));
      QVERIFY(skript.open(QIODevice::WriteOnly));
      // The script records its first argument in the log file and exits with the row's code, so
      // the test sees both what was opened and a chosen outcome.
      skript.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(protokoll).arg(code).toUtf8());
      skript.close();
      skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray pfadVorher = qgetenv("PATH");
    // Prepending the folder makes this script the first xdg-open found on PATH.
    qputenv("PATH", QFile::encodeName(ordner.path()) + ':' + pfadVorher);
    // Owned through the unique_ptr given to setzeDialoge; the raw pointer is only read before
    // setzeDialoge(nullptr) at the end.
    auto* aufgezeichnet = new SkriptDialoge;
    setzeDialoge(std::unique_ptr<Dialoge>(aufgezeichnet));
    // nullptr selects the real shell, the one that starts the opener process.
    setzeShell(nullptr);
    const QString datei = ordner.filePath(QStringLiteral("Tipp.txt"));
    const QString ziel = adresse ? QStringLiteral("https://www.kestrell.example/") : datei;
    QVERIFY(shell().oeffnen(ziel));
    // The opener runs without being awaited, so the test waits for its log file instead.
    QTRY_VERIFY(QFile::exists(protokoll));
    if (code != 0) {
      const QString erwartet =
          adresse ? QStringLiteral("Kein Programm konnte die Adresse https://www.kestrell.example/ öffnen.")
                  : QStringLiteral("Kein Programm konnte die Datei Tipp.txt öffnen. Sie liegt im Ordner %1.")
                        .arg(QDir::toNativeSeparators(ordner.path()));
      QTRY_COMPARE(aufgezeichnet->texte(), QStringList{erwartet});
    } else {
      // Waits long enough for a message to have arrived if a success wrongly produced one.
      QTest::qWait(200);
      QCOMPARE(aufgezeichnet->texte(), QStringList());
    }
    QFile aufruf(protokoll);
    QVERIFY(aufruf.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(aufruf.readAll()), ziel);
    // PATH and both services are restored so later tests do not find the script or the recording
    // dialogs.
    qputenv("PATH", pfadVorher);
    setzeShell(nullptr);
    setzeDialoge(nullptr);
  }

  void doublesZeichnenAuf() {
    SkriptDialoge d;
    // The script answers in order: Yes to the first question, "7" to the first input, and an
    // invalid value that makes the second input return its default.
    d.antworten = {true, QStringLiteral("7"), QVariant()};
    QVERIFY(d.frage(QStringLiteral("t"), QStringLiteral("c")));
    QCOMPARE(d.eingabe(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("v")), QStringLiteral("7"));
    QCOMPARE(d.eingabe(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("v")), QStringLiteral("v"));
    // With the script used up the question counts as unanswered and returns No.
    QVERIFY(!d.frage(QStringLiteral("u"), QStringLiteral("c")));  // script used up: No
    d.nachricht(QStringLiteral("n"));
    QCOMPARE(d.arten(), (QStringList{"frage", "eingabe", "eingabe", "frage", "nachricht"}));
    // For an input the recorded text is its prompt, not its title.
    QCOMPARE(d.texte(), (QStringList{"t", "p", "p", "u", "n"}));
    QCOMPARE(d.unbeantwortet, 1);

    ShellProtokoll s;
    s.oeffnen(QStringLiteral("http://x/"));
    s.bearbeiten(QStringLiteral("/h/Tipp.txt"));
    s.starten(QStringLiteral("/p/klick"), {QStringLiteral("a"), QStringLiteral("b")});
    // Each call is recorded as its kind followed by its arguments, separated by spaces.
    QCOMPARE(s.aufrufe, (QStringList{"open http://x/", "edit /h/Tipp.txt", "start /p/klick a b"}));
    KlangProtokoll k;
    k.spielen(QStringLiteral("/p/yippee.wav"));
    QCOMPARE(k.gespielt, QStringList{"/p/yippee.wav"});
  }
};

QTEST_MAIN(TstDienste)
#include "tst_dienste.moc"
