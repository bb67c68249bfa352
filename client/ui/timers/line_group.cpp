#include "client/ui/timers/line_group.h"

#include <QMultiHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace Client {

namespace {

/// The named members by their column; a member leaves it as it is destroyed or renamed.
QMultiHash<QString, LineGroup*>& Columns() {
    static QMultiHash<QString, LineGroup*> columns;
    return columns;
}

} // namespace

LineGroup::LineGroup(QObject* parent) : QObject(parent) {}

LineGroup::~LineGroup() {
    if (_name.isEmpty()) return;
    Columns().remove(_name, this);
    Refresh(_name);
}

void LineGroup::SetName(const QString& name) {
    if (name == _name) return;
    const QString old = std::exchange(_name, name);
    if (!old.isEmpty()) Columns().remove(old, this);
    if (!_name.isEmpty()) Columns().insert(_name, this);
    Q_EMIT nameChanged();
    if (!old.isEmpty()) Refresh(old);
    Refresh(_name);
}

void LineGroup::SetWanted(bool wanted) {
    if (wanted == _wanted) return;
    _wanted = wanted;
    Q_EMIT wantedChanged();
    Refresh(_name);
}

void LineGroup::Refresh(const QString& name) {
    // Every member takes its value before any is told, as a listener may change what another member wants.
    std::vector<LineGroup*> members;
    if (name.isEmpty()) {
        members.push_back(this);
    } else {
        const auto column = Columns().equal_range(name);
        members.assign(column.first, column.second);
    }
    const bool together = std::ranges::any_of(members, &LineGroup::_wanted);
    std::vector<LineGroup*> changed;
    for (LineGroup* member : members) {
        if (std::exchange(member->_together, together) != together) changed.push_back(member);
    }
    for (LineGroup* member : changed) Q_EMIT member->togetherChanged();
}

} // namespace Client
