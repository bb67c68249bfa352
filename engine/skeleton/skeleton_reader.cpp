// Reads the JSON form of a skeleton: first its includes are merged into one description, then that is built.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <algorithm>

#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton_data.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

// Counts nesting, not the number of includes: depth 16 is still merged, depth 17 fails.
constexpr int MaxIncludeDepth = 16;
constexpr QPointF DefaultSize(100, 100);

// Keyed by the full source, so "items" and "items#Flower" are two separate skeletons. The shared
// pointers here keep each one loaded even when no instance uses it.
struct LoadedSkeletons {
    std::map<QString, std::shared_ptr<SkeletonData>> BySource;
};

[[noreturn]] void Fail(const QString& reason) {
    throw Vantor::InvalidDataException(reason.toStdString());
}

// A misspelt key would otherwise just do nothing, which is hard to find by looking at an animation.
void CheckKeys(const QJsonObject& object, std::initializer_list<QStringView> known) {
    for (const QString& key : object.keys()) {
        if (std::ranges::find(known, key) == known.end()) Fail("unknown key '" + key + "'");
    }
}

QJsonObject ParseObject(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A failed parse gives a null document, which is not an object, so one test covers both broken
    // text and a top level of another kind.
    if (!document.isObject()) Fail(error.errorString() + " at offset " + QString::number(error.offset));
    return document.object();
}

// Bones, skins and animations are merged by name, and a bone key by key; any other value is replaced.
void Overlay(QJsonObject& base, const QJsonObject& additions) {
    const auto merged = [](QJsonObject into, const QJsonObject& from) {
        for (auto entry = from.begin(); entry != from.end(); ++entry) into[entry.key()] = entry.value();
        return into;
    };

    // A bone of a known name keeps its place, and so its draw order; a new one goes to the end.
    // Laying {name: a, alpha: 1} over {name: a, at: [1, 2], alpha: 0.5} keeps the position and
    // sets alpha to 1.
    QJsonArray bones = base[u"bones"].toArray();
    for (const QJsonValue& bone : additions[u"bones"].toArray()) {
        const auto same = std::find_if(bones.begin(), bones.end(),
                                       [&](const QJsonValue& other) { return other[u"name"] == bone[u"name"]; });
        if (same == bones.end()) {
            bones.append(bone);
        } else {
            *same = merged(same->toObject(), bone.toObject());
        }
    }
    // A skin or animation of the same name is replaced whole; their inner keys are not mixed.
    const QJsonObject skins = merged(base[u"skins"].toObject(), additions[u"skins"].toObject());
    const QJsonObject animations = merged(base[u"animations"].toObject(), additions[u"animations"].toObject());

    // This also copies the raw bones, skins and animations of the additions over the base, so the
    // merged ones must be put back afterwards.
    base = merged(base, additions);
    base[u"bones"] = bones;
    base[u"skins"] = skins;
    base[u"animations"] = animations;
}

QJsonObject Describe(const QString& source, int depth);

// Includes are laid down in their listed order and the object's own keys last, so a later include
// beats an earlier one and own values beat both.
void AddWithIncludes(QJsonObject& description, const QJsonObject& own, int depth) {
    CheckKeys(own, {u"include", u"size", u"mix", u"bones", u"skins", u"animations", u"variants"});
    if (depth > MaxIncludeDepth) Fail("its includes run in a circle");

    for (const QJsonValue& included : own[u"include"].toArray())
        Overlay(description, Describe(included.toString(), depth + 1));
    Overlay(description, own);
}

// Starts from an empty description, lays down the file with its includes, then the variant with
// its own. For "items#Flower" the file is items.skeleton.json and the variant is Flower, whose
// values win.
QJsonObject Describe(const QString& source, int depth) {
    const QJsonObject file =
        ParseObject(Assets::ReadFile(Assets::Require(source.section(u'#', 0, 0) + ".skeleton.json")));
    QJsonObject description;
    AddWithIncludes(description, file, depth);

    if (const QString name = source.section(u'#', 1); !name.isEmpty()) {
        // Looked up in the file itself and not in the merged description, so a variant that stands
        // only in an included file is not found.
        const QJsonValue variant = file[u"variants"][name];
        if (!variant.isObject()) Fail("there is no variant '" + name + "'");
        AddWithIncludes(description, variant.toObject(), depth);
    }
    return description;
}

