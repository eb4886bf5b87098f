#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// The main window's paints while a long command goes: at the screen's pace, not at every
// handling of input. While a Takt lives, the window's update requests wait for the next tick;
// a tick first sets what changes faster than a person can read (the hook vorDemZeichnen), then
// paints whatever waits, once. Windows of their own (dialogs) paint as always.
class Zeichentakt : public QObject {
  Q_OBJECT
 public:
  // About 16 paints a second: the window never looks frozen, and painting stays a small part
  // of a run.
  static constexpr qint64 kAbstandNs = 60'000'000;

  Zeichentakt(QWidget* fenster, QObject* eltern);

  // One long command; they nest. The first tick comes an interval after the outermost began,
  // so a short command paints once, after it. When the outermost ends, the window paints what
  // waits as the event loop comes to it.
  class Takt {
   public:
    explicit Takt(Zeichentakt& z);
    ~Takt();
    Takt(const Takt&) = delete;
    Takt& operator=(const Takt&) = delete;

   private:
    Zeichentakt& z_;
  };

  bool imTakt() const { return tiefe_ > 0; }
  // The next tick is due: its interval is up.
  bool faellig() const { return uhr_.isValid() && uhr_.nsecsElapsed() >= kAbstandNs; }
  // A tick now: the hook, then one paint of what waits.
  void zeichnen();
  void zeichneWennFaellig() {
    if (faellig()) zeichnen();
  }

  std::function<void()> vorDemZeichnen;
  // When the outermost command begins and ends; neither may throw.
  std::function<void()> amAnfang;
  std::function<void()> amEnde;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void wecken();  // the timer for the next tick

  QWidget* fenster_;
  int tiefe_ = 0;
  bool frei_ = false;    // the tick's own paint goes through
  bool wartet_ = false;  // an update request was held back
  QElapsedTimer uhr_;    // since the last tick or the outermost command's start
  // Brings a held paint at its tick where the command handles no input of its own, e.g. while
  // a message box of it is open.
  QTimer wecker_;
};
