// The markup of the game's texts: <b>, <i>, <u>, <color=#rrggbb> or <color=name>, <size=120%>, <link="id">, <br>, and
// inline icons as <sprite name="Gold"> or <sprite=3>. Anything else in angle brackets is ordinary text.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace Engine {

struct TextStyle {
    QColor Color; // invalid: the label's own
    qreal Size = 1;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QString Link;
};

struct TextSpan {
    int Start = 0;
    int Length = 0;
    TextStyle Style;
    QString Icon; // a picture source; such a span is one stand-in character
};

struct RichText {
    QString Characters;
    std::vector<TextSpan> Spans; // cover the characters, in order

    static RichText Plain(const QString& text);

    /// Icon names and numbers are looked up in content/art/text_icons.json; an unknown one is logged and left out.
    static RichText Parse(const QString& markup);
};

} // namespace Engine
