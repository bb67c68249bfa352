// An item that shows one picture (see picture_cache.h for sources), tinted by its colour and optionally filled in part.
#pragma once

#include "engine/graphics/fill_method.h"
#include "engine/graphics/graphic.h"

namespace Engine {

class Picture : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool preserveAspect MEMBER _preserveAspect NOTIFY lookChanged)
    Q_PROPERTY(bool mirrored MEMBER _mirrored NOTIFY lookChanged)
    Q_PROPERTY(bool flat MEMBER _flat NOTIFY lookChanged)
    Q_PROPERTY(Engine::Fill::FillMethod fillMethod MEMBER _fillMethod NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY lookChanged)

public:
    using Graphic::Graphic;

    /// An empty source shows nothing; so does a missing one, which is logged as an error.
    const QString& Source() const { return _source; }
    void SetSource(QAnyStringView source);

    qreal FillAmount() const { return _fillAmount; }
    void SetFillAmount(qreal amount);

Q_SIGNALS:
    void sourceChanged();

private:
    void Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) override;

    QString _source;
    QSizeF _naturalSize;
    bool _preserveAspect = true;
    bool _mirrored = false;
    bool _flat = false;
    FillMethod _fillMethod = FillMethod::None;
    qreal _fillAmount = 1;
};

} // namespace Engine
