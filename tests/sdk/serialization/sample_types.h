// One type for each kind of declaration.
#pragma once

#include <deque>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/serialization/table.h"

namespace Samples {

using namespace Vantor;

// Counting starts at 1, so Summer is 2 and a zero matches no season.
VANT_ENUM(Season, Spring = 1, Summer, Autumn);
VANT_STRING_ID(LampId, "Samples");

// Also the key type of CellInfo, which makes it a config key of more than one member.
struct Point {
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const Point&) const = default;
};
VANT_DECLARE(Point);

struct Ticks {
    int64_t Count = 0;
};
VANT_DECLARE(Ticks);

// The defaults are not zero, so a member left at its default can be told from one read as 0.
struct Note {
    Nullable<std::string> Text;
    int32_t Stars = 3;
    Ticks Age{7};
};
VANT_DECLARE(Note);

// Each member has its own value and its own option in the table, so a result shows which members
// got through.
struct Flagged {
    int32_t Secret = 1;
    int32_t Local = 2;
    int32_t Cache = 3;
    int32_t Server = 4;
    int32_t Private = 5;
    int32_t Versioned = 6;
};
VANT_DECLARE(Flagged);

// Has no table: it serves as an attribute in tables and as a plain base of Circle.
struct Icon {
    std::string Name;
};

// Hooks is not in the table, so it never comes from a payload. The read hooks append to it, which
// records which ones ran and in what order.
struct Shape {
    virtual ~Shape() = default;
    void NoteShapeRead() { Hooks += "shape "; }

    int32_t Layer = 0;
    std::string Hooks;
};
VANT_DECLARE(Shape);

// Circle inherits this virtually, and C++ allows no static_cast from a virtual base down to the
// derived type.
struct IRound {
    virtual ~IRound() = default;
};
VANT_DECLARE(IRound);

/// `Shape` is not its first base, so the two have different addresses.
struct Circle : virtual IRound, Icon, Shape {
    // Without a logic version this appends "circle0". After Shape's hook, Hooks would read "shape
    // circle0".
    void NoteCircleRead(const VantOnDeserializedParams& params) {
        Hooks += "circle" + std::to_string(params.LogicVersion.ValueOr(0));
    }

    int32_t Radius = 0;
    bool IsFilled = false;
};
VANT_DECLARE(Circle);

// What Diary::Substitute puts in place of a cover that failed to deserialize.
struct Unreadable : Shape {
    std::vector<uint8_t> Payload;
    std::string Error;
};
VANT_DECLARE(Unreadable);

// Deliberately plain: a Shape with neither a declaration nor a table, and so without a type code.
struct Unlisted : Shape {};

// The table reaches the private members through the friend declaration.
class Diary {
    VANT_DECLARE_FRIEND(Diary);

public:
    Diary(std::string title, Owned<Shape> cover) : Cover(std::move(cover)), _title(std::move(title)) {}

    const std::string& Title() const { return _title; }
    int32_t TitleLength() const { return static_cast<int32_t>(_title.size()); }

    Owned<Shape> Cover;
    int32_t Pages = 0;
    int32_t Bookmark = 0;

private:
    // Private, so outside callers must supply a title and a cover.
    Diary() = default;
    std::string PagesAsText() const { return std::to_string(Pages); }
    // Text that does not start with a number gives 0 pages.
    void SetPagesAsText(const std::string& text) { Pages = std::atoi(text.c_str()); }
    static Owned<Unreadable> Substitute(const VantMemberDeserializationFailureParams& failure);

    std::string _title;
};

// Owns the next node, so chains of any depth can be built.
struct Node {
    Owned<Node> Next;
};
VANT_DECLARE(Node);

// Porch refers to both types before they are defined, which works because it holds only references
// and pointers to them.
struct LampInfo;
struct SeasonInfo;

// Two references that carry a key, and a bare pointer that owns nothing.
struct Porch {
    VantRef<LampInfo> Lamp;
    VantRef<SeasonInfo> When;
    Ptr<const LampInfo> Spare;
};
VANT_DECLARE(Porch);

// Upgrade refers to another lamp, so references can form a chain or a cycle.
struct LampInfo : IGameConfigData<LampId> {
    LampId Id;
    VantRef<LampInfo> Upgrade;

    LampId ConfigKey() const { return Id; }
};
VANT_DECLARE(LampInfo);

// The key is virtual, so a reference to a season can be resolved to a derived item.
struct SeasonInfo : IGameConfigData<Season> {
    virtual Season ConfigKey() const = 0;
};
VANT_DECLARE(SeasonInfo);

struct SummerInfo : SeasonInfo {
    Season ConfigKey() const override { return Season::Summer; }
};
VANT_DECLARE(SummerInfo);

// Here ConfigKey is a data member, whereas LampInfo has a function of that name.
struct CellInfo : IGameConfigData<Point> {
    Point ConfigKey;
};
VANT_DECLARE(CellInfo);

// Lamps goes through a getter and a setter, Porches is read directly. References serve as
// dictionary keys and the values may be null.
struct LitShape : Shape {
    const std::vector<VantRef<LampInfo>>& Lamps() const { return AllLamps; }
    void SetLamps(std::vector<VantRef<LampInfo>> lamps) { AllLamps = std::move(lamps); }

    std::vector<VantRef<LampInfo>> AllLamps;
    OrderedDictionary<VantRef<LampInfo>, Nullable<Porch>> Porches;
};
VANT_DECLARE(LitShape);

template <class T>
struct Weighted {
    // The braces zero a plain T such as int32_t, which would otherwise be left uninitialized.
    T Value{};
    int32_t Weight = 0;

    // The table sits inside the template because it depends on T.
    VANT_GENERIC_STRUCT(Weighted, "Samples",
        Arguments(T),
        Member(1, Value),
        Member(2, Weight));
};

// Switches stores packed bits, so its elements are proxies and cannot be bound as bool&. Layers
// nests null, dictionary, list and polymorphic owner in one member.
struct Containers {
    std::vector<bool> Switches;
    std::deque<Season> Seasons;
    OrderedSet<LampId> Lamps;
    Nullable<OrderedDictionary<std::string, std::vector<Owned<Shape>>>> Layers;
    std::vector<Weighted<Note>> Notes;
    Shared<const Shape> Constant;
    Shared<Note> Mutable;
    GameConfigDataContent<LampInfo> Content;
};
VANT_DECLARE(Containers);

struct SheetRow {
    std::string Title;
};
VANT_DECLARE(SheetRow);

/// Knows the lamps "a" and "b", "old" as an alias of "b", summer, and the cell (1, 2).
struct SampleConfig : IGameConfigDataResolver {
    SampleConfig();
    const IGameConfigItem* TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const override;

    LampInfo A;
    LampInfo B;
    SummerInfo Summer;
    CellInfo Cell;
};

// Looks nothing up: the reference holds just the key, so an id that no config knows is accepted
// here.
inline VantRef<LampInfo> LampRef(std::string_view id) {
    return VantRef<LampInfo>::FromKey(LampId::FromString(id));
}

} // namespace Samples
