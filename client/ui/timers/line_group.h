// Pills that stand in one column, such as the times under the house view's side buttons, take a second line together:
// each says whether its own text needs one, and all of them show two lines while any one that shows does, so that
// neighbours keep one layout.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>
#include <memory>

namespace Client {

struct LineGroupColumn;

class LineGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The column's name, shared by its pills also from different files; without one a pill goes alone. Each
    /// application has its own columns.
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    /// This pill shows a text that needs a second line; a hidden pill needs none.
    Q_PROPERTY(bool wanted READ Wanted WRITE SetWanted NOTIFY wantedChanged)
    /// Some pill of the column needs a second line, so every one of them takes it.
    Q_PROPERTY(bool together READ Together NOTIFY togetherChanged)

public:
    explicit LineGroup(QObject* parent = nullptr);
    ~LineGroup() override;

    const QString& Name() const { return _name; }
    void SetName(const QString& name);
    bool Wanted() const { return _wanted; }
    void SetWanted(bool wanted);
    bool Together() const { return _together; }

Q_SIGNALS:
    void nameChanged();
    void wantedChanged();
    void togetherChanged();

private:
    /// Sets `together` of every member of the column, or of this one alone.
    void Refresh(const LineGroupColumn* column);
    void Leave();

    QString _name;
    std::shared_ptr<LineGroupColumn> _column;
    bool _wanted = false;
    bool _together = false;
};

} // namespace Client