// [x, y], or one number for both.
QPointF ReadPair(const QJsonValue& value, QPointF fallback) {
    // An array never uses the fallback: an element that is absent or not a number reads as 0.
    if (value.isArray()) return {value[0].toDouble(), value[1].toDouble()};
    return value.isDouble() ? QPointF(value.toDouble(), value.toDouble()) : fallback;
}

std::vector<TimedName> ReadTimedNames(const QJsonValue& keys) {
    std::vector<TimedName> names;
    for (const QJsonValue& key : keys.toArray()) {
        if (!key[0].isDouble() || !key[1].isString()) Fail("an event or picture key is [seconds, name]");
        names.push_back({static_cast<float>(key[0].toDouble()), key[1].toString()});
    }
    // Later code relies on this order, as LastKeyTime takes the last element. Being stable, the
    // sort leaves keys of equal time in the order of the file.
    std::ranges::stable_sort(names, {}, &TimedName::Time);
    return names;
}

BoneData ReadBone(const QJsonObject& json, const SkeletonData& skeleton) {
    CheckKeys(json, {u"name", u"parent", u"at", u"scale", u"rotation", u"alpha", u"picture", u"size", u"offset",
                     u"color", u"fill", u"ring"});

    BoneData bone;
    bone.Name = json[u"name"].toString();
    if (json.contains(u"parent")) {
        // Build adds a bone only after reading it, so this finds earlier bones alone. A parent's
        // index is therefore always below its child's, and parents cannot form a circle.
        bone.Parent = skeleton.FindBone(json[u"parent"].toString());
        if (bone.Parent < 0) Fail("the parent of bone '" + bone.Name + "' must stand before it");
    }
    bone.Setup = {ReadPair(json[u"at"], {}), ReadPair(json[u"scale"], {1, 1}), json[u"rotation"].toDouble(),
                  json[u"alpha"].toDouble(1)};

    const QPointF size = ReadPair(json[u"size"], {skeleton.Size.width(), skeleton.Size.height()});
    const QPointF offset = ReadPair(json[u"offset"], {});
    bone.Picture = json[u"picture"].toString();
    // The offset is y-up but the rectangle is y-down, hence the minus. A size of [40, 20] with
    // offset [5, 10] spans from (-15, -20) to (25, 0).
    bone.PictureRect = QRectF(-size / 2, size / 2).translated(offset.x(), -offset.y());
    // A value that is not a whole number also counts as 1.
    bone.RingCopies = json[u"ring"].toInt(1);

    bone.Color = QColor::fromString(json[u"color"].toString("white"));
    if (!bone.Color.isValid()) Fail("bone '" + bone.Name + "' has an unknown colour");

    const int filling =
        QMetaEnum::fromType<FillMethod>().keyToValue(json[u"fill"].toString("None").toUtf8().constData());
    // keyToValue gives -1 for a name that the enum lacks.
    if (filling < 0) Fail("bone '" + bone.Name + "' has an unknown fill method");
    bone.Filling = static_cast<FillMethod>(filling);
    return bone;
}

// The bone may be -1 here. The timeline is read all the same, so its keys are checked and its
// length is known; ReadAnimation then drops it.
BoneTimeline ReadTimeline(int bone, const QJsonObject& json) {
    CheckKeys(json, {u"move", u"scale", u"rotate", u"alpha", u"fill", u"picture"});
    const auto channel = [&](QStringView name) { return Keyframes(json[name].toArray()); };
    return {bone,
            channel(u"move"),
            channel(u"scale"),
            channel(u"rotate"),
            channel(u"alpha"),
            channel(u"fill"),
            ReadTimedNames(json[u"picture"])};
}

