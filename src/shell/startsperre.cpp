#include "shell/startsperre.h"

#include "plattform/fehler.h"
#include "plattform/pfade.h"
#include "shell/lebenszyklus.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {
// A lock holds the process id, the program's and the machine's name.
constexpr qint64 kGroessteSperre = 4096;
}  // namespace

Startsperre::Startsperre(const QString& datenordner) {
  try {
    legeDatenordnerAn(datenordner);
  } catch (const plattform::Fehler&) {
    return;  // the creation step reports the folder
  }
  const QString pfad = plattform::mitTrenner(datenordner) + dateiname();
  // The lock is read line by line: a link (to /dev/zero, say), a device, a pipe or a file far
  // larger than any lock would hold the start forever. None of them is a running copy's lock.
  const QFileInfo vorhanden(pfad);
  // A folder of that name is nobody's lock either, but it is not ours to remove.
  if (vorhanden.isDir() && !vorhanden.isSymLink()) return;
  if (vorhanden.isSymLink() || (vorhanden.exists() && (!vorhanden.isFile() || vorhanden.size() > kGroessteSperre)))
    QFile::remove(pfad);
  datei_ = std::make_unique<QLockFile>(pfad);
  // Only a lock whose process is gone counts as stale: a copy may run for days.
  datei_->setStaleLockTime(0);
  if (datei_->tryLock(0)) {
    stand_ = Stand::gehalten;
    return;
  }
  if (datei_->error() != QLockFile::LockFailedError) return;
  // A lock file that names no process (cut short by a power loss, say) is no copy's lock. A
  // running copy holds its file with a system lock as well, which keeps it from being removed.
  qint64 pid = 0;
  QString rechner, programm;
  if (!datei_->getLockInfo(&pid, &rechner, &programm) && datei_->removeStaleLockFile() && datei_->tryLock(0))
    stand_ = Stand::gehalten;
  else
    stand_ = Stand::belegt;
}

Startsperre::~Startsperre() = default;
