// Where a Japanese line may end. Japanese writes no spaces, but its readers expect a line to end between phrases, never
// inside a word, never before a closing stop or a small kana and never after an opening bracket. Labels break their
// lines by it, and the web pages mark its places for the browser, which knows only the last rules.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace Engine {

/// Lines of Japanese and Chinese never start with these: small kana, the long vowel mark, iteration marks, closing
/// brackets and the full-width stops, commas and marks.
bool CannotStartALine(QChar c);
/// Nor do they end with an opening bracket.
bool CannotEndALine(QChar c);
bool IsHiragana(QChar c);
bool IsKatakana(QChar c);
bool IsKanji(QChar c);

class JapanesePhrases {
public:
    /// How far a line may go to find the end of a phrase, from the first to the last resort.
    enum class Reach { Whole, PartedFromTheirWords, AsIcuFindsThem };
    static constexpr std::array ReachesInTurn{Reach::Whole, Reach::PartedFromTheirWords, Reach::AsIcuFindsThem};

    explicit JapanesePhrases(QString text);

    /// Whether a phrase ends before the column `at`, which lies inside the text.
    bool EndsAt(int at, Reach reach = Reach::Whole) const;
    /// The columns where a line may end, for a renderer that fills its lines itself: the ends of whole phrases, and
    /// where these lie far apart, the other ends between them.
    std::vector<int> Breaks() const;

private:
    QString _text;
    /// Whether ICU's phrase breaker ends a phrase before each column; empty where it has no say.
    std::vector<bool> _icuEnds;
};

} // namespace Engine
