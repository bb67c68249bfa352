/*
 * Holds the serialization tables for the types of the header, along with the few function bodies
 * they need. A table assigns tag ids and options to members, and the ids, not the order of
 * declaration, identify members on the wire. Derived types are told apart by type code.
 * SampleConfig answers lookups of config references by key.
 */
#include "tests/sdk/serialization/sample_types.h"

#include "sdk/core/exceptions.h"
#include "tests/support/sdk/test_types.h"

namespace Samples {

// Listed against the order of the ids, so that the two orders can be told apart.
VANT_STRUCT(Point, "Samples",
    Member(2, Y),
    Member(1, X));

VANT_STRUCT(Ticks, "Samples",
    Member(1, Count));

// Tag 100 is 200 after zigzag and takes two bytes, 0xC8 0x01, where smaller tags take one.
VANT_CLASS(Note, "Samples",
    Member(1, Text),
    Member(2, Age),
    Member(100, Stars));

VANT_STRUCT(Flagged, "Samples",
    Member(1, Secret, Hidden),
    Member(2, Local, NoChecksum),
    Member(3, Cache, Transient),
    Member(4, Server, ServerOnly),
    Member(5, Private, ExcludeFromGdprExport, Sensitive),
    Member(6, Versioned, AddedInVersion(3), RemovedInVersion(5)));

// Tag 2 belongs to Layer, and the tables of the derived types keep clear of it, using 1 and 3.
VANT_ABSTRACT(Shape, "Samples",
    Attribute(Icon{"shape"}),
    Member(2, Layer),
    OnDeserialized(NoteShapeRead));

VANT_ABSTRACT(IRound, "Samples");

// Icon is a base in C++ too but is not named as one here. Type code 200 needs a two-byte varint.
VANT_CLASS(Circle, "Samples",
    Base(IRound),
    Base(Shape),
    TypeCode(200),
    Attribute(Icon{"circle"}),
    Member(1, Radius),
    Member(3, IsFilled),
    OnDeserialized(NoteCircleRead));

VANT_CLASS(Unreadable, "Samples",
    Base(Shape),
    TypeCode(2),
    Member(1, Payload));

// Mixes private state, a property that stores a number as text, members without a tag id and
// blocked ids. Cover falls back on Substitute when it cannot be read.
VANT_CLASS(Diary, "Samples",
    Member(1, _title, Named("Title")),
    Member(2, Cover, OnFailure(&Self::Substitute)),
    Property(3, PagesAsText, SetPagesAsText),
    Field(Bookmark, Attribute(Icon{"ribbon"})),
    Computed(TitleLength),
    BlockedMembers(4, 5));

VANT_CLASS(Node, "Samples",
    Member(1, Next));

VANT_CLASS(Porch, "Samples",
    Member(1, Lamp),
    Member(2, When),
    Member(4, Spare));

VANT_CLASS(LampInfo, "Samples",
    Member(1, Id),
    Member(2, Upgrade));

VANT_ABSTRACT(SeasonInfo, "Samples");

VANT_CLASS(SummerInfo, "Samples",
    Base(SeasonInfo),
    TypeCode(1),
    AllowNoMembers);

VANT_CLASS(CellInfo, "Samples",
    Member(1, ConfigKey));

VANT_CLASS(LitShape, "Samples",
    Base(Shape),
    TypeCode(3),
    Property(1, Lamps, SetLamps, AsArray),
    Member(3, Porches));

VANT_CLASS(Containers, "Samples",
    Member(1, Switches),
    Member(2, Seasons),
    Member(3, Lamps, AsCollection("HashSet")),
    Member(4, Layers),
    Member(5, Notes),
    Member(6, Constant),
    Member(7, Mutable),
    Member(8, Content));

VANT_RECORD(SheetRow, "Samples",
    Field(Title));

// Shape's derived types have to be named, since a member of type Owned<Shape> mentions only the
// base.
VANT_USE_TYPES([](TypeList& types) {
    types.Add<Flagged, Circle, Unreadable, Diary, Node, SummerInfo, CellInfo, LitShape, Containers>();
});

// The result can stand in for the cover because Unreadable is itself a Shape. It keeps the raw
// payload and the error text for tests to examine.
Owned<Unreadable> Diary::Substitute(const VantMemberDeserializationFailureParams& failure) {
    auto substitute = MakeOwned<Unreadable>();
    substitute->Payload = failure.MemberPayload;
    substitute->Error = ExceptionMessage(failure.Exception);
    return substitute;
}

// Summer needs no setup, as its key is a constant.
SampleConfig::SampleConfig() {
    A.Id = LampId::FromString("a");
    B.Id = LampId::FromString("b");
    Cell.ConfigKey = {1, 2};
}

// References ask by their declared type, so summer is found under the abstract SeasonInfo. Any
// type not handled first is taken for a lamp, and its key must then be a LampId. Unknown keys give
// null. The pointers lead into this object, which must outlive their use.
const IGameConfigItem* SampleConfig::TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const {
    if (itemType == TypeOf<SeasonInfo>()) return key.As<Season>() == Season::Summer ? &Summer : nullptr;
    if (itemType == TypeOf<CellInfo>()) return key == AnyConfigKey(Cell.ConfigKey) ? &Cell : nullptr;

    const std::string id = key.As<LampId>().Value();
    if (id == "a") return &A;
    // The alias yields B itself, whose own key is "b", not "old".
    return id == "b" || id == "old" ? &B : nullptr;
}

} // namespace Samples
