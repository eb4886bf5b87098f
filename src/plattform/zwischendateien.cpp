#include "plattform/zwischendateien.h"

#include "plattform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

namespace plattform {
namespace {
constexpr int kZufallsstellen = 6;
constexpr qint64 kMarkeMax = 4096;

bool istBuchstabe(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The temp files a marker names, as paths in its folder; empty for a file that is no marker of
// erster (unreadable, too large, empty, or naming anything but temp files of erster's name).
QStringList markierteDateien(const QString& erster) {
  // A pipe or a device under a marker's name would block or never end: the bounded reader
  // refuses them.
  std::optional<QByteArray> gelesen;
  try {
    gelesen = liesHoechstens(paarmarke(erster), kMarkeMax);
  } catch (const Fehler&) {
    return {};
  }
  if (!gelesen) return {};
  const QByteArray& inhalt = *gelesen;
  const QFileInfo info(erster);
  const QString name = info.fileName();
  QStringList pfade;
  for (const QString& zeile : QString::fromUtf8(inhalt).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString stamm = stammVonZwischenname(zeile);
    if (zeile.contains(QLatin1Char('/')) || (stamm != name && !stamm.startsWith(name + QLatin1Char('.')))) return {};
    pfade << info.dir().filePath(zeile);
  }
  return pfade;
}

// Six letters that read like no word: neither all small, all capital, nor a capital and five
// small ones. A user's "Zelano.txt.backup" or ".Backup" is never taken for a leftover.
bool istZufallsteil(QStringView teil) {
  if (teil.size() != kZufallsstellen) return false;
  int gross = 0;
  for (const QChar c : teil) {
    if (!istBuchstabe(c)) return false;
    if (c.isUpper()) ++gross;
  }
  return gross != 0 && gross != kZufallsstellen && !(gross == 1 && teil[0].isUpper());
}
}  // namespace

QString zwischenname(const QString& pfad) {
  QString teil;
  do {
    teil.clear();
    for (int i = 0; i < kZufallsstellen; ++i) {
      const int k = static_cast<int>(QRandomGenerator::global()->bounded(52));
      teil += QLatin1Char(static_cast<char>(k < 26 ? 'A' + k : 'a' + k - 26));
    }
  } while (!istZufallsteil(teil));
  return pfad + QLatin1Char('.') + teil;
}

QString stammVonZwischenname(const QString& name) {
  const qsizetype punkt = name.size() - kZufallsstellen - 1;
  if (punkt < 1 || name[punkt] != QLatin1Char('.') || !istZufallsteil(QStringView(name).mid(punkt + 1))) return {};
  return name.left(punkt);
}

QString paarmarke(const QString& erster) { return erster + QStringLiteral(".paar"); }

void vollendePaar(const QString& erster) {
  const QString marke = paarmarke(erster);
  if (!QFileInfo::exists(marke)) return;
  // A file of that name that is no marker of the program is none of its business.
  const QStringList temps = markierteDateien(erster);
  if (temps.isEmpty()) return;
  for (const QString& temp : temps) {
    if (!QFileInfo::exists(temp)) continue;  // put in place before the write was stopped
    // A temp file that cannot be put in place stays with its marker for the next attempt.
    setzeZwischendateiEin(QDir(QFileInfo(temp).path()).filePath(stammVonZwischenname(QFileInfo(temp).fileName())), temp,
                          true);
  }
  if (!QFile::remove(marke) && QFileInfo::exists(marke))
    throw Fehler(QStringLiteral("Die Datei %1 kann nicht gelöscht werden."), {marke});
}

void schreibePaarAtomar(const QString& erster, const QByteArray& inhalt1, const QString& zweiter,
                        const QByteArray& inhalt2) {
  vollendePaar(erster);
  const QString temp1 = schreibeZwischendatei(erster, inhalt1);
  QString temp2;
  try {
    temp2 = schreibeZwischendatei(zweiter, inhalt2);
    const QByteArray marke = QFileInfo(temp1).fileName().toUtf8() + '\n' + QFileInfo(temp2).fileName().toUtf8() + '\n';
    schreibeDateiAtomar(paarmarke(erster), marke);
  } catch (...) {
    QFile::remove(temp1);
    if (!temp2.isEmpty()) QFile::remove(temp2);
    throw;
  }
  // From here the marker holds the pair: what is not put in place now is put in place later.
  vollendePaar(erster);
}

QStringList entferneZwischendateien(const QString& ordner, const std::function<bool(const QString&)>& eigene) {
  const QDir dir(ordner);
  const QStringList namen = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
  // A pair that was being put in place goes first, so that its temp files are not taken for
  // leftovers; the files of a marker that cannot be finished stay with it.
  QSet<QString> markiert;
  const QString endung = QStringLiteral(".paar");
  for (const QString& name : namen) {
    if (!name.endsWith(endung)) continue;
    const QString erster = dir.filePath(name.chopped(endung.size()));
    try {
      vollendePaar(erster);
    } catch (const Fehler&) {
      for (const QString& temp : markierteDateien(erster)) markiert.insert(QFileInfo(temp).fileName());
    }
  }
  QStringList entfernt;
  for (const QString& name : namen) {
    QString stamm = stammVonZwischenname(name);
    // The marker of a pair is written through a temp file of its own.
    if (stamm.endsWith(endung)) stamm.chop(endung.size());
    if (stamm.isEmpty() || markiert.contains(name) || !eigene(stamm)) continue;
    if (QFile::remove(dir.filePath(name))) entfernt << name;
  }
  return entfernt;
}

}  // namespace plattform
