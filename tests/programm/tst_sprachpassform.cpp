#include <QtTest>

#include <QAbstractScrollArea>

#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "hilfen/fenster/fenstertest.h"
#include "plattform/fenster/fensterliste.h"
#include "plattform/fenster/passform.h"
#include "plattform/textdatei.h"
#include "programm/Hauptprogramm.h"
#include "programm/LottoZahlen.h"
#include "shell/fenster/LoEingab.h"
#include "shell/fenster/Sprachmenue.h"
#include "shell/meldungstabelle.h"
#include "shell/sprachdateien.h"

namespace {

// Shown while its window is: hidden neither itself nor by an ancestor, a tab page that is not in
// front excepted (a page whose tab is hidden never shows).
bool gehoertZurAnsicht(const QWidget* w) {
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
    const auto* stapel = qobject_cast<const QStackedWidget*>(p->parentWidget());
    if (!stapel) {
      if (p->isHidden()) return false;
      continue;
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(stapel->parentWidget()))
      if (!tabs->isTabVisible(tabs->indexOf(const_cast<QWidget*>(p)))) return false;
  }
  return true;
}

// Without a font for Chinese (a fresh machine has none) Qt measures an ideograph as the narrow
// box it draws. A CJK font gives each ideograph and full-width sign one em, so the measurement
// adds what the box lacks of that: the Chinese texts must fit as a desktop with the font shows them.
bool vollbreit(QChar c) {
  const ushort u = c.unicode();
  return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}
int cjkZuschlag(const QWidget* w, const QString& text) {
  static const bool ohneSchrift = QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
  if (!ohneSchrift) return 0;
  const int em = QFontInfo(w->font()).pixelSize();
  const int box = w->fontMetrics().horizontalAdvance(QChar(0x4E00));
  int n = 0;
  for (QChar c : text) n += vollbreit(c) ? 1 : 0;
  return n * std::max(0, em - box);
}
QString caption(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->wordWrap() ? QString() : l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return {};
}