float LastKeyTime(const std::vector<TimedName>& keys) {
    return keys.empty() ? 0 : keys.back().Time;
}

// Takes the object by value because it removes events and duration from it, after which every
// remaining key is read as a bone's name.
SkeletonAnimation ReadAnimation(const QString& name, QJsonObject json, const SkeletonData& skeleton) {
    SkeletonAnimation animation{.Name = name, .Events = ReadTimedNames(json.take(u"events"))};
    // A written duration can lengthen an animation but not cut it. With duration 1, an event at
    // 1.5 and a move that ends at 2, the result is 2.
    animation.Duration = std::max(static_cast<float>(json.take(u"duration").toDouble()), LastKeyTime(animation.Events));

    for (auto entry = json.constBegin(); entry != json.constEnd(); ++entry) {
        BoneTimeline timeline = ReadTimeline(skeleton.FindBone(entry.key()), entry.value().toObject());
        // Timelines of bones that this skeleton lacks count too, so a shared animation lasts
        // equally long on each skeleton.
        animation.Duration = std::max({animation.Duration, timeline.Move.Duration(), timeline.Scale.Duration(),
                                       timeline.Rotate.Duration(), timeline.Alpha.Duration(), timeline.Fill.Duration(),
                                       LastKeyTime(timeline.Pictures)});
        // A shared animation may key bones that only some of its skeletons have.
        if (timeline.Bone >= 0) animation.Timelines.push_back(std::move(timeline));
    }
    return animation;
}

Skin ReadSkin(const QJsonValue& json) {
    // A plain string is short for a skin that dresses only the name "body".
    if (json.isString()) return {{"body", json.toString()}};

    Skin skin;
    const QJsonObject pictures = json.toObject();
    for (const QString& key : pictures.keys()) skin[key] = pictures[key].toString();
    return skin;
}

// The description is made inside the try, so errors from reading, merging and building all leave
// with the skeleton's name in front. The order matters: bones fall back on the skeleton's size,
// and animations look up bones by index.
template <typename GetDescription>
std::shared_ptr<SkeletonData> Build(const QString& name, GetDescription describe) try {
    const QJsonObject json = describe();
    auto skeleton = std::make_shared<SkeletonData>();
    const QPointF size = ReadPair(json[u"size"], DefaultSize);
    skeleton->Name = name;
    skeleton->Size = {size.x(), size.y()};
    // True when either side is zero or negative.
    if (skeleton->Size.isEmpty()) Fail("its size must be positive");
    skeleton->DefaultMix = static_cast<float>(json[u"mix"].toDouble());

    for (const QJsonValue& bone : json[u"bones"].toArray())
        skeleton->Bones.push_back(ReadBone(bone.toObject(), *skeleton));

    const QJsonObject skins = json[u"skins"].toObject();
    for (const QString& skin : skins.keys()) skeleton->Skins[skin] = ReadSkin(skins[skin]);

    const QJsonObject animations = json[u"animations"].toObject();
    for (const QString& animation : animations.keys()) {
        skeleton->Animations[animation] = ReadAnimation(animation, animations[animation].toObject(), *skeleton);
    }
    return skeleton;
} catch (const Vantor::Exception& error) {
    Fail("Cannot load skeleton '" + name + "': " + error.what());
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const QString& source) {
    // The entry is made before the build. If that throws, the entry stays null and the next call
    // tries again.
    std::shared_ptr<SkeletonData>& skeleton = Service<LoadedSkeletons>().BySource[source];
    if (!skeleton) skeleton = Build(source, [&] { return Describe(source, 0); });
    return skeleton;
}

// Not stored, so each call builds a new skeleton. The text may include asset files, but it is read
// without choosing a variant.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const QString& name, const QByteArray& json) {
    return Build(name, [&] {
        QJsonObject description;
        AddWithIncludes(description, ParseObject(json), 0);
        return description;
    });
}

} // namespace Engine
