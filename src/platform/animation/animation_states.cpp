/*
 * Builds an animator's state machine from its JSON and copies it for another object. ReadFrom
 * lists the state names first and then fills each state through ReadState, which reads the clip
 * and turns "next" and "enter" into transitions. Transitions refer to states by index, and clips
 * refer to the shared channel list by index, so the order of neither list may change after
 * reading.
 */
#include "platform/animation/animation_states.h"

#include <sstream>

#include "platform/scene/reader.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {
namespace {

using Condition = AnimationStates::Condition;
using Transition = AnimationStates::Transition;

// An unknown key is an error and not ignored, so a misspelt field cannot silently leave its
// default in place.
void AllowOnly(const Json& json, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : json.AsObject()) {
    if (std::ranges::find(keys, key) == keys.end()) Reader::Refuse("there is no field \"{}\"", key);
  }
}

/// One value, a list of them, or none.
Json::List Several(const Json& json) { return json.IsList() ? json.AsList() : Json::List(json.IsNull() ? 0 : 1, json); }

Condition ReadCondition(const std::string& text) {
  // The default threshold of 0.5 stays, so "!Name" holds while the value is below 0.5, as for an
  // unset flag at 0.
  if (text.starts_with('!')) return {text.substr(1), false};
  if (text.find_first_of("<>= ") == text.npos) return {text};
  Condition condition;
  std::string sign;
  std::istringstream words(text);
  // The parts are split at spaces, so "Speed > 1" is read but "Speed>1" is refused: the whole text
  // becomes the name and no sign follows.
  if (!(words >> condition.parameter >> sign >> condition.threshold) || (sign != ">" && sign != "<")) {
    Reader::Refuse("\"{}\" is not like \"Name\", \"!Name\" or \"Name > 1\"", text);
  }
  condition.above = sign == ">";
  return condition;
}

Transition ReadTransition(const Json& json, const AnimationStates& machine) {
  AllowOnly(json, {"to", "when", "exit", "blend"});
  const std::optional<size_t> to = machine.Find(json["to"].AsText());
  if (!to) Reader::Refuse("there is no state {}", json["to"].Dump());
  Transition transition{*to};
  for (const Json& text : Several(json["when"])) transition.conditions.push_back(ReadCondition(text.AsText()));
  // Without conditions the state plays one full length before it is left, unless "exit" gives
  // another time. With conditions and no "exit", time plays no part.
  if (transition.conditions.empty()) transition.exitTime = 1;
  if (json.Has("exit")) transition.exitTime = json["exit"].AsFloat();
  if (json.Has("blend")) transition.blend = json["blend"].AsFloat();
  return transition;
}

/// A text stands for an object with only this key.
Json Expanded(const Json& json, const char* key) { return json.IsObject() ? json : Json(Json::Members{{key, json}}); }

void ReadState(AnimationStates& machine, AnimationStates::State& state, const Json& json, Reader& reader) {
  AllowOnly(json, {"length", "loop", "tracks", "events", "speed", "offset", "next", "enter"});
  state.clip.Read(json, reader, machine.channels);
  if (json.Has("speed")) state.speed = json["speed"].AsFloat();
  if (json.Has("offset")) state.offsetParameter = json["offset"].AsText();
  // The written order is kept and matters: the animator takes the first transition that holds.
  for (const Json& next : Several(json["next"])) {
    state.transitions.push_back(ReadTransition(Expanded(next, "to"), machine));
  }
  if (json.Has("enter")) {
    // For a state named "Hurt", "enter": "Hit" becomes {"when": "Hit", "to": "Hurt"} and is tried
    // from whichever state is current.
    Json entry = Expanded(json["enter"], "when");
    entry.Set("to", state.name);
    machine.fromAnyState.push_back(ReadTransition(entry, machine));
  }
}

}  // namespace

std::optional<size_t> AnimationStates::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

bool AnimationStates::UsesParameter(std::string_view name) const {
  const auto asks = [&](const Transition& transition) {
    return std::ranges::count(transition.conditions, name, &Condition::parameter) > 0;
  };
  return std::ranges::any_of(fromAnyState, asks) || std::ranges::any_of(states, [&](const State& state) {
           return state.offsetParameter == name || std::ranges::any_of(state.transitions, asks);
         });
}

void AnimationStates::ReadFrom(const Json& json, Reader& reader) {
  *this = {};
  // All names go in before any state is read, so a transition can lead to a state further down. It
  // also means that the list no longer grows while ReadState holds a reference into it.
  for (const auto& [name, state] : json.AsObject()) states.push_back({name});
  for (State& state : states) Reader::Within(state.name, [&] { ReadState(*this, state, json[state.name], reader); });
}

void AnimationStates::CopyFrom(const AnimationStates& other, const Copier& copier) {
  *this = other;
  // The plain copy still points at the other machine's objects. Channels and event calls are
  // mapped to the new ones; tracks need nothing, as they hold channel indexes.
  for (ClipChannel& channel : channels) channel.object = copier.Map(channel.object);
  for (size_t index = 0; index < states.size(); ++index) states[index].clip.Retarget(other.states[index].clip, copier);
}

}  // namespace Engine
