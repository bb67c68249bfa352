/*
 * Loads a table of texts by key and language, then writes them into the blanks of HTML pages. The
 * constructor checks the table and stores only the cells that hold text, which lets Fill fall back
 * to English for the rest. PickLanguage chooses a column from the browser's header, and its result
 * is what Fill expects as the language. A shared page has to go through For before Fill, since
 * Fill looks keys up exactly as the page writes them.
 */
#include "client/tasks_inbox/web/sample_page_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/graphics/japanese_phrases.h"
#include "sdk/config/sheets/csv_stream.h"
#include "sdk/core/logging/clog.h"

namespace Client {

namespace {

constexpr std::string_view BlankOpen = "{{";
constexpr std::string_view BlankClose = "}}";
constexpr const char* TableAsset = "sample_web_texts";
constexpr std::string_view Japanese = "ja";
constexpr char16_t ZeroWidthSpace = u'\u200B';
constexpr std::string_view NoBreakSpace = "\u00A0";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// The weight of a range of the header, 1 when it names none; 0 for one that cannot be read, which asks for nothing.
double WeightOf(std::string_view parameters) {
    const size_t q = parameters.find("q=");
    if (q == std::string_view::npos) return 1;
    // A string of its own, since strtod needs a terminating null that a view into the header
    // lacks.
    const std::string number(Trimmed(parameters.substr(q + 2)));
    char* end = nullptr;
    const double weight = std::strtod(number.c_str(), &end);
    // An end that has not moved means no number was read. So "q=0.8" gives 0.8, while "q=high" and
    // "q=1.5" give 0.
    if (end == number.c_str() || weight < 0 || weight > 1) return 0;
    return weight;
}

// Both kinds of quote are escaped too, so a text may also stand inside an attribute. Going byte by
// byte is sound for UTF-8, where no byte of a longer character equals one of these five.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
}

// A browser breaks a Japanese line between any two letters. The pages keep the letters together (`word-break:
// keep-all`), and a zero-width space, which is no markup and shows nothing, marks each place where a phrase ends.
std::string WithPhrasesMarked(std::string_view text) {
    const QString letters = QString::fromUtf8(text.data(), qsizetype(text.size()));
    QString marked;
    qsizetype done = 0;
    // The breaks are positions in the UTF-16 text and must come in ascending order, as each slice
    // runs from the last break to this one.
    for (const int at : Engine::JapanesePhrases(letters).Breaks()) {
        marked += QStringView(letters).sliced(done, at - done);
        marked += QChar(ZeroWidthSpace);
        done = at;
    }
    marked += QStringView(letters).sliced(done);
    return marked.toStdString();
}

// A paragraph, which a browser may end with a word alone on its last line: the blank follows the paragraph's start at
// once.
bool StartsAParagraph(std::string_view filled) {
    // The last tag must close on the very last character. After `<p class="x">` the answer is yes;
    // after `<p>` and a space, or after `</p>`, whose name reads "/p", it is no.
    const size_t open = filled.rfind('<');
    if (open == std::string_view::npos || filled.find('>', open) != filled.size() - 1) return false;
    const std::string_view tag = filled.substr(open + 1, filled.find_first_of(" >", open) - open - 1);
    return tag == "p";
}

// The page engine knows no wrapping that avoids a last line of a word alone, so a paragraph of three words or more
// binds its last two with a no-break space: a browser carries them down together. Two long words, which might not fit
// on a line together, stay as they are written.
std::string WithLastWordsTogether(std::string_view text) {
    constexpr size_t LongestPair = 24; // bytes of UTF-8, the two words and the space between them
    const size_t last = text.rfind(' ');
    // A space at position 0 is ruled out first, because last - 1 would wrap round. In "Tap to
    // play" the spaces are at 6 and 3, so the pair "to play" measures 11 - 3 - 1 = 7 bytes and is
    // bound.
    const size_t before =
        last == std::string_view::npos || last == 0 ? std::string_view::npos : text.rfind(' ', last - 1);
    if (before == std::string_view::npos || text.size() - before - 1 > LongestPair) return std::string(text);
    std::string together(text.substr(0, last));
    together += NoBreakSpace;
    return together += text.substr(last + 1);
}

} // namespace

SamplePageTexts::SamplePageTexts(std::string_view csv) {
    Vantor::CsvStream stream("sample web texts", csv, ',');
    const std::optional<Vantor::SheetCells> header = stream.ReadRow();
    // At least one language column must follow the key column, which also makes the front() of the
    // languages below valid.
    if (!header || header->size() < 2 || header->front() != "Key") {
        throw std::invalid_argument("The sample pages' texts do not begin with a row of Key and the languages");
    }
    _languages.assign(header->begin() + 1, header->end());
    // Fill falls back to this language, so the table has to carry it.
    if (_languages.front() != DefaultLanguage) {
        throw std::invalid_argument("The sample pages' texts must name English first");
    }
    while (const std::optional<Vantor::SheetCells> row = stream.ReadRow()) {
        // Blank lines and rows without a key are passed over.
        if (row->empty() || row->front().empty()) continue;
        const std::string& key = row->front();
        if (_texts.contains(key)) throw std::invalid_argument("The sample pages' text " + key + " is there twice");
        _keys.push_back(key);
        auto& texts = _texts[key];
        // Column 1 belongs to the first language, hence the column - 1. Cells beyond the header's
        // languages are ignored, and a short row just leaves its last languages without a text.
        for (size_t column = 1; column < row->size() && column <= _languages.size(); ++column) {
            // An empty cell is not stored, so it counts as a missing text and Fill uses the
            // English one.
            if (!(*row)[column].empty()) texts[_languages[column - 1]] = (*row)[column];
        }
    }
}

