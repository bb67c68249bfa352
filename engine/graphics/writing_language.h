// The language that the game's texts are written in, as far as drawing them goes: it picks the fonts of the letters
// that a label's own font lacks, since Han characters have other shapes in each language that writes them, and draws
// the whole text of a language that the label's font lacks the letters of in a font that has them.
#pragma once

#include <QLocale>
#include <QStringList>

namespace Engine {

/// Lays every label out again in the fonts of the language.
void SetWritingLanguage(QLocale::Language language);
/// English until the game says otherwise.
QLocale::Language WritingLanguage();
/// The fonts that a label of that family draws with, in order, in the language set.
QStringList FontFamilies(const QString& family);

} // namespace Engine
