// Runs a fuzz target over files instead of libFuzzer's generated inputs: each argument is a seed
// file or a folder of them. The normal test build replays every target's seeds this way, so that a
// target that no longer compiles or a seed that crashes again fails the tests.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n);

int main(int argc, char** argv) {
  QStringList dateien;
  for (int i = 1; i < argc; ++i) {
    const QString pfad = QFile::decodeName(argv[i]);
    if (QFileInfo(pfad).isDir()) {
      const QDir ordner(pfad);
      for (const QString& name : ordner.entryList(QDir::Files, QDir::Name)) dateien << ordner.filePath(name);
    } else {
      dateien << pfad;
    }
  }
  if (dateien.isEmpty()) {
    std::fprintf(stderr, "no seed files given\n");
    return 1;
  }
  for (const QString& pfad : dateien) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(pfad));
      return 1;
    }
    const QByteArray inhalt = f.readAll();
    std::printf("%s\n", qPrintable(pfad));
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.constData()),
                           static_cast<std::size_t>(inhalt.size()));
  }
  std::printf("%lld seeds replayed\n", static_cast<long long>(dateien.size()));
  return 0;
}
