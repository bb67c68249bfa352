#include "engine/graphics/label.h"

#include <QPainter>
#include <algorithm>

#include "engine/app/service.h"
#include "engine/app/shared_by_name.h"
#include "engine/graphics/picture_cache.h"
#include "engine/graphics/text_block.h"
#include "engine/graphics/writing_language.h"
#include "engine/scene/lookup.h"

namespace Engine {
namespace {

constexpr qreal ShrinkStep = 0.92;
constexpr qreal SmallestWrappedShrink = 0.4;

// Layouts round item sizes; a text that is over by less than this fits.
constexpr qreal FitTolerance = 1;

// Labels rarely land on whole pixels, and small letters blur there unless they are painted twice as fine.
constexpr qreal SmallLetterPixels = 40;

struct Translation {
    Label::Translator Translate = std::identity();
};

// The faces that draw a language. A label's own font is a game font with Latin letters alone: a language written in
// other letters shows all its text in a face that has them, its digits and stops too, so that a line does not mix two
// faces. Noto Sans draws Latin, Greek and Cyrillic letters. Han characters take their shapes from the language: a
// Japanese reader expects other forms than a Chinese or a Korean one, and the system's own fallback follows the
// machine's locale instead of the game's. Noto's CJK fonts each hold Latin letters, kana and Hangul too.
struct LanguageFaces {
    QStringList Families;
    bool InsteadOfTheLabels = false;

    bool operator==(const LanguageFaces&) const = default;
};

LanguageFaces FacesFor(QLocale::Language language) {
    switch (language) {
        case QLocale::Japanese: return {{"Noto Sans CJK JP"}, true};
        case QLocale::Korean: return {{"Noto Sans CJK KR"}, true};
        default: return {{"Noto Sans", "Noto Sans CJK JP"}, QLocale(language).script() != QLocale::LatinScript};
    }
}

struct Writing {
    QLocale::Language Language = QLocale::English;
    LanguageFaces Faces = FacesFor(QLocale::English);
};

QString SharedSizeKey(const LabelSizeGroup* group) {
    const std::optional<qreal> shared = group ? group->SharedPixelSize() : std::nullopt;
    return shared ? QString::number(*shared) : QString();
}

// Texts come from translations, mails, the server and players, and may be of any length; laying out a huge one would
// hold the game up for good. What is shown is cut to this many bytes of UTF-8, between two characters: far more than a
// screen holds.
constexpr qsizetype MaxShownBytes = 4096;

QString Bounded(const QString& text) {
    // No UTF-16 unit takes more than three bytes.
    if (text.size() * 3 <= MaxShownBytes) return text;

    qsizetype bytes = 0;
    for (qsizetype at = 0; at < text.size();) {
        const char16_t unit = text[at].unicode();
        const bool pair = QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const qsizetype size = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + size > MaxShownBytes) return text.first(at);
        bytes += size;
        at += units;
    }
    return text;
}

qreal AlignedOffset(qreal spare, bool centred, bool atEnd) {
    if (centred) return spare / 2;
    return atEnd ? spare : 0;
}

} // namespace

struct Label::Placement {
    std::unique_ptr<TextBlock> Block;
    QTransform ToItem;
};

std::shared_ptr<LabelSizeGroup> LabelSizeGroup::Named(const QString& name) {
    return SharedByName<LabelSizeGroup>(name, [&] {
        auto group = std::make_shared<LabelSizeGroup>();
        group->_name = name;
        return group;
    });
}

std::optional<qreal> LabelSizeGroup::SharedPixelSize() const {
    if (!_shared) {
        std::optional<qreal> smallest;
        for (const QPointer<Label>& label : _labels) {
            const std::optional<qreal> own = label ? label->OwnPixelSize() : std::nullopt;
            if (own && (!smallest || *own < *smallest)) smallest = own;
        }
        _shared = smallest;
    }
    return *_shared;
}

void LabelSizeGroup::Join(Label* label) {
    _labels.emplace_back(label);
    Changed();
}

void LabelSizeGroup::Leave(Label* label) {
    std::erase_if(_labels, [label](const QPointer<Label>& member) { return !member || member == label; });
    Changed();
}

void LabelSizeGroup::Changed() {
    _shared.reset();
    for (const QPointer<Label>& label : _labels) {
        if (label) label->Repaint();
    }
}

Label::Label(QQuickItem* parent) : Graphic(parent), _parsed(std::make_unique<RichText>()) {
    connect(this, &Label::layoutChanged, this, &Label::Parse);
}

Label::~Label() {
    if (_sizeGroup) _sizeGroup->Leave(this);
}

void Label::SetEvenLines(bool even) {
    if (even == _evenLines) return;
    _evenLines = even;
    Q_EMIT layoutChanged();
}

void Label::SetSizeGroup(const QString& name) {
    if (name == SizeGroup()) return;
    if (_sizeGroup) std::exchange(_sizeGroup, nullptr)->Leave(this);
    if (!name.isEmpty()) {
        _sizeGroup = LabelSizeGroup::Named(name);
        _sizeGroup->Join(this);
    }
    Q_EMIT layoutChanged();
}

