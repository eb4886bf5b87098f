#pragma once
#include <QList>
#include <QString>

class QFont;
class QWidget;

namespace plattform {

// The font the windows are designed with: Arial (Liberation Sans has its metrics) of 11 pixels.
// In pixels, so that the display's scaling enlarges it with the layout, never the desktop's
// font size alone.
QFont entwurfsschrift();
// Gives a window the designed font as its own, so that neither the desktop's font nor a theme
// that changes the application's font later moves its layout. Children inherit it.
void setzeEntwurfsschrift(QWidget* fenster);

// A window larger than the free area of its screen (a small or strongly scaled display) becomes
// at most that large, within its own minimum and maximum size, and is moved into that area.
void inDenBildschirm(QWidget* fenster);

// The program's windows in the order of their creation (Form1, Form5, Form6, Form8, Form9,
// QZTForm as they come). Each window of the program joins as it is created and takes the
// designed font then, before its controls exist; a window that has gone drops out. The zoom and
// every walk over the windows use this list, whose order is that of the language files. A dialog
// made afresh for one command (Form3) does not join. Each time it is shown, a window of the list
// fits into the free area of its screen (inDenBildschirm), and again when the window manager's
// frame around it appears or changes.
void fensterAnmelden(QWidget* fenster);
QList<QWidget*> programmfenster();
// The window of that object name, or nullptr while it does not exist.
QWidget* programmfenster(const QString& name);

}  // namespace plattform
