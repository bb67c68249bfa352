// The widest time of the range that a shown time belongs to (`LocMan::GetWidestDeltaTimeOfRange`), for a pill to keep
// room for: measured so, the pill keeps its lines while its time counts down through the range, a part that is 0 just
// now and dropped from the text included.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace Client {

class TimeRange : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A time as the short time texts write it; any other text is measured with each figure a 4.
    Q_PROPERTY(QString time READ Time WRITE SetTime NOTIFY timeChanged)
    /// The widest text of the time's range; empty without a time.
    Q_PROPERTY(QString widest READ Widest NOTIFY timeChanged)

public:
    using QObject::QObject;

    const QString& Time() const { return _time; }
    void SetTime(const QString& time);
    const QString& Widest() const { return _widest; }

Q_SIGNALS:
    void timeChanged();

private:
    QString _time;
    QString _widest;
};

} // namespace Client
