#pragma once

#include <vector>

#include "partner/core/ozzet_records.h"
#include "platform/assets/resources.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

class WheelDatePicker;

inline namespace Engine {
class Button;
class Image;
class InputField;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Ozzet {

/// The account's children: a row of slots, and an editor for the chosen child or for a new one. Saving sends the
/// profile to the account service, whose answer refreshes the page and makes that child the one who plays.
class ChildProfiles final : public Component {
 public:
  static void Describe(Schema<ChildProfiles>& schema);

  void Init();
  void setChildren(std::vector<OzzetChild> children, int index);

 private:
  /// How the editor is dressed for a boy or for a girl.
  struct Look {
    static void Describe(Schema<Look>& schema);

    Shared<Sprite> imgBG, imgFrame, imgSelectFace;
    Color colorKidBtnNormal, colorKidBtnSelect;
  };

  bool HasChildAt(int index) const { return index >= 0 && index < std::ssize(mChildren); }
  void setKidUI();
  void resetSexUI();
  void ShowFace();

  void OnSex(bool isOn);
  void OnSelectKid(int index);
  void OnOpenFace();
  void OnSelectFace(int number);
  void OnOpenDatePicker();
  void OnCloseDatePicker();
  void OnDateChange();
  void OnSaveKid();
  void AskThenSave(int question);
  void askSave();

  std::vector<Ref<Button>> ButtonKids, ButtonFaces;
  std::vector<Ref<Image>> ImageKids;
  Ref<Image> ImageSelectFace, ImageKidBG, ImageNameFrame, ImageBirthdayFrame;
  std::vector<Ref<Image>> tinted;  // they take the selection colour of the look
  Ref<SceneObject> UIOpenFace, UISelectFace, UIDatePicker;
  Ref<Button> ButtonSelectFace, ButtonSelectBirthday, ButtonDatePicker, ButtonSave;
  Ref<InputField> TextKidName, TextKidBirthday;
  Ref<WheelDatePicker> DatePicker;
  std::vector<Ref<Toggle>> ToggleSex;  // a boy, a girl
  std::vector<Look> looks;             // likewise
  Shared<Sprite> imgAdd;
  std::vector<Shared<Sprite>> imgNumber;  // by slot

  std::vector<OzzetChild> mChildren;
  int mSelectKidIndex = -1;
  int mSex = 0;              // 0 for a boy, 1 for a girl
  int mSelectFaceIndex = 0;  // from 1; 0 for none
};

}  // namespace Ozzet
