#include "plattform/fenster/passform.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>
#include <algorithm>

namespace plattform {
namespace {

// Room kept free towards a neighbour or the parent's edge.
constexpr int kAbstand = 1;

int textbreite(const QWidget* w, const QString& text) {
  return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

int fehltKnopf(const QPushButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  if (b->autoDefault() || b->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
  const QRect innen = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  int noetig = textbreite(b, b->text());
  if (!b->icon().isNull()) noetig += b->iconSize().width() + 4;  // the style's gap beside a picture
  return noetig - innen.width();
}

bool zeigtText(const QToolButton* t) {
  const bool nurBild = t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull();
  return !t->text().isEmpty() && !nurBild && t->toolButtonStyle() != Qt::ToolButtonTextUnderIcon;
}

int fehltWerkzeugknopf(const QToolButton* t) {
  // The label is drawn inside the button's frame.
  const int rahmen = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
  int noetig = textbreite(t, t->text());
  if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !t->icon().isNull()) noetig += t->iconSize().width() + 4;
  return noetig - (t->width() - 2 * rahmen);
}

int fehltRahmen(const QGroupBox* g) {
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  // The title keeps the same margin to the right edge as to the left one.
  return titel.left() + titel.width() + std::max(0, titel.left()) - g->width();
}

// Lets w grow by `fehlt` pixels along one axis into the free room beside it, up to the nearest
// neighbour there (on the rows or columns it spans) and short of its parent's edge: towards its
// text's open side, both ways for a centred text. Its designed place is kept for the next call.
enum class Seite { Anfang, Mitte, Ende };  // the side the text keeps to: left/top, centre, right/bottom
void wachse(QWidget* w, int fehlt, Qt::Orientation achse, Seite seite) {
  const bool waagrecht = achse == Qt::Horizontal;
  const QWidget* p = w->parentWidget();
  const QRect g = w->geometry();
  const auto vorn = [&](const QRect& r) { return waagrecht ? r.left() : r.top(); };
  const auto hinten = [&](const QRect& r) { return waagrecht ? r.right() : r.bottom(); };
  const auto quer = [&](const QRect& r) { return waagrecht ? std::pair(r.top(), r.bottom()) : std::pair(r.left(), r.right()); };
  int raumHinten = (waagrecht ? p->width() : p->height()) - 1 - hinten(g) - kAbstand;
  int raumVorn = vorn(g) - kAbstand;
  for (const QObject* o : p->children()) {
    const auto* s = qobject_cast<const QWidget*>(o);
    if (!s || s == w || s->isWindow()) continue;
    const QRect h = s->geometry();
    if (quer(h).second < quer(g).first || quer(h).first > quer(g).second) continue;
    if (vorn(h) > hinten(g)) raumHinten = std::min(raumHinten, vorn(h) - hinten(g) - 1 - kAbstand);
    else if (hinten(h) < vorn(g)) raumVorn = std::min(raumVorn, vorn(g) - hinten(h) - 1 - kAbstand);
  }
  raumHinten = std::max(0, raumHinten);
  raumVorn = std::max(0, raumVorn);
  int nachHinten = 0, nachVorn = 0;
  if (seite == Seite::Ende) {
    nachVorn = std::min(fehlt, raumVorn);
  } else if (seite == Seite::Mitte) {
    nachHinten = std::min((fehlt + 1) / 2, raumHinten);
    nachVorn = std::min(fehlt - nachHinten, raumVorn);
    nachHinten = std::min(fehlt - nachVorn, raumHinten);
  } else {
    nachHinten = std::min(fehlt, raumHinten);
  }
  if (nachHinten == 0 && nachVorn == 0) return;
  if (!w->property(kEntwurfsplatz).isValid()) w->setProperty(kEntwurfsplatz, g);
  w->setGeometry(waagrecht ? g.adjusted(-nachVorn, 0, nachHinten, 0) : g.adjusted(0, -nachVorn, 0, nachHinten));
}

Seite seiteVon(Qt::Alignment a, Qt::Alignment mitte, Qt::Alignment ende) {
  if (a & ende) return Seite::Ende;
  return (a & mitte) ? Seite::Mitte : Seite::Anfang;
}

}  // namespace

bool wirdPlatziert(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  if (!p) return false;
  if (p->layout() || w->objectName().startsWith(QLatin1String("qt_")) ||
      p->objectName().startsWith(QLatin1String("qt_")))
    return true;
  return qobject_cast<const QTabWidget*>(p) || qobject_cast<const QTabBar*>(p) ||
         qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
         qobject_cast<const QComboBox*>(p);
}

Fehlbetrag fehlendeCaption(const QWidget* w, int zusatz) {
  int breite = 0;
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    if (l->wordWrap()) return {0, std::max(0, l->heightForWidth(l->width()) - l->height())};
    // A line's height follows every font that draws it: a script the designed font lacks
    // (Chinese) comes from a taller one.
    const QSize noetig = l->sizeHint();
    return {std::max(0, noetig.width() - l->width() + zusatz), std::max(0, noetig.height() - l->height())};
  } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
    if (b->text().isEmpty()) return {};
    breite = fehltKnopf(b);
  } else if (const auto* t = qobject_cast<const QToolButton*>(w)) {
    if (!zeigtText(t)) return {};
    breite = fehltWerkzeugknopf(t);
  } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    if (static_cast<const QAbstractButton*>(w)->text().isEmpty()) return {};
    breite = w->sizeHint().width() - w->width();
  } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    breite = fehltRahmen(g);
  } else {
    return {};
  }
  return {std::max(0, breite + zusatz), 0};
}

void passeCaptionsAn(QWidget* fenster) {
  const QList<QWidget*> alle = fenster->findChildren<QWidget*>();
  for (QWidget* w : alle) {
    const QVariant entwurf = w->property(kEntwurfsplatz);
    if (!entwurf.isValid()) continue;
    w->setGeometry(entwurf.toRect());
    w->setProperty(kEntwurfsplatz, QVariant());
  }
  for (QWidget* w : alle) {
    if (w->isWindow() || wirdPlatziert(w)) continue;
    const Fehlbetrag fehlt = fehlendeCaption(w);
    const auto* l = qobject_cast<const QLabel*>(w);
    // A label whose line is taller than the label (a script the designed font lacks comes from a
    // taller font) grows above and below it, as its text keeps to the top, middle or bottom.
    if (l && !l->wordWrap() && fehlt.hoehe > 0)
      wachse(w, fehlt.hoehe, Qt::Vertical, seiteVon(l->alignment(), Qt::AlignVCenter, Qt::AlignBottom));
    if (fehlt.breite == 0) continue;
    // A caption grows towards its open side: a right-aligned label to the left, a centred
    // caption to both sides, every other one to the right.
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    if (l) ausrichtung = l->alignment();
    else if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) ausrichtung = Qt::AlignHCenter;
    wachse(w, fehlt.breite, Qt::Horizontal, seiteVon(ausrichtung, Qt::AlignHCenter, Qt::AlignRight));
  }
}

}  // namespace plattform
