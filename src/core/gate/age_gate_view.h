#pragma once

#include <vector>

#include "core/gate/age_gate_service.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Text;
}  // namespace Engine

namespace Insights {

/// The screen of the parental gate. It spells some digits out in words, to be tapped in order on a pad of figures, and
/// gives one try. The keys that it asks for are named "Answer1", "Answer2" and so on, by which journeys pass it.
class AgeGateView final : public Component {
 public:
  static void Describe(Schema<AgeGateView>& schema);

  /// `onResult` is called once, in a later frame, with "success", "failure" or "cancel".
  void Show(const GateProperties& properties, OnAgeGateClosed onResult);
  void Cancel();

 private:
  void OnDigit(int digit);
  Task Finish(std::string result, float delay);

  Ref<Text> title, instruction, finePrint;
  Ref<SceneObject> keypad;  // holds the buttons from 1 upwards
  Ref<SceneObject> cards;   // each has an image, and a text inside
  Color answeredColor;      // of a card, whether the answer was right or not

  std::vector<int> asked, answered;
  OnAgeGateClosed onResult;
  bool isFinishing = false;
};

}  // namespace Insights