qreal Label::ShownPixelSize() const {
    if (_parsed->Characters.isEmpty() || size().isEmpty()) return 0;
    return Place().ToItem.m11() * _fontSize;
}

int Label::ShownLineCount() const {
    if (_parsed->Characters.isEmpty() || size().isEmpty()) return 0;
    return Place().Block->LineCount();
}

QStringList Label::ShownLines() const {
    QStringList lines;
    if (_parsed->Characters.isEmpty() || size().isEmpty()) return lines;
    const Placement placement = Place();
    for (int line = 0; line < placement.Block->LineCount(); ++line) lines << placement.Block->LineText(line);
    return lines;
}

QRectF Label::ShownTextRect() const {
    if (_parsed->Characters.isEmpty() || size().isEmpty()) return {};
    const Placement placement = Place();
    return placement.ToItem.mapRect(QRectF(QPointF(0, 0), placement.Block->Size()));
}

std::optional<qreal> Label::OwnPixelSize() const {
    if (!_ownPixelSize) {
        const bool shows = isVisible() && !_parsed->Characters.isEmpty() && !size().isEmpty();
        _ownPixelSize = shows ? std::optional(PlaceAlone().ToItem.m11() * _fontSize) : std::nullopt;
    }
    return *_ownPixelSize;
}

void Label::FitChanged() {
    _ownPixelSize.reset();
    if (_sizeGroup) _sizeGroup->Changed();
}

void Label::itemChange(ItemChange change, const ItemChangeData& data) {
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged) FitChanged();
}

void Label::SetTranslator(Translator translator) {
    Service<Translation>().Translate = std::move(translator);

    // Weakly, since a changed text can rebuild what is around it.
    const std::vector<Label*> labels = FindAllInScene<Label>(Search::All);
    for (const Ref<Label>& label : RefList<Label>(labels.begin(), labels.end())) {
        if (label) label->SetTextKey(label->_textKey);
    }
}

void SetWritingLanguage(QLocale::Language language) {
    Service<Writing>().Language = language;
    LanguageFaces faces = FacesFor(language);
    if (faces == Service<Writing>().Faces) return;
    Service<Writing>().Faces = std::move(faces);

    const std::vector<Label*> labels = FindAllInScene<Label>(Search::All);
    for (const Ref<Label>& label : RefList<Label>(labels.begin(), labels.end())) {
        if (label) Q_EMIT label->layoutChanged();
    }
}

QLocale::Language WritingLanguage() {
    return Service<Writing>().Language;
}

QStringList FontFamilies(const QString& family) {
    const LanguageFaces& faces = Service<Writing>().Faces;
    return faces.InsteadOfTheLabels ? faces.Families : QStringList{family} + faces.Families;
}

void Label::SetText(QAnyStringView text) {
    _textKey.clear();
    Show(text.toString());
}

void Label::SetTextKey(QAnyStringView key) {
    if (key.isEmpty() && _textKey.isEmpty()) return;

    _textKey = key.toString();
    Show(_textKey.isEmpty() ? QString() : Service<Translation>().Translate(_textKey));
}

QString Label::LinkAt(QPointF point) const {
    const Placement placement = Place();
    return placement.Block->LinkAt(placement.ToItem.inverted().map(point));
}

int Label::CharacterCount() const {
    return static_cast<int>(_parsed->Characters.size());
}

void Label::SetCharacterScale(int index, qreal scale) {
    if (scale == 1) {
        _characterScales.remove(index);
    } else {
        _characterScales[index] = scale;
    }
    Repaint();
}

void Label::componentComplete() {
    Graphic::componentComplete();
    Parse();
}

void Label::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    Graphic::geometryChange(geometry, oldGeometry);
    if (_wrap && isComponentComplete() && geometry.width() != oldGeometry.width()) UpdateImplicitHeight();
    if (geometry.size() != oldGeometry.size()) FitChanged();
}

void Label::Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) {
    if (_parsed->Characters.isEmpty() || size().isEmpty()) return;

    // Letters that are being animated never look the same twice.
    const bool reusable = _characterScales.isEmpty();
    const QString key =
        QString::asprintf("%g|%g|%g|%d|%d|%d|%d|%d|%g|%x|%x|%x|%g|%g|", pixelsPerUnit, width(), height(), _fontSize,
                          _fontWeight, _richText, _wrap, _evenLines, _oneLineShrink, _alignment.toInt(), Color().rgb(),
                          _outlineColor.rgba(), _outlineWidth, _drop) +
        FontFamilies(_fontFamily).join(u',') + u'|' + SharedSizeKey(_sizeGroup.get()) + u'|' + _text;
    // A player sees the same few texts again and again.
    if (reusable) return images.push_back(CachedText(key, [&] { return PaintText(pixelsPerUnit); }));
    images.push_back(PaintText(pixelsPerUnit));
}