QString name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The part of a parent that shows: its rect clipped by every ancestor up to its window (a tab
// page wider than its tab widget hides its right edge as surely as the window's border does);
// a scroll area's content ends the walk, since scrolling brings it into view.
QRect sichtbarerTeil(const QWidget* p) {
  QRect r = p->rect();
  QPoint versatz;
  for (const QWidget* a = p; !a->isWindow() && a->parentWidget(); a = a->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(a->parentWidget()->parentWidget()) &&
        a->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport"))
      break;
    versatz += a->pos();
    r = r.intersected(a->parentWidget()->rect().translated(-versatz));
  }
  return r;
}

// Every fault of one window: a control outside its parent's visible area, a caption wider (or a
// wrapped one taller) than its control, a tab bar that needs scroll arrows.
QStringList maengel(QWidget* fenster, bool chinesisch) {
  QStringList m;
  const QString f = fenster->objectName();
  // Each page comes to the front once, as a user opens it, so that its layout has run. A page
  // of a tab widget that lies on another page gets its size only while that page is in front.
  const QList<QTabWidget*> alleTabs = fenster->findChildren<QTabWidget*>();
  QHash<QTabWidget*, int> vorn;
  for (QTabWidget* tabs : alleTabs) vorn.insert(tabs, tabs->currentIndex());
  for (QTabWidget* tabs : alleTabs) {
    for (QWidget* p = tabs; p && !p->isWindow(); p = p->parentWidget())
      if (auto* stapel = qobject_cast<QStackedWidget*>(p->parentWidget()))
        if (auto* aussen = qobject_cast<QTabWidget*>(stapel->parentWidget())) aussen->setCurrentWidget(p);
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabVisible(i)) continue;
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
    }
  }
  for (auto it = vorn.cbegin(); it != vorn.cend(); ++it) it.key()->setCurrentIndex(it.value());
  QCoreApplication::processEvents();
  // A caption that a row lays out at its text's width grows with the em the box lacks and moves
  // what follows it on its row as far to the right.
  QHash<const QWidget*, int> zuschlag;
  if (chinesisch) {
    for (const QWidget* w : fenster->findChildren<QWidget*>()) zuschlag.insert(w, cjkZuschlag(w, caption(w)));
  }
  const auto folgtText = [&](const QWidget* w) {
    return zuschlag.value(w) > 0 && w->width() == w->sizeHint().width() &&
           (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w));
  };
  const auto verschub = [&](const QWidget* w) {
    int v = 0;
    const QRect g = w->geometry();
    for (const QObject* o : w->parentWidget()->children()) {
      const auto* s = qobject_cast<const QWidget*>(o);
      if (!s || s == w || !folgtText(s)) continue;
      const QRect h = s->geometry();
      if (h.right() < g.left() && h.bottom() >= g.top() && h.top() <= g.bottom()) v += zuschlag.value(s);
    }
    return v;
  };
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (w->isWindow() || !gehoertZurAnsicht(w)) continue;
    if (!plattform::wirdPlatziert(w)) {
      const QRect g = w->geometry().adjusted(0, 0, folgtText(w) ? zuschlag.value(w) : 0, 0).translated(chinesisch ? verschub(w) : 0, 0);
      const QRect p = sichtbarerTeil(w->parentWidget());
      const int aussen = std::max({p.left() - g.left(), g.right() - p.right(), p.top() - g.top(), g.bottom() - p.bottom()});
      if (aussen > 0)
        m << QStringLiteral("%1.%2 lies %3 px outside %4").arg(f, name(w)).arg(aussen).arg(name(w->parentWidget()));
    }
    const plattform::Fehlbetrag fb = plattform::fehlendeCaption(w, folgtText(w) ? 0 : zuschlag.value(w));
    if (fb.breite > 0) m << QStringLiteral("%1.%2 caption lacks %3 px in width").arg(f, name(w)).arg(fb.breite);
    if (fb.hoehe > 0) m << QStringLiteral("%1.%2 caption lacks %3 px in height").arg(f, name(w)).arg(fb.hoehe);
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      int summe = 0;
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) summe += tabs->tabBar()->tabRect(i).width() + (chinesisch ? cjkZuschlag(tabs->tabBar(), tabs->tabText(i)) : 0);
      if (summe > tabs->width())
        m << QStringLiteral("%1.%2 tab bar lacks %3 px").arg(f, name(w)).arg(summe - tabs->width());
    }
  }
  return m;
}

// Where a label's text lies, in its parent's coordinates: its lines as the label aligns them,
// within the label.
QRect textflaeche(const QLabel* l, int zusatz) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
  const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  QSize text = l->wordWrap() ? QSize(innen.width(), l->heightForWidth(l->width()))
                             : l->sizeHint() - (l->rect().size() - innen.size()).boundedTo(l->sizeHint());
  text.rwidth() += zusatz;
  const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, innen);
  return r.intersected(l->rect()).translated(l->pos());
}

// Each label whose text a control beside it covers (or draws over), with the size of the covered
// part; keyed by window, label and control.
QHash<QString, QSize> ueberdeckungen(QWidget* fenster, bool chinesisch) {
  QHash<QString, QSize> u;
  for (QLabel* l : fenster->findChildren<QLabel*>()) {
    if (l->isWindow() || !gehoertZurAnsicht(l) || !l->parentWidget()) continue;
    const QRect text = textflaeche(l, chinesisch ? cjkZuschlag(l, caption(l)) : 0);
    if (text.isEmpty()) continue;
    for (QObject* o : l->parentWidget()->children()) {
      auto* s = qobject_cast<QWidget*>(o);
      if (!s || s == l || s->isWindow() || qobject_cast<QLabel*>(s) || !gehoertZurAnsicht(s)) continue;
      const QRect d = text.intersected(s->geometry());
      if (d.isEmpty()) continue;
      u.insert(QStringLiteral("%1.%2 covered by %3").arg(fenster->objectName(), name(l), name(s)), d.size());
    }
  }
  return u;
}

