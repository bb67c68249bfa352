// The words of the sample game's web pages in each language that they are written in. A page holds blanks such as
// {{Survey_Heading}}, filled from one table whose columns are the languages, as the game's own text sheets are; the
// host fills a page in the language that the browser asks for, and the page's answers stay the same in every one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Client {

class SamplePageTexts {
public:
    /// The blank that stands for the code of the page's language, as in `<html lang="{{Language}}">`.
    static constexpr std::string_view LanguageBlank = "Language";
    static constexpr const char* DefaultLanguage = "en";

    /// A table as the game's text sheets are written: a key column, then one column for each language. Throws when the
    /// text is no such table.
    explicit SamplePageTexts(std::string_view csv);
    /// The sample game's own table, read once.
    static const SamplePageTexts& Sample();

    /// In the table's order, English first.
    const std::vector<std::string>& Languages() const { return _languages; }
    const std::vector<std::string>& Keys() const { return _keys; }
    /// Empty when the language has no text for the key.
    std::string_view Text(const std::string& key, const std::string& language) const;

    /// Of the languages that an Accept-Language header asks for, the one of the highest weight that the pages are
    /// written in (a regional one, as "pt-BR", asks for its language); English when none is.
    std::string PickLanguage(std::string_view acceptLanguage) const;
    /// The page with each blank filled in the language, or in English where the language lacks the text. Texts are
    /// written as HTML text, so that none can become markup; a Japanese one marks the ends of its phrases with
    /// zero-width spaces, where its lines may break, and a paragraph in another language keeps its last two words
    /// together, so that its last line does not hold a word alone.
    std::string Fill(std::string_view page, const std::string& language) const;

    /// A page that several share, such as the privacy policy's and the terms' one, is written with blanks such as
    /// {{Page_Heading}}; this is the page with each of them named for the one page, as {{Privacy_Heading}}.
    static std::string For(std::string_view sharedPage, std::string_view page);

    /// The keys of the page's blanks, in order, the language's own blank apart.
    static std::vector<std::string> BlanksOf(std::string_view page);

private:
    std::vector<std::string> _languages;
    std::vector<std::string> _keys;
    /// Key, then language.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> _texts;
};

} // namespace Client