PlacedImage Label::PaintText(qreal pixelsPerUnit) const {
    const Placement placement = Place();
    const TextPaint paint{Color().rgb(), _outlineColor, _outlineWidth, _drop, _characterScales};
    const QRectF bounds = placement.Block->PaintBounds(paint);
    const QRectF rect = placement.ToItem.mapRect(bounds);
    const qreal fineness = _fontSize * pixelsPerUnit < SmallLetterPixels ? 2 : 1;

    QImage image = TransparentImage(PixelsFor(rect.size(), pixelsPerUnit * fineness));
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(image.width() / bounds.width(), image.height() / bounds.height());
        painter.translate(-bounds.topLeft());
        placement.Block->Paint(painter, paint);
    }
    return {image, rect};
}

void Label::Show(const QString& whole) {
    const QString text = Bounded(whole);
    if (text == _text) return;

    _text = text;
    _characterScales.clear();
    Parse();
    Q_EMIT textChanged();
}

void Label::Parse() {
    if (!isComponentComplete()) return;

    *_parsed = _richText ? RichText::Parse(_text) : RichText::Plain(_text);
    FitChanged();
    const QSizeF natural = LayOut(0)->Size();
    if (_wrap) {
        setImplicitWidth(qCeil(natural.width()));
        UpdateImplicitHeight();
    } else {
        setImplicitSize(qCeil(natural.width()), qCeil(natural.height()));
    }
    Repaint();
}

void Label::UpdateImplicitHeight() {
    setImplicitHeight(qCeil(LayOut(1)->Size().height()));
}

// Wraps as if the letters were `shrink` times their size; 0 does not wrap at all.
std::unique_ptr<TextBlock> Label::LayOut(qreal shrink) const {
    QFont font;
    font.setFamilies(FontFamilies(_fontFamily));
    font.setPixelSize(_fontSize);
    font.setWeight(static_cast<QFont::Weight>(_fontWeight));
    font.setHintingPreference(QFont::PreferNoHinting);

    const bool wraps = _wrap && shrink > 0 && width() > 0;
    return std::make_unique<TextBlock>(*_parsed, font, wraps ? std::optional(width() / shrink) : std::nullopt,
                                       _alignment, _evenLines);
}

Label::Placement Label::Place() const {
    Placement placement = PlaceAlone();
    const std::optional<qreal> shared = _sizeGroup ? _sizeGroup->SharedPixelSize() : std::nullopt;
    const qreal own = placement.ToItem.m11();
    if (!shared || _fontSize <= 0 || *shared >= own * _fontSize) return placement;

    // Smaller than it needs: a wrapped text may fit more on a line, and stays aligned in its room.
    const qreal shrink = *shared / _fontSize;
    if (_wrap && placement.Block->Size().height() > LayOut(0)->Size().height()) placement.Block = LayOut(shrink);
    const QSizeF spare = size() - placement.Block->Size() * shrink;
    const qreal left = AlignedOffset(spare.width(), _alignment & Qt::AlignHCenter, _alignment & Qt::AlignRight);
    const qreal top =
        AlignedOffset(spare.height(), !(_alignment & (Qt::AlignTop | Qt::AlignBottom)), _alignment & Qt::AlignBottom);
    placement.ToItem = QTransform(shrink, 0, 0, shrink, left, top);
    return placement;
}

Label::Placement Label::PlaceAlone() const {
    const QSizeF room = size() + QSizeF(FitTolerance, FitTolerance);
    qreal shrink = 1;
    std::unique_ptr<TextBlock> block = LayOut(shrink);
    // A word is never broken while shrinking can keep it whole.
    while (_wrap && (block->Size().height() * shrink > room.height() || block->BreaksAWord()) &&
           shrink > SmallestWrappedShrink) {
        shrink *= ShrinkStep;
        block = LayOut(shrink);
    }
    if (!block->Size().isEmpty())
        shrink = std::min({shrink, room.width() / block->Size().width(), room.height() / block->Size().height()});
    // The steps above go by whole factors, so a text that fits on one line may also show larger unwrapped.
    if (_wrap && !block->Size().isEmpty()) {
        std::unique_ptr<TextBlock> line = LayOut(0);
        const qreal lineShrink =
            std::min({1.0, room.width() / line->Size().width(), room.height() / line->Size().height()});
        if (lineShrink > shrink || (_oneLineShrink > 0 && lineShrink >= _oneLineShrink)) {
            block = std::move(line);
            shrink = lineShrink;
        }
    }

    const QSizeF spare = size() - block->Size() * shrink;
    const qreal left = AlignedOffset(spare.width(), _alignment & Qt::AlignHCenter, _alignment & Qt::AlignRight);
    const qreal top =
        AlignedOffset(spare.height(), !(_alignment & (Qt::AlignTop | Qt::AlignBottom)), _alignment & Qt::AlignBottom);
    return {std::move(block), QTransform(shrink, 0, 0, shrink, left, top)};
}

} // namespace Engine