// The covered labels beyond those the German layout is designed with (and wider than there; a
// script with taller lines covers the same fields in a label's gaps a few pixels higher).
QStringList neueUeberdeckungen(const QHash<QString, QSize>& jetzt, const QHash<QString, QSize>& entwurf) {
  QStringList m;
  for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it) {
    if (it.value().width() > entwurf.value(it.key()).width())
      m << QStringLiteral("%1 (%2 x %3 px)").arg(it.key()).arg(it.value().width()).arg(it.value().height());
  }
  m.sort();
  return m;
}

// Kinds of control a desktop theme may give fonts of their own.
constexpr const char* kArten[] = {"QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QTabBar",
                                  "QGroupBox", "QMenuBar", "QLineEdit", "QToolButton"};

// Every widget's font as it draws: family and pixel size.
QHash<QWidget*, QString> schriften(const QList<QWidget*>& fenster) {
  QHash<QWidget*, QString> s;
  for (QWidget* f : fenster) {
    QList<QWidget*> alle = f->findChildren<QWidget*>();
    alle.prepend(f);
    for (QWidget* w : alle) {
      // Popup menus keep the desktop's menu font, as a system's menus do.
      if (w != f && w->isWindow()) continue;
      const QFontInfo i(w->font());
      s.insert(w, QStringLiteral("%1 %2 px").arg(i.family()).arg(i.pixelSize()));
    }
  }
  return s;
}

}  // namespace

