/*
 * Provides the Qt-backed dialogs, shell hand-offs and sound behind the service interfaces, plus
 * the owner window for dialogs, loading Qt's own translations, and the messages for failed
 * hand-offs. Each service lives in a static slot that is filled on first access, can be replaced
 * by setzeX and is emptied by diensteBeenden. A hand-off runs oeffnenOderMelden, then
 * shell().oeffnen, then desktopOeffnen, which starts xdg-open without waiting. An early failure of
 * xdg-open later reaches meldeNichtGeoeffnet and dialoge().nachricht, whose box belongs to
 * dialogBesitzer().
 */
#include "plattform/fenster/dienste.h"

#include "plattform/fehler.h"
#include "plattform/meldung.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

namespace plattform {
namespace {

// QPointer clears itself when the main window is destroyed, so dialogBesitzer then yields nullptr
// instead of a dangling pointer.
QPointer<QWidget>& hauptfensterZeiger() {
  static QPointer<QWidget> w;
  return w;
}

QString titelDerAnwendung() { return QApplication::applicationDisplayName(); }

}  // namespace

// Names and patterns alternate, so "Text|*.txt;*.log|Alle|*.*" splits into four parts and gives
// "Text (*.txt *.log)" and "Alle (*.*)". With an odd count, the last name has no pattern and is
// dropped by the i + 1 bound.
QStringList qtFilter(const QString& filter) {
  if (filter.isEmpty()) return {};
  // Already in Qt's form: "A (*.a);;B (*.b)" becomes the two entries as written.
  if (!filter.contains(QLatin1Char('|'))) return filter.split(QStringLiteral(";;"));
  const QStringList teile = filter.split(QLatin1Char('|'));
  QStringList l;
  for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
    l << teile[i] + QStringLiteral(" (") + QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
             QLatin1Char(')');
  return l;
}

namespace {

class QtDialoge final : public Dialoge {
 public:
  void nachricht(const QString& text) override {
    // The title is the application's display name. The owner is dialogBesitzer(), so the box stays
    // above any modal dialog in front.
    QMessageBox box(QMessageBox::NoIcon, titelDerAnwendung(), meldungstext(text), QMessageBox::Ok, dialogBesitzer());
    box.exec();
  }
  bool frage(const QString& text, const QString& titel) override {
    QMessageBox box(QMessageBox::NoIcon, titel, meldungstext(text), QMessageBox::Yes | QMessageBox::No, dialogBesitzer());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }
  QString eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) override {
    bool ok = false;
    const QString s = QInputDialog::getText(dialogBesitzer(), titel, prompt, QLineEdit::Normal, vorgabe, &ok);
    // Cancel gives back vorgabe, so a caller cannot tell Cancel from accepting the unchanged
    // default.
    return ok ? s : vorgabe;
  }
  QString oeffnen(const QString& titel, const QString& ordner, const QString& filter) override {
    return dateiwahl(false, titel, ordner, filter, QString());
  }
  QString speichern(const QString& titel, const QString& vorschlag, const QString& filter) override {
    return dateiwahl(true, titel, vorschlag, filter, QString());
  }
  QString oeffnenMitEndung(const QString& titel, const QString& ordner, const QString& filter,
                           const QString& endung) override {
    return dateiwahl(false, titel, ordner, filter, endung);
  }
  QString speichernMitEndung(const QString& titel, const QString& vorschlag, const QString& filter,
                             const QString& endung) override {
    return dateiwahl(true, titel, vorschlag, filter, endung);
  }

