/*
 * Checks that plattform::meldungstext caps a message at kMeldungslaengeMax characters and marks
 * any cut with one appended character. kuerzung_data builds input rows from empty to 5,000,000
 * characters, and kuerzung compares each row's result with its expected text.
 */
#include <QtTest>

#include "plattform/meldung.h"

class TstMeldung : public QObject {
  Q_OBJECT
 private slots:
  void kuerzung_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gezeigt");
    constexpr qsizetype max = plattform::kMeldungslaengeMax;
    const QString voll(max, QLatin1Char('a'));
    const QString ende(QChar(0x2026));
    QTest::newRow("leer") << QString() << QString();
    QTest::newRow("genau das Maximum") << voll << voll;
    QTest::newRow("eins darueber") << voll + "b" << voll + ende;
    QTest::newRow("5 MB") << QString(5'000'000, QLatin1Char('x')) << QString(max, QLatin1Char('x')) + ende;
    // A character beyond the basic plane across the cut stays whole or goes whole.
    const QString noten = QString(max - 1, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9D\x84\x9E") + "z";
    // With max-1 letters before it, the pair would take positions max-1 and max, one past the cap,
    // so only the letters and the mark remain.
    QTest::newRow("Surrogat an der Grenze") << noten << QString(max - 1, QLatin1Char('a')) + ende;
  }
  void kuerzung() {
    QFETCH(QString, text);
    QFETCH(QString, gezeigt);
    QCOMPARE(plattform::meldungstext(text), gezeigt);
  }
};

QTEST_GUILESS_MAIN(TstMeldung)
#include "tst_meldung.moc"
