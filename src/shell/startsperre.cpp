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
  if (datei_->tryLock(0))
    stand_ = Stand::gehalten;
  else if (datei_->error() == QLockFile::LockFailedError)
    stand_ = Stand::belegt;
}

Startsperre::~Startsperre() = default;