 private:
  // Shared by all four file choices. An empty endung sets no default suffix, and an empty result
  // means the dialog was cancelled.
  static QString dateiwahl(bool speichern, const QString& titel, const QString& pfad, const QString& filter,
                           const QString& endung) {
    QFileDialog d(dialogBesitzer(), titel);
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // An existing file is replaced without a question, as every save of the program does.
    if (speichern) d.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filter_ = qtFilter(filter);
    if (!filter_.isEmpty()) d.setNameFilters(filter_);
    d.setDefaultSuffix(endung);
    const QFileInfo info(pfad);
    // A path that does not exist is not a directory, so it is treated as a proposed file.
    // "/home/u/bericht.pdf" opens in /home/u with "bericht.pdf" selected.
    if (pfad.isEmpty() || info.isDir()) {
      d.setDirectory(pfad);
    } else {
      d.setDirectory(info.absolutePath());
      d.selectFile(info.fileName());
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
  }
};

// A one-letter scheme is taken as a drive letter: "C:/daten/a.txt" parses with scheme "c" and
// becomes a local file. "bericht.pdf" has no scheme and resolves against the current directory.
QUrl alsUrl(const QString& ziel) {
  const QUrl url(ziel);
  if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(QFileInfo(ziel).absoluteFilePath());
}

// How long the desktop's opener takes at most to say that no program takes a file.
constexpr qint64 kUrteilMs = 10000;

class QtShell final : public Shell {
 public:
  ~QtShell() override {
    // An opener still running at the end is left to itself unheard: nobody is there to tell.
    for (QProcess* p : laufende_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
      p->disconnect();
      p->kill();
      p->waitForFinished(1000);
    }
  }
  bool oeffnen(const QString& ziel) override { return desktopOeffnen(ziel); }
  bool bearbeiten(const QString& datei) override {
    // No "edit" verb here: the editor named by VISUAL or EDITOR when it is a windowed one,
    // else whatever the desktop opens text files with.
    const QString editor = qEnvironmentVariable("VISUAL");
    // Only VISUAL is read here. If it is unset or cannot start, the file goes to the desktop's
    // opener.
    if (!editor.isEmpty() && QProcess::startDetached(editor, {datei})) return true;
    return desktopOeffnen(datei);
  }
  bool starten(const QString& programm, const QStringList& parameter) override {
    return QProcess::startDetached(programm, parameter);
  }

 private:
  // The desktop's opener, run so that its verdict is heard: xdg-open ends with a code other than
  // 0 when no program takes the file or address, and says so only on its error output. It is
  // not waited for; its end is told when it comes.
  bool desktopOeffnen(const QString& ziel) {
    const QUrl url = alsUrl(ziel);
    const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open there is no later verdict, only the immediate result of QDesktopServices.
    if (oeffner.isEmpty()) return QDesktopServices::openUrl(url);
    // Parenting to laufende_ lets the destructor find openers that are still running. A finished
    // one deletes itself in its handler.
    auto* p = new QProcess(&laufende_);
    p->setProgram(oeffner);
    p->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // The opener's output goes to this program's own streams, and its input is the null device, so
    // it can never wait for a read.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    // Without a desktop of its own, xdg-open runs the program in the foreground and ends with
    // its code, maybe hours later: only an end within the first seconds is its verdict.
    QElapsedTimer seit;
    seit.start();
    // seit is copied into the handler and read when the opener ends. Exit code 3 after 200 ms
    // shows the message; the same code after 12 s shows nothing. A crash counts like a nonzero
    // code.
    QObject::connect(p, &QProcess::finished, p, [p, ziel, seit](int code, QProcess::ExitStatus art) {
      p->deleteLater();
      if ((art != QProcess::NormalExit || code != 0) && seit.elapsed() < kUrteilMs) meldeNichtGeoeffnet(ziel);
    });
    p->start();
    // True means only that the opener started; its verdict may still come. If it fails to start
    // within 5 s, the handler is disconnected so no second message follows the caller's own.
    if (p->waitForStarted(5000)) return true;
    p->disconnect();
    p->deleteLater();
    return false;
  }
  QObject laufende_;
};

class QtKlang final : public Klang {
 public:
  // A missing file gives the system beep instead. A single QSoundEffect is created on first use
  // and reused; stopping it first lets the new sound replace a running one.
  void spielen(const QString& wavDatei) override {
    if (!QFileInfo::exists(wavDatei)) {
      QApplication::beep();
      return;
    }
    if (!effekt_) effekt_ = std::make_unique<QSoundEffect>();
    effekt_->stop();
    effekt_->setSource(QUrl::fromLocalFile(QFileInfo(wavDatei).absoluteFilePath()));
    effekt_->play();
  }

