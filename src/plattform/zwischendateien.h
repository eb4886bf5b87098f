#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace plattform {

// The temp files of the program's writers and what a killed write leaves of them.
//
// A file is written as "<file>.XXXXXX" beside it (six random letters), then renamed over it.
// A write that is killed leaves that temp file; the next start removes such leftovers of the
// program's own files.

// "<pfad>.XXXXXX" with six random letters A-Z, a-z, mixed so that they read like no word.
QString zwischenname(const QString& pfad);
// The file a temp name belongs to ("Zelano.txt" for "Zelano.txt.AbcDef"), empty when the name
// is no temp name. Six letters that read like a word (all small, all capital, or capitalised:
// "backup", "BACKUP", "Backup") are no temp name: such a file is the user's.
QString stammVonZwischenname(const QString& name);

// Two files that belong together (a master file and its template) are replaced so that a reader
// never meets the new one beside the old other. Both are written completely as temp files; then
// the marker "<erster>.paar" names the two temp files, both are renamed, and the marker goes. A
// marker beside the files says that the pair is still being put in place: vollendePaar finishes
// it. Raises Schreibfehler naming the file that could not be written; the old pair then stays.
void schreibePaarAtomar(const QString& erster, const QByteArray& inhalt1, const QString& zweiter,
                        const QByteArray& inhalt2);
QString paarmarke(const QString& erster);
// Puts in place what the marker of erster names and removes the marker; nothing without one.
void vollendePaar(const QString& erster);

// In ordner: first finishes every pair whose marker lies there, then removes each regular file
// whose name is a temp name of a file for which eigene(file name) holds (a pair's marker counts
// as its first file). Files it cannot remove stay; returns the names it removed.
QStringList entferneZwischendateien(const QString& ordner, const std::function<bool(const QString&)>& eigene);

}  // namespace plattform
