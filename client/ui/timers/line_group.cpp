/*
 * Keeps the pills of one name at one line count. The members share a column object, which lists
 * them; a pill that joins, leaves or changes its wish has the common answer worked out anew, and
 * those for whom it changed are told.
 */
#include "client/ui/timers/line_group.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/shared_by_name.h"

namespace Client {

/// The members of one name.
struct LineGroupColumn {
    // Not owned: a pill takes itself out in `Leave`, which its destructor calls, so no pointer
    // here outlives its pill.
    std::vector<LineGroup*> Members;
};

LineGroup::LineGroup(QObject* parent) : QObject(parent) {}

LineGroup::~LineGroup() {
    Leave();
}

void LineGroup::SetName(const QString& name) {
    if (name == _name) return;
    _name = name;
    Leave();
    if (!_name.isEmpty()) {
        _column = Engine::SharedByName<LineGroupColumn>(_name, [] { return std::make_shared<LineGroupColumn>(); });
        _column->Members.push_back(this);
    }
    Q_EMIT nameChanged();
    Refresh(_column.get());
}

void LineGroup::SetWanted(bool wanted) {
    if (wanted == _wanted) return;
    _wanted = wanted;
    Q_EMIT wantedChanged();
    Refresh(_column.get());
}

void LineGroup::Leave() {
    // The local pointer keeps the column alive through the refresh, even if this was its last
    // member.
    const std::shared_ptr<LineGroupColumn> column = std::exchange(_column, nullptr);
    if (!column) return;
    std::erase(column->Members, this);
    Refresh(column.get());
}

void LineGroup::Refresh(const LineGroupColumn* column) {
    // Every member takes its value before any is told, as a listener may change what another member wants.
    std::vector<LineGroup*> members = column ? column->Members : std::vector<LineGroup*>();
    // Without a column the pill's own wish decides.
    if (!column) members.push_back(this);
    const bool together = std::ranges::any_of(members, &LineGroup::_wanted);
    std::vector<LineGroup*> changed;
    for (LineGroup* member : members) {
        if (std::exchange(member->_together, together) != together) changed.push_back(member);
    }
    for (LineGroup* member : changed) Q_EMIT member->togetherChanged();
}

} // namespace Client
