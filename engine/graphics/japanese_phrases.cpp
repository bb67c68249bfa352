#include "engine/graphics/japanese_phrases.h"

#include <unicode/brkiter.h>
#include <algorithm>
#include <memory>

namespace Engine {
namespace {

// Words in hiragana that belong to the noun after them, as "この" to "報酬": the demonstratives. One ends the
// hiragana before `at`, and begins them or, where ICU has a say, a phrase of its own ("あなたは|どんな").
bool LeadsIntoTheNextWord(const QString& text, const std::vector<bool>& icuEnds, int at) {
    static const std::array<QStringView, 12> leads = {u"この",     u"その",     u"あの",     u"どの",
                                                      u"こんな",   u"そんな",   u"あんな",   u"どんな",
                                                      u"こういう", u"そういう", u"ああいう", u"どういう"};
    int start = at;
    while (start > 0 && IsHiragana(text[start - 1])) --start;
    const QStringView run = QStringView(text).sliced(start, at - start);
    return std::ranges::any_of(leads, [&](QStringView lead) {
        const qsizetype leadStart = at - lead.size();
        return run.endsWith(lead) && (leadStart == start || (!icuEnds.empty() && icuEnds[leadStart]));
    });
}

// Whether a polite prefix begins at `at`, as in "お試し" and "ご褒美". A "ご" after hiragana ends a word ("いちご").
bool StartsWithAPrefix(const QString& text, int at) {
    if (at + 1 >= text.size() || !IsKanji(text[at + 1])) return false;
    return text[at] == u'お' || (text[at] == u'ご' && (at == 0 || !IsHiragana(text[at - 1])));
}

// Where ICU's phrase breaker ends the phrases of a Japanese text, by the column after each. It knows the words that
// run across kana and kanji ("持ち物", "クモの巣", "入り口"), which the scripts alone cannot tell from a particle
// followed by a word. Empty for a text without kana, and where ICU lacks the breaker.
std::vector<bool> IcuPhraseEnds(const QString& text) {
    if (!std::ranges::any_of(text, [](QChar c) { return IsHiragana(c) || IsKatakana(c); })) return {};
    thread_local const std::unique_ptr<icu::BreakIterator> phrases = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> breaker(
            icu::BreakIterator::createLineInstance(icu::Locale("ja", nullptr, nullptr, "lw=phrase"), status));
        return U_SUCCESS(status) ? std::move(breaker) : nullptr;
    }();
    if (!phrases) return {};

    const icu::UnicodeString shown(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    phrases->setText(shown);
    std::vector<bool> ends(text.size() + 1, false);
    for (int32_t at = phrases->first(); at != icu::BreakIterator::DONE; at = phrases->next()) ends[at] = true;
    // The breaker keeps a reference to the text, which ends here.
    thread_local const icu::UnicodeString nothing;
    phrases->setText(nothing);
    return ends;
}

// Where whole phrases lie further apart than this, a line may also end between them.
constexpr int LongestWholeStretch = 10;

} // namespace

// Qt's own breaker lets a line start with some of them.
bool CannotStartALine(QChar c) {
    static const QString marks = QStringLiteral(
        "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーゝゞヽヾ々〻"
        "、。，．・：；？！‼⁇⁈⁉）」』】〕〉》〙〗〟｝］｣…‥～゛゜");
    return marks.contains(c);
}

bool CannotEndALine(QChar c) {
    static const QString marks = QStringLiteral("（「『【〔〈《〘〖〝｛［｢");
    return marks.contains(c);
}

bool IsHiragana(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x3041 && u <= 0x309F;
}

bool IsKatakana(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x30A0 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF66 && u <= 0xFF9F);
}

bool IsKanji(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF) ||
           u == 0x3005 || u == 0x3006;
}

JapanesePhrases::JapanesePhrases(QString text) : _text(std::move(text)), _icuEnds(IcuPhraseEnds(_text)) {}

// A line breaks between phrases: after a phrase's particles in hiragana where a word in kanji or katakana begins, after
// a word in katakana where one in kanji begins, before a polite prefix, after a stop or a comma, or before an opening
// bracket; the first two where ICU's phrase breaker agrees. A word in katakana ("コイン") or in kanji stays whole, and
// so does a word with its particles
// ("報酬は") or its prefix ("お花"). So does a word with the demonstrative before it ("この報酬"), unless they are
// `PartedFromTheirWords`: where a line is too short for the two, they part before the word does. Where even that
// finds nothing, the line ends wherever ICU ends a phrase ("クモの巣の|ついた"), which is right less often, since it
// also parts a verb from its endings ("割れ|ていない").
bool JapanesePhrases::EndsAt(int at, Reach reach) const {
    const QString& text = _text;
    static const QString stops = QStringLiteral("、。，．：；？！‼⁇⁈⁉）」』】〕〉》〙〗〟｝］｣…‥");
    const QChar before = text[at - 1];
    const QChar after = text[at];
    if (CannotStartALine(after) || CannotEndALine(before) || StartsWithAPrefix(text, at - 1)) return false;
    if (CannotEndALine(after) || stops.contains(before) || StartsWithAPrefix(text, at)) return true;
    if (!_icuEnds.empty() && !_icuEnds[at]) return false;
    // A line that ended on "お" or "ご" would part a polite prefix from its word ("お|ばあちゃん", "ご|ほうび").
    if (reach == Reach::AsIcuFindsThem) return !_icuEnds.empty() && before != u'お' && before != u'ご';
    if (IsKatakana(before) && IsKanji(after)) return !_icuEnds.empty();
    return IsHiragana(before) && (IsKatakana(after) || IsKanji(after)) &&
           (reach == Reach::PartedFromTheirWords || !LeadsIntoTheNextWord(text, _icuEnds, at));
}

std::vector<int> JapanesePhrases::Breaks() const {
    std::vector<int> wholes;
    for (int at = 1; at < _text.size(); ++at) {
        if (EndsAt(at)) wholes.push_back(at);
    }
    wholes.push_back(int(_text.size()));

    std::vector<int> breaks;
    int previous = 0;
    for (const int whole : wholes) {
        if (whole - previous > LongestWholeStretch) {
            for (int at = previous + 1; at < whole; ++at) {
                if (EndsAt(at, Reach::PartedFromTheirWords) || EndsAt(at, Reach::AsIcuFindsThem)) breaks.push_back(at);
            }
        }
        if (whole < _text.size()) breaks.push_back(whole);
        previous = whole;
    }
    return breaks;
}

} // namespace Engine
