// An item that shows rich text (see rich_text.h). Without a size of its own it takes the text's; with one, the text
// wraps if asked to and shrinks until it fits, so that a long translation never spills out of its place. It shows at
// most 4 KB of a text, cut between two characters.
#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/graphic.h"

namespace Engine {

class Label;
class TextBlock;
struct RichText;

/// The labels of one row, such as buttons side by side or the captions of a row of rewards: each fits its own room, and
/// all of them show at the smallest size that one of them needed, so that none looks smaller than its neighbours. The
/// labels name their row (`sizeGroup: "LevelUpRewards"`), also from different files; hidden and empty labels do not
/// count.
class LabelSizeGroup {
public:
    /// The group of that name, which lasts while it has members.
    static std::shared_ptr<LabelSizeGroup> Named(const QString& name);

    /// The letter size in pixels that every member fits at; none while no member shows a text.
    std::optional<qreal> SharedPixelSize() const;

private:
    friend class Label;

    void Join(Label* label);
    void Leave(Label* label);
    /// A member's own fit changed: every member draws again.
    void Changed();

    QString _name;
    std::vector<QPointer<Label>> _labels;
    mutable std::optional<std::optional<qreal>> _shared;
};

class Label : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// Shows the translation of this key, and follows a change of language.
    Q_PROPERTY(QString textKey READ TextKey WRITE SetTextKey NOTIFY textChanged)
    /// Switch it off for what other people wrote, such as player names.
    Q_PROPERTY(bool richText MEMBER _richText NOTIFY layoutChanged)
    Q_PROPERTY(QString fontFamily MEMBER _fontFamily NOTIFY layoutChanged)
    Q_PROPERTY(int fontSize MEMBER _fontSize NOTIFY layoutChanged)
    Q_PROPERTY(int fontWeight MEMBER _fontWeight NOTIFY layoutChanged)
    Q_PROPERTY(bool wrap MEMBER _wrap NOTIFY layoutChanged)
    /// A wrapping text keeps the lines that it takes, but ends them where they come out as even as they can.
    Q_PROPERTY(bool evenLines READ HasEvenLines WRITE SetEvenLines NOTIFY layoutChanged)
    /// A wrapping text stays on one line while that shows it at this share of its size or more, as a caption should.
    Q_PROPERTY(qreal oneLineShrink MEMBER _oneLineShrink NOTIFY layoutChanged)
    Q_PROPERTY(Qt::Alignment alignment MEMBER _alignment NOTIFY layoutChanged)
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY lookChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER _outlineWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal drop MEMBER _drop NOTIFY lookChanged)
    /// Shares the size of the letters with the other labels of the row.
    Q_PROPERTY(QString sizeGroup READ SizeGroup WRITE SetSizeGroup NOTIFY layoutChanged)

public:
    using Translator = std::function<QString(const QString& key)>;

    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    /// Translates every label that has a key; call it again when the language changes. Until then keys show as they
    /// are.
    static void SetTranslator(Translator translator);

    const QString& Text() const { return _text; }
    /// Also forgets the text key.
    void SetText(QAnyStringView text);

    const QString& TextKey() const { return _textKey; }
    void SetTextKey(QAnyStringView key);

    bool HasEvenLines() const { return _evenLines; }
    void SetEvenLines(bool even);

    QString SizeGroup() const { return _sizeGroup ? _sizeGroup->_name : QString(); }
    void SetSizeGroup(const QString& name);
    /// The size of the letters in pixels as shown, after shrinking to fit and to the row's size.
    qreal ShownPixelSize() const;
    /// The number of lines as shown; none without a text.
    int ShownLineCount() const;
    /// The characters of each line as shown, each with the space that it ends with.
    QStringList ShownLines() const;
    /// Where the lines are drawn, in this item's own coordinates: as wide as the longest of them, as high as all of
    /// them, without the room beside and around them; empty without a text.
    QRectF ShownTextRect() const;

    /// The id of the link at a point in this item's own coordinates, or an empty text.
    QString LinkAt(QPointF point) const;

    /// Characters are counted without markup. Their scales last until the text changes and do not affect the layout.
    int CharacterCount() const;
    void SetCharacterScale(int index, qreal scale);

Q_SIGNALS:
    void textChanged();
    void layoutChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class LabelSizeGroup;
    struct Placement;

    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) override;
    PlacedImage PaintText(qreal pixelsPerUnit) const;

    void Show(const QString& whole);
    void Parse();
    void UpdateImplicitHeight();
    std::unique_ptr<TextBlock> LayOut(qreal shrink) const;
    Placement Place() const;
    /// Fitted to this label's own room alone.
    Placement PlaceAlone() const;
    /// The size of the letters that this label fits at by itself; none while it shows nothing.
    std::optional<qreal> OwnPixelSize() const;
    void FitChanged();

    QString _text;
    QString _textKey;
    bool _richText = true;
    QString _fontFamily = "Quicksand";
    int _fontSize = 40;
    int _fontWeight = 700;
    bool _wrap = false;
    bool _evenLines = false;
    qreal _oneLineShrink = 0;
    Qt::Alignment _alignment = Qt::AlignCenter;
    QColor _outlineColor = Qt::black;
    qreal _outlineWidth = 0;
    qreal _drop = 0;
    QHash<int, qreal> _characterScales;
    std::unique_ptr<RichText> _parsed;
    std::shared_ptr<LabelSizeGroup> _sizeGroup;
    mutable std::optional<std::optional<qreal>> _ownPixelSize;
};

} // namespace Engine
