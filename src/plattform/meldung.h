#pragma once
#include <QString>

namespace plattform {

// The text a message box shows: at most the first 1000 characters, then "…". A box lays out its
// whole text, so a server answer of megabytes would freeze the window for a minute; the program's
// own messages, with a path or two dates in them and in every language, stay whole.
inline constexpr qsizetype kMeldungslaengeMax = 1000;
QString meldungstext(const QString& text);

}  // namespace plattform