// Every shipped language, every window at its designed size: each control lies within its
// parent, each caption shows whole, and no text stays German where its language has its own.
class TstSprachpassform : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A desktop's font size, in effect before any window is made as at a desktop's start. A
    // platform theme (qt6ct) sets it itself; without the theme that run has nothing to test.
    bool gesetzt = false;
    const int pt = qEnvironmentVariableIntValue("ZK_DESKTOPSCHRIFT_PT", &gesetzt);
    if (gesetzt && qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) {
      if (QApplication::font().pointSize() != pt)
        QSKIP(qPrintable(QStringLiteral("the platform theme %1 is not installed or set no %2 pt font")
                             .arg(qEnvironmentVariable("QT_QPA_PLATFORMTHEME"))
                             .arg(pt)));
    } else if (gesetzt) {
      QFont f = QApplication::font();
      f.setPointSize(pt);
      QApplication::setFont(f);
    }
    // Only the fonts the package list installs, as on a fresh machine: the designed font must
    // come as its metric twin and Chinese must have a font; nothing else may be found.
    if (qEnvironmentVariableIsSet("ZK_NUR_PAKETSCHRIFTEN")) {
      if (QFontDatabase::families().isEmpty())
        QSKIP("the fonts of the package list (werkzeug/pakete.sh) are not installed");
      QCOMPARE(QFontInfo(plattform::entwurfsschrift()).family(), QStringLiteral("Liberation Sans"));
      QVERIFY(!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
      QVERIFY(!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    }
  }

  void jedeSpracheSitzt() {
    Fensterumgebung u;
    // The shipped files lie beside the program.
    const QString land = u.programmordner() + QStringLiteral("land/");
    QVERIFY(QFile::exists(land + sprache::stammName()));
    Programmfenster p;
    TForm1& f = p.form1();
    for (QWidget* w : plattform::programmfenster()) QVERIFY(fenstertest::zeigen(w));
    const QList<sprache::Element> deutsch = Sprachmenue::alleElemente();
    const QStringList stamm = plattform::leseZeilenMitBom(land + sprache::stammName());
    // The labels the German layout covers by design.
    QHash<QString, QSize> entwurf;
    for (QWidget* w : plattform::programmfenster()) entwurf.insert(ueberdeckungen(w, false));
    {
      TForm3 form3;
      QVERIFY(fenstertest::zeigen(&form3));
      entwurf.insert(ueberdeckungen(&form3, false));
    }

    QStringList alle;
    for (const auto& s : sprache::Sprachtabelle()) {
      const QString sp = QString::fromLatin1(s.endung);
      f.sprachmenue->menuepunkt(s.nummer)->trigger();
      QCOMPARE(f.zustand().sprache, s.nummer);
      QStringList m;
      // A status text in the language: a script from a taller font makes the bar taller.
      f.setzeStatus(1, f.PageControl1->tabText(0));
      const bool cn = sp == QLatin1String("cn");
      for (QWidget* w : plattform::programmfenster())
        m << maengel(w, cn) << neueUeberdeckungen(ueberdeckungen(w, cn), entwurf);
      {
        TForm3 form3;
        QVERIFY(fenstertest::zeigen(&form3));
        m << maengel(&form3, cn) << neueUeberdeckungen(ueberdeckungen(&form3, cn), entwurf);
      }
      // German where the language file says otherwise: an element the switch missed or code
      // that set its German text again.
      const QStringList ueb = plattform::leseZeilenMitBom(land + sprache::stammName() + QLatin1Char('.') + sp);
      const QList<sprache::Element> jetzt = Sprachmenue::alleElemente();
      sprache::Sprachstand stand;
      stand.stamm = stamm;
      sprache::Suche suche(stand);
      for (qsizetype i = 0; i < jetzt.size() && i < deutsch.size(); ++i) {
        const sprache::Element& d = deutsch.at(i);
        const auto e = suche.EintragSuchen(d.besitzer, d.name);
        if (!e || d.tag == 8 || d.art == sprache::Art::Edit) continue;
        const QString soll = sprache::zeile(ueb, 2 * e->index);
        if (soll != d.caption && jetzt.at(i).caption == d.caption)
          m << QStringLiteral("%1.%2 still reads German \"%3\"").arg(d.besitzer, d.name, d.caption);
      }
      const QStringList meldungen = plattform::leseZeilenMitBom(land + sprache::meldungsName(sp));
      for (int i = 0; i < Meldungstabelle::eingebaut().size(); ++i) {
        const QString de = Meldungstabelle::eingebaut().at(i);
        if (sprache::zeile(meldungen, i) != de && f.M(i) == de)
          m << QStringLiteral("message %1 still reads German").arg(i);
      }
      for (const QString& z : m) alle << sp + QLatin1Char(' ') + z;
    }
    if (!alle.isEmpty()) qWarning().noquote() << alle.join(QLatin1Char('\n'));
    QVERIFY2(alle.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(alle.size())));
  }

  // Whatever font the desktop gives, before the windows are made or later through its theme
  // (for the whole program or per kind of control), every window draws in its designed font.
  void desktopschriftAendertNichts() {
    Fensterumgebung u;
    Programmfenster p;
    TForm3 form3;
    QList<QWidget*> fenster = plattform::programmfenster();
    fenster << &form3;
    const QString entwurf = QFontInfo(plattform::entwurfsschrift()).family();
    // A dialog that its zoom scales draws smaller; the main window at its designed size does not.
    for (QWidget* w : fenster) QCOMPARE(QFontInfo(w->font()).family(), entwurf);
    QCOMPARE(QFontInfo(p.form1().font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(fenstertest::ctl(&p.form1(), QStringLiteral("Button6"))->font()).pixelSize(), 11);
    const QHash<QWidget*, QString> vorher = schriften(fenster);

    const QFont alt = QApplication::font();
    QFont gross(QStringLiteral("DejaVu Sans"));
    gross.setPointSize(14);
    QApplication::setFont(gross);
    for (const char* art : kArten) QApplication::setFont(gross, art);
    QCoreApplication::processEvents();
    const QHash<QWidget*, QString> nachher = schriften(fenster);
    QApplication::setFont(alt);
    for (const char* art : kArten) QApplication::setFont(alt, art);
    QStringList geaendert;
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
      if (nachher.value(it.key()) != it.value())
        geaendert << QStringLiteral("%1: %2 -> %3").arg(name(it.key()), it.value(), nachher.value(it.key()));
    QVERIFY2(geaendert.isEmpty(), qPrintable(geaendert.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TstSprachpassform)
#include "tst_sprachpassform.moc"