 private:
  std::unique_ptr<QSoundEffect> effekt_;
};

// An empty slot means the real service is made at the next access.
std::unique_ptr<Dialoge>& dialogeInstanz() {
  static std::unique_ptr<Dialoge> d;
  return d;
}
std::unique_ptr<Shell>& shellInstanz() {
  static std::unique_ptr<Shell> s;
  return s;
}
std::unique_ptr<Klang>& klangInstanz() {
  static std::unique_ptr<Klang> k;
  return k;
}

}  // namespace

Dialoge& dialoge() {
  // Also covers setzeDialoge(nullptr), which empties the slot and so brings the Qt dialogs back.
  if (!dialogeInstanz()) dialogeInstanz() = std::make_unique<QtDialoge>();
  return *dialogeInstanz();
}
Shell& shell() {
  if (!shellInstanz()) shellInstanz() = std::make_unique<QtShell>();
  return *shellInstanz();
}
Klang& klang() {
  if (!klangInstanz()) klangInstanz() = std::make_unique<QtKlang>();
  return *klangInstanz();
}

void setzeDialoge(std::unique_ptr<Dialoge> d) { dialogeInstanz() = std::move(d); }
void setzeShell(std::unique_ptr<Shell> s) { shellInstanz() = std::move(s); }
void setzeKlang(std::unique_ptr<Klang> k) { klangInstanz() = std::move(k); }

bool ladeQtUebersetzung(const QStringList& namen) {
  // One translator at a time, replaced when another language is loaded.
  static QTranslator* uebersetzer = nullptr;
  // The previous translator is removed before any candidate is tried, so a failed load leaves Qt's
  // English texts rather than an older language.
  if (uebersetzer) {
    QCoreApplication::removeTranslator(uebersetzer);
    delete uebersetzer;
    uebersetzer = nullptr;
  }
  const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& name : namen) {
    auto* neu = new QTranslator(QCoreApplication::instance());
    // With "de" this loads "qtbase_de" from Qt's translations folder. Candidates that fail are
    // deleted at once.
    if (neu->load(QStringLiteral("qtbase_") + name, ordner)) {
      uebersetzer = neu;
      QCoreApplication::installTranslator(uebersetzer);
      return true;
    }
    delete neu;
  }
  return false;
}

// Klang goes first, then shell, and dialoge last.
void diensteBeenden() {
  klangInstanz().reset();
  shellInstanz().reset();
  dialogeInstanz().reset();
}

void setzeHauptfenster(QWidget* w) { hauptfensterZeiger() = w; }
QWidget* hauptfenster() { return hauptfensterZeiger(); }

QWidget* dialogBesitzer() {
  // The modal dialog in front wins over the main window, so a box opened from a dialog stays above
  // it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return hauptfensterZeiger();
}

int zeigeModal(QDialog* dialog) {
  QWidget* besitzer = dialogBesitzer();
  // Only a dialog without a parent that is not the owner's own window gets hung on the owner.
  // Dialogs with a parent already have one.
  if (besitzer && besitzer->window() != dialog && !dialog->parentWidget()) {
    if (QWindow* oben = besitzer->window()->windowHandle()) {
      dialog->winId();  // the dialog's own window, to hang it on its owner's
      dialog->windowHandle()->setTransientParent(oben);
    }
  }
  return dialog->exec();
}

void meldeNichtGeoeffnet(const QString& ziel) {
  const QUrl url = alsUrl(ziel);
  // For a local file, the message names the file and its folder with native separators. For an
  // address, it names the original string.
  if (url.isLocalFile()) {
    const QFileInfo datei(url.toLocalFile());
    dialoge().nachricht(uebersetzt(QStringLiteral("Kein Programm konnte die Datei %1 öffnen. Sie liegt im Ordner %2."),
                                   {datei.fileName(), QDir::toNativeSeparators(datei.absolutePath())}));
  } else {
    dialoge().nachricht(uebersetzt(QStringLiteral("Kein Programm konnte die Adresse %1 öffnen."), {ziel}));
  }
}

// False only when the hand-off failed at once, and then the message is shown here. After true, the
// opener may still report later.
bool oeffnenOderMelden(const QString& ziel) {
  if (shell().oeffnen(ziel)) return true;
  meldeNichtGeoeffnet(ziel);
  return false;
}

bool bearbeitenOderMelden(const QString& datei) {
  if (shell().bearbeiten(datei)) return true;
  meldeNichtGeoeffnet(datei);
  return false;
}

bool startenOderMelden(const QString& programm, const QStringList& parameter) {
  if (shell().starten(programm, parameter)) return true;
  // The program path is shown with native separators.
  dialoge().nachricht(uebersetzt(QStringLiteral("Das Programm %1 konnte nicht gestartet werden."),
                                 {QDir::toNativeSeparators(programm)}));
  return false;
}

}  // namespace plattform
