#include "shell/startsperre.h"

#include "plattform/fehler.h"
#include "plattform/pfade.h"
#include "shell/lebenszyklus.h"

#include <QLockFile>

Startsperre::Startsperre(const QString& datenordner) {
  try {
    legeDatenordnerAn(datenordner);
  } catch (const plattform::Fehler&) {
    return;  // the creation step reports the folder
  }
  datei_ = std::make_unique<QLockFile>(plattform::mitTrenner(datenordner) + dateiname());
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