const SamplePageTexts& SamplePageTexts::Sample() {
    // Built on the first call. If the table is refused, the exception reaches the caller and the
    // next call tries again.
    static const SamplePageTexts texts(
        Engine::Assets::ReadFile(Engine::Assets::Require(TableAsset, {"csv"})).toStdString());
    return texts;
}

// The view points into the table, so it must not outlive this object.
std::string_view SamplePageTexts::Text(const std::string& key, const std::string& language) const {
    const auto texts = _texts.find(key);
    if (texts == _texts.end()) return {};
    const auto text = texts->second.find(language);
    return text == texts->second.end() ? std::string_view() : std::string_view(text->second);
}

// With a table of en and de, "fr;q=0.9, de-AT;q=0.8, en;q=0.5" passes over fr, takes de at 0.8,
// and leaves en because 0.5 is not higher. A weight of 0 is never picked, as best starts at 0.
std::string SamplePageTexts::PickLanguage(std::string_view acceptLanguage) const {
    std::string picked = DefaultLanguage;
    double best = 0;
    while (!acceptLanguage.empty()) {
        const size_t comma = acceptLanguage.find(',');
        const std::string_view range = acceptLanguage.substr(0, comma);
        acceptLanguage = comma == std::string_view::npos ? std::string_view() : acceptLanguage.substr(comma + 1);

        const size_t semicolon = range.find(';');
        const std::string tag = Lower(Trimmed(range.substr(0, semicolon)));
        const double weight = semicolon == std::string_view::npos ? 1 : WeightOf(range.substr(semicolon + 1));
        // The tag is already in lower case and loses its region here, so only columns named by a
        // bare lower-case code can match.
        const std::string language = tag.substr(0, tag.find_first_of("-_"));
        // Of two ranges of one weight, the first stands.
        if (weight <= best || std::ranges::find(_languages, language) == _languages.end()) continue;
        picked = language;
        best = weight;
    }
    return picked;
}

std::string SamplePageTexts::Fill(std::string_view page, const std::string& language) const {
    std::string filled;
    filled.reserve(page.size() * 2);
    while (!page.empty()) {
        const size_t open = page.find(BlankOpen);
        const size_t close = open == std::string_view::npos ? open : page.find(BlankClose, open);
        // Without another complete blank, the rest of the page is copied as it stands, an unclosed
        // opening included.
        if (close == std::string_view::npos) {
            filled += page;
            break;
        }
        filled += page.substr(0, open);
        const std::string key(page.substr(open + BlankOpen.size(), close - open - BlankOpen.size()));
        page.remove_prefix(close + BlankClose.size());

        if (key == LanguageBlank) {
            filled += language;
            continue;
        }
        std::string_view text = Text(key, language);
        // A key that even English lacks leaves the blank empty, with a warning, and the page is
        // still served.
        if (text.empty()) text = Text(key, DefaultLanguage);
        if (text.empty()) Vantor::CLog::Warning("The sample pages have no text {0}", key);
        if (language == Japanese) {
            // Phrases are marked before escaping, so that the phrase finder sees the real letters
            // and no break can fall inside an entity.
            AppendEscaped(filled, WithPhrasesMarked(text));
        } else {
            // The check reads what has been written so far. Earlier texts were escaped, so they
            // cannot pass for a paragraph's tag.
            AppendEscaped(filled, StartsAParagraph(filled) ? WithLastWordsTogether(text) : std::string(text));
        }
    }
    return filled;
}

// Only the start of a blank is replaced: for Privacy, {{Page_Heading}} becomes
// {{Privacy_Heading}}, and blanks with another prefix stay.
std::string SamplePageTexts::For(std::string_view sharedPage, std::string_view page) {
    const std::string shared = std::string(BlankOpen) + "Page_";
    const std::string own = std::string(BlankOpen) + std::string(page) + "_";
    std::string named;
    size_t done = 0;
    for (size_t found = sharedPage.find(shared); found != std::string_view::npos;
         found = sharedPage.find(shared, done)) {
        named.append(sharedPage.substr(done, found - done)).append(own);
        // Continues after the replaced prefix in the source, so inserted names are never searched
        // again.
        done = found + shared.size();
    }
    return named.append(sharedPage.substr(done));
}

// Finds blanks by the same marks as Fill and stops at an unclosed one likewise. A key used twice
// is listed twice.
std::vector<std::string> SamplePageTexts::BlanksOf(std::string_view page) {
    std::vector<std::string> keys;
    for (size_t open = page.find(BlankOpen); open != std::string_view::npos; open = page.find(BlankOpen, open)) {
        const size_t close = page.find(BlankClose, open);
        if (close == std::string_view::npos) break;
        std::string key(page.substr(open + BlankOpen.size(), close - open - BlankOpen.size()));
        if (key != LanguageBlank) keys.push_back(std::move(key));
        open = close + BlankClose.size();
    }
    return keys;
}

} // namespace Client
