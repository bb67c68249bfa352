/*
 * Turns markup into characters and a list of spans that give the style or icon of each stretch of
 * them. Parse cuts the markup at its closing brackets and feeds the pieces in order to a reader,
 * which remembers the tags still open and styles each added text by them. What is no known tag
 * stays in the text as written.
 */
#include "engine/graphics/rich_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/frame/guard.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

// A letter, so that a line breaks around an icon as around a word.
constexpr QStringView IconStandIn = u"M";

QString Unquoted(const QString& value) {
    return value.trimmed().remove(u'"');
}

// Accepts an icon's name or its place in the list, counted from 0; the first match wins.
QString FindIcon(const QString& nameOrNumber) {
    static const QJsonArray icons =
        QJsonDocument::fromJson(Assets::ReadFile(Assets::Require("text_icons.json"))).array();

    for (qsizetype number = 0; number < icons.size(); ++number) {
        const QJsonValue icon = icons[number];
        if (icon[u"name"] == nameOrNumber || QString::number(number) == nameOrNumber)
            return icon[u"picture"].toString();
    }
    throw Vantor::KeyNotFoundException("Missing text icon '" + nameOrNumber.toStdString() + "'");
}

// Changes the style as an opening tag says. False when it is no such tag.
bool ApplyStyleTag(TextStyle& style, const QString& name, const QString& value) {
    if (name == u"b") return style.Bold = true;
    if (name == u"i") return style.Italic = true;
    if (name == u"u") return style.Underline = true;
    if (name == u"link") {
        style.Link = value;
        return true;
    }
    if (name == u"color") {
        // The markup has alpha last, Qt has it first.
        const bool hasAlpha = value.startsWith(u'#') && value.size() == 9;
        // Turns #11223380 into #80112233.
        style.Color = QColor::fromString(hasAlpha ? u'#' + value.right(2) + value.mid(1, 6) : value);
        return style.Color.isValid();
    }
    if (name == u"size" && value.endsWith(u'%')) {
        constexpr qreal Largest = 8;
        style.Size = value.chopped(1).toDouble() / 100;
        return style.Size > 0 && style.Size <= Largest;
    }
    return false;
}

class MarkupReader {
public:
    RichText Text;

    void AddText(QStringView characters, const QString& icon = {}) {
        if (characters.isEmpty()) return;
        // The span starts at the length so far, so it must be added before the characters are. The
        // line separator replaces one character by one, which keeps the span's length right.
        Text.Spans.push_back(
            {static_cast<int>(Text.Characters.size()), static_cast<int>(characters.size()), Style(), icon});
        Text.Characters += characters.toString().replace(u'\n', QChar::LineSeparator);
    }

    // Takes what stands between the angle brackets. False when that is no tag.
    bool AddTag(const QString& tag) {
        if (tag.startsWith(u'/')) return Close(tag.mid(1));
        if (tag == u"br") {
            AddText(u"\n");
            return true;
        }
        if (tag.startsWith(u"sprite") && tag.contains(u'=')) {
            // Taking what follows the last equals sign allows for an attribute name before it. An
            // unknown icon throws before any text is added, and the tag still counts as read, so
            // it is not shown as text.
            Guarded([&] { AddText(IconStandIn, FindIcon(Unquoted(tag.section(u'=', -1)))); });
            return true;
        }

        const OpenTag opened{tag.section(u'=', 0, 0), Unquoted(tag.section(u'=', 1))};
        // Tried on a throwaway style first, so that a bad value, such as a size of 900%, never
        // joins the open tags.
        if (TextStyle probe; !ApplyStyleTag(probe, opened.Name, opened.Value)) return false;
        _open.push_back(opened);
        return true;
    }

private:
    struct OpenTag {
        QString Name;
        QString Value;
    };

    // Applied from the outermost tag inwards, so the innermost colour wins and closing it brings
    // back the one around it.
    TextStyle Style() const {
        TextStyle style;
        for (const OpenTag& tag : _open) ApplyStyleTag(style, tag.Name, tag.Value);
        return style;
    }

    bool Close(const QString& name) {
        // Only the newest tag of that name goes: closing a bold tag leaves an italic one opened
        // inside it in force.
        const auto latest = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::Name);
        if (latest == _open.rend()) return false;
        _open.erase(std::prev(latest.base()));
        return true;
    }

    std::vector<OpenTag> _open;
};

} // namespace

RichText RichText::Plain(const QString& text) {
    MarkupReader reader;
    reader.AddText(text);
    return reader.Text;
}

RichText RichText::Parse(const QString& markup) {
    MarkupReader reader;
    QStringView rest = markup;
    for (qsizetype close = rest.indexOf(u'>'); close >= 0; close = rest.indexOf(u'>')) {
        // The last opening bracket before the closing one counts, and earlier ones stay text. With
        // none, this is -1 and everything up to the closing bracket is text.
        const qsizetype open = rest.lastIndexOf(u'<', close);
        const QStringView bracketed = rest.first(close + 1).sliced(std::max<qsizetype>(open, 0));
        reader.AddText(rest.first(close + 1 - bracketed.size()));
        if (open < 0 || !reader.AddTag(bracketed.sliced(1).chopped(1).toString())) reader.AddText(bracketed);
        rest = rest.sliced(close + 1);
    }
    reader.AddText(rest);
    return reader.Text;
}

} // namespace Engine
