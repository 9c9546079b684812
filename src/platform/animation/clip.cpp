/*
 * Reads a clip's tracks and events from JSON, samples them into a pose and finds the events that
 * fall within a span of time. Each track pairs a curve with a channel index and the numbers it
 * drives; the channels belong to the whole machine, so poses of different clips line up entry by
 * entry. Sample and CollectEvents take time in clip lengths, while keys and events are written in
 * seconds, except for values without times, which are spread over the length.
 */
#include "platform/animation/clip.h"

#include "platform/canvas/canvas_component.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/values.h"

inline namespace Engine {
namespace {

using Kind = ClipChannel::Kind;

struct Property {
  std::string_view name;
  Kind kind;
  // Where this is empty, the track must name an axis: "position.x" is accepted and "position"
  // alone is refused, while "rotation" alone means z.
  std::string_view axes;  // when none is named
  // The track's values are then relative to the rest: a factor for scale, an addition for the
  // others.
  bool fromRest = false;
};

constexpr Property kProperties[] = {
    {"position", Kind::Position, ""},
    {"move", Kind::Position, "", true},
    {"rotation", Kind::Rotation, "z"},
    {"turn", Kind::Rotation, "z", true},
    {"scale", Kind::Scale, "xyz"},
    {"grow", Kind::Scale, "xyz", true},
    {"at", Kind::At, ""},
    {"size", Kind::Size, "xy"},
    {"color", Kind::Color, "xyzw"},
    {"alpha", Kind::Color, "w"},
    {"fill", Kind::Fill, "x"},
    {"active", Kind::Active, "x"},
    {"sprite", Kind::Sprite, "x"},
};

Property FindProperty(std::string_view name) {
  // The name is a view of the caller's text, so ChannelOf copies it into the channel.
  if (name.starts_with('_')) return {name, Kind::Material, "x"};
  const auto found = std::ranges::find(kProperties, name, &Property::name);
  if (found == std::end(kProperties)) Reader::Refuse("a clip cannot change \"{}\"", name);
  return *found;
}

/// Colours lie in different places for different things.
ClipChannel ChannelOf(SceneObject& object, const Property& property) {
  ClipChannel channel;
  channel.object = &object;
  channel.kind = property.kind;
  if (property.kind == Kind::Material) channel.materialValue = property.name;
  // A group's alpha wins over the object's own colour. A mesh has its colour among the material
  // values, so "color" and "alpha" both go there.
  if (property.name == "alpha" && object.GetComponent<CanvasGroup>()) {
    channel.kind = Kind::GroupAlpha;
  } else if (property.kind == Kind::Color && object.GetComponent<MeshRenderer>()) {
    channel.kind = Kind::Material;
    channel.materialValue = kColorId.Name();
  }
  channel.Check();
  return channel;
}

glm::bvec4 NumbersOf(std::string_view axes) {
  constexpr std::string_view kAxes = "xyzw";
  // An empty axis text is refused, or the track would drive nothing without notice. "xz" gives
  // true, false, true, false.
  if (axes.empty() || axes.find_first_not_of(kAxes) != axes.npos) Reader::Refuse("expected an axis, as in \".x\"");
  glm::bvec4 numbers(false);
  for (const char axis : axes) numbers[static_cast<int>(kAxes.find(axis))] = true;
  return numbers;
}

/// The first key or value of a curve or gradient as it is written.
const Json& FirstOf(const Json& json) {
  // A curve may be an object with "keys", so the search goes on inside it. An empty list or a
  // single value is returned as it is.
  if (json.IsObject()) return FirstOf(json["keys"]);
  return json.IsList() && !json.AsList().empty() ? json.AsList().front() : json;
}

bool IsColors(const Json& json) {
  const Json& first = FirstOf(json);
  // Colours are recognised by a text, either as the first value or as the second half of a [time,
  // colour] pair.
  return first.IsText() || (first.IsList() && first.AsList().size() == 2 && first.AsList()[1].IsText());
}

// A track carries one curve of single numbers, so a gradient is split into four, and this takes
// one part of it.
Curve CurveOf(const Gradient& gradient, int part) {
  std::vector<Curve::Key> keys;
  for (const auto& [time, color] : gradient.stops)
    keys.push_back({time, Vec4(color.r, color.g, color.b, color.a)[part]});
  return {std::move(keys), Curve::Blend::Linear};
}

/// Values without times each last equally long.
Curve ReadSteps(const Json& json, Reader& reader, ClipChannel& channel) {
  const Json::List items = json.IsList() ? json.AsList() : Json::List{json};
  std::vector<Curve::Key> keys;
  for (const Json& item : items) {
    const Json& value = item.IsList() ? item.AsList().at(1) : item;
    // Four values without times get 0, 0.25, 0.5 and 0.75, as keys.size() counts those already
    // added. A [time, value] pair keeps its own time.
    const float time = item.IsList() ? item.AsList()[0].AsFloat() : static_cast<float>(keys.size()) / items.size();
    keys.push_back({time, channel.kind == Kind::Sprite ? channel.Number(ReadAs<Shared<Sprite>>(value, reader))
                                                       : static_cast<float>(value.AsBool())});
  }
  return {std::move(keys), Curve::Blend::Step};
}

}  // namespace

void AnimationClip::Read(const Json& json, Reader& reader, std::vector<ClipChannel>& channels) {
  if (json.Has("tracks")) {
    for (const auto& track : json["tracks"].AsObject()) {
      Reader::Within(track.first, [&] { ReadTrack(track.first, track.second, reader, channels); });
    }
  }
  if (json.Has("events")) {
    for (const Json& event : json["events"].AsList()) {
      if (event.AsList().size() != 2) Reader::Refuse("an event is [time, call]");
      events.push_back({event.AsList()[0].AsFloat()});
      events.back().calls.ReadFrom(event.AsList()[1], reader);
    }
    // Events with the same time keep their written order. The sort also puts the latest one last,
    // where the length below looks for it.
    std::ranges::stable_sort(events, {}, &TimedEvent::time);
  }

  float lastTime = events.empty() ? 0 : events.back().time;
  // Spread tracks are left out: their key times are fractions of the length, not seconds.
  for (const Track& track : tracks) lastTime = std::max(lastTime, track.spread ? 0 : track.curve.EndTime());
  // An event at 0.5 and a last key at 2 give a length of 2; with nothing timed above 0 it is 1. A
  // written length of 1.5 would be refused here, as the key at 2 could not be reached.
  length = json.Has("length") ? json["length"].AsFloat() : lastTime > 0 ? lastTime : 1;
  if (length <= 0 || length < lastTime) Reader::Refuse("the length must be above 0 and hold every key and event");
  loop = json.Has("loop") && json["loop"].AsBool();
}

void AnimationClip::ReadTrack(std::string_view name, const Json& json, Reader& reader,
                              std::vector<ClipChannel>& channels) {
  // "Hand:position.x" splits into the object "Hand", the property "position" and the axis "x".
  // Without a colon, npos + 1 wraps to 0, so the whole name is the property, and "." is looked up
  // as the object.
  const size_t colon = name.rfind(':');
  const std::string_view words = name.substr(colon + 1);
  const size_t dot = words.find('.');
  const Property property = FindProperty(words.substr(0, dot));

  const ClipChannel wanted = ChannelOf(reader.FindObject(colon == name.npos ? "." : name.substr(0, colon)), property);
  auto channel = std::ranges::find_if(channels, [&](const ClipChannel& known) { return known.IsSameAs(wanted); });
  // Tracks and states that drive the same property share one channel. Inserting may move the list,
  // so the iterator is taken anew from the result.
  if (channel == channels.end()) channel = channels.insert(channel, wanted);

  Track track{.channel = static_cast<size_t>(channel - channels.begin()),
              .numbers = NumbersOf(dot == words.npos ? property.axes : words.substr(dot + 1)),
              .fromRest = property.fromRest,
              .spread = !FirstOf(json).IsList()};
  if ((property.name == "color" || property.kind == Kind::Material) && IsColors(json)) {
    const auto gradient = ReadAs<Gradient>(json, reader);
    for (int part = 0; part < 4; ++part) {
      // Each of the four tracks drives one number, which replaces the choice made from the axis
      // above.
      track.numbers = glm::equal(glm::ivec4(0, 1, 2, 3), glm::ivec4(part));
      track.curve = CurveOf(gradient, part);
      tracks.push_back(track);
    }
    return;
  }
  track.curve = channel->IsStepped() ? ReadSteps(json, reader, *channel) : ReadAs<Curve>(json, reader);
  tracks.push_back(std::move(track));
}

void AnimationClip::Retarget(const AnimationClip& original, const Copier& copier) {
  for (size_t index = 0; index < events.size(); ++index) {
    // A copied event still calls the original's objects. The events are matched by index, so this
    // clip must be a copy of the original.
    events[index].calls.CopyFrom(original.events[index].calls, copier);
  }
}

Pose AnimationClip::Sample(double time, std::span<const ClipChannel> channels) const {
  Pose pose;
  // Channels that this clip does not drive get an entry too, at rest, so a fade can mix two poses
  // index by index.
  for (const ClipChannel& channel : channels) pose.push_back({channel.Rest()});
  // At time 2.25 a looping clip shows 0.25 and any other holds its end at 1.
  const float fraction = static_cast<float>(loop ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
  for (const Track& track : tracks) {
    const ClipChannel& channel = channels[track.channel];
    Vec4 value(track.curve.Evaluate(track.spread ? fraction : fraction * length));
    // With a rest of 2 and a value of 1.5, "grow" gives 3 and "move" gives 3.5.
    if (track.fromRest) value = channel.kind == Kind::Scale ? channel.Rest() * value : channel.Rest() + value;
    PoseValue& entry = pose[track.channel];
    // Tracks on one channel add up to a single entry, such as x from one and y from another. Where
    // two drive the same number, the later one wins.
    entry = {glm::mix(entry.value, value, track.numbers), entry.driven || track.numbers};
  }
  return pose;
}

void AnimationClip::CollectEvents(double from, double to, std::vector<const Event<>*>& due) const {
  // An event at the very end of a round has the time at which the next begins.
  const double first = loop ? std::max(std::floor(from) - 1, 0.0) : 0, last = loop ? std::floor(to) : 0;
  // The window includes its start but not its end. For a looping clip of 2 seconds with an event
  // at 0.5, a step from 0.9 to 1.3 tries rounds 0 and 1 and finds it at 1.25. Starting one round
  // early catches an event at the very end: from 1 to 1.1, round 0 puts it at 1. A step over
  // several rounds collects the event once for each.
  for (double round = first; round <= last; ++round) {
    for (const TimedEvent& event : events) {
      if (const double time = round + event.time / length; from <= time && time < to) due.push_back(&event.calls);
    }
  }
}

}  // namespace Engine
