#include "partner/ui/centre/child_profiles.h"

#include "partner/net/ozzet_network.h"
#include "partner/ui/centre/hints.h"
#include "partner/ui/kit/ozzet_message_box.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/toggle.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/schema.h"
#include "ui/widgets/wheel_pickers.h"

namespace Ozzet {
namespace {

constexpr int kBoy = 0, kGirl = 1;
constexpr char kBoyOnWire[] = "1", kGirlOnWire[] = "2";
constexpr int kChooseFaceText = 1401, kEnterNameText = 1403, kEnterBirthdayText = 1408;
constexpr int kAddInOrderText = 1421, kUpdateQuestionText = 1422, kSelectQuestionText = 1423;

int SexOf(const OzzetChild& child) { return child.Sex == kGirlOnWire ? kGirl : kBoy; }

std::string BirthdayText(DateTime date) { return fmt::format("{}-{:02}-{:02}", date.Year(), date.Month(), date.Day()); }

/// Also reads "2020/3/9", as other devices write it. Today stands in for a text that is no date.
DateTime ReadBirthday(const std::string& text) {
  const std::vector<std::string> parts = Split(ReplaceAll(text, "/", "-"), '-');
  if (parts.size() != 3) return DateTime::Today();
  return DateTime::Parse(fmt::format("{}-{:0>2}-{:0>2} 00:00:00", parts[0], parts[1], parts[2]))
      .value_or(DateTime::Today());
}

}  // namespace

void ChildProfiles::Look::Describe(Schema<Look>& schema) {
  schema.Field("imgBG", &Look::imgBG);
  schema.Field("imgFrame", &Look::imgFrame);
  schema.Field("imgSelectFace", &Look::imgSelectFace);
  schema.Field("colorKidBtnNormal", &Look::colorKidBtnNormal);
  schema.Field("colorKidBtnSelect", &Look::colorKidBtnSelect);
}

void ChildProfiles::Describe(Schema<ChildProfiles>& schema) {
  using Self = ChildProfiles;
  schema.Field("ButtonKids", &Self::ButtonKids);
  schema.Field("ButtonFaces", &Self::ButtonFaces);
  schema.Field("ImageKids", &Self::ImageKids);
  schema.Field("ImageSelectFace", &Self::ImageSelectFace);
  schema.Field("ImageKidBG", &Self::ImageKidBG);
  schema.Field("ImageNameFrame", &Self::ImageNameFrame);
  schema.Field("ImageBirthdayFrame", &Self::ImageBirthdayFrame);
  schema.Field("tinted", &Self::tinted);
  schema.Field("UIOpenFace", &Self::UIOpenFace);
  schema.Field("UISelectFace", &Self::UISelectFace);
  schema.Field("UIDatePicker", &Self::UIDatePicker);
  schema.Field("ButtonSelectFace", &Self::ButtonSelectFace);
  schema.Field("ButtonSelectBirthday", &Self::ButtonSelectBirthday);
  schema.Field("ButtonDatePicker", &Self::ButtonDatePicker);
  schema.Field("ButtonSave", &Self::ButtonSave);
  schema.Field("TextKidName", &Self::TextKidName);
  schema.Field("TextKidBirthday", &Self::TextKidBirthday);
  schema.Field("DatePicker", &Self::DatePicker);
  schema.Field("ToggleSex", &Self::ToggleSex);
  schema.Field("looks", &Self::looks);
  schema.Field("imgAdd", &Self::imgAdd);
  schema.Field("imgNumber", &Self::imgNumber);
}

void ChildProfiles::Init() {
  ButtonSave->onClick.Add({this, &ChildProfiles::OnSaveKid});
  ButtonSelectFace->onClick.Add({this, &ChildProfiles::OnOpenFace});
  ButtonSelectBirthday->onClick.Add({this, &ChildProfiles::OnOpenDatePicker});
  ButtonDatePicker->onClick.Add({this, &ChildProfiles::OnCloseDatePicker});
  DatePicker->ValueChange.Add({this, &ChildProfiles::OnDateChange});
  for (const Ref<Toggle>& toggle : ToggleSex) toggle->onValueChanged.Add({this, &ChildProfiles::OnSex});
  for (int slot = 0; slot < std::ssize(ButtonKids); ++slot) {
    ButtonKids[slot]->onClick.Add({this, [this, slot] { OnSelectKid(slot); }});
  }
  for (int face = 0; face < std::ssize(ButtonFaces); ++face) {
    ButtonFaces[face]->onClick.Add({this, [this, face] { OnSelectFace(face + 1); }});
  }
  setChildren({}, 0);
}

void ChildProfiles::setChildren(std::vector<OzzetChild> children, int index) {
  mChildren = std::move(children);
  mSelectKidIndex = index;
  setKidUI();
}

void ChildProfiles::setKidUI() {
  const OzzetChild kid = HasChildAt(mSelectKidIndex) ? mChildren[mSelectKidIndex] : OzzetChild();
  mSelectFaceIndex = ParseNumber<int>(kid.Face).value_or(0);
  TextKidName->SetText(kid.Name);
  TextKidBirthday->SetText(kid.Birthday);
  OnCloseDatePicker();
  ToggleSex[kBoy]->SetOnWithoutNotify(SexOf(kid) == kBoy);
  ToggleSex[kGirl]->SetOnWithoutNotify(SexOf(kid) == kGirl);
  mSex = SexOf(kid);
  resetSexUI();
}

void ChildProfiles::resetSexUI() {
  const Look& look = looks[mSex];
  ImageKidBG->sprite = look.imgBG;
  ImageNameFrame->sprite = ImageBirthdayFrame->sprite = look.imgFrame;
  for (const Ref<Image>& image : tinted) image->color = look.colorKidBtnSelect;
  ShowFace();

  const int slots = static_cast<int>(ButtonKids.size());
  for (int slot = 0; slot < slots; ++slot) {
    const bool taken = HasChildAt(slot);
    ImageKids[slot]->sprite = taken ? imgNumber.at(slot) : imgAdd;
    OzzetWindow::SetButtonColor(ButtonKids[slot], (taken ? looks[SexOf(mChildren[slot])] : look).colorKidBtnNormal);
  }
  const bool isInASlot = mSelectKidIndex >= 0 && mSelectKidIndex < slots;
  OzzetWindow::SetButtonColor(ButtonKids[isInASlot ? mSelectKidIndex : 0], look.colorKidBtnSelect);
}

void ChildProfiles::ShowFace() {
  const bool isOffered = mSelectFaceIndex >= 1 && mSelectFaceIndex <= std::ssize(ButtonFaces);
  ImageSelectFace->sprite =
      isOffered ? ButtonFaces[mSelectFaceIndex - 1]->GetComponent<Image>()->sprite : looks[mSex].imgSelectFace;
}

void ChildProfiles::OnSex(bool isOn) {
  mSex = ToggleSex[kGirl]->IsOn() ? kGirl : kBoy;
  resetSexUI();
}

void ChildProfiles::OnSelectKid(int index) {
  if (index == mSelectKidIndex) return;
  if (index > std::ssize(mChildren)) return Hint(kAddInOrderText);
  mSelectKidIndex = index;
  setKidUI();
  if (HasChildAt(index)) AskThenSave(kSelectQuestionText);
}

void ChildProfiles::OnOpenFace() {
  UIOpenFace->SetActive(false);
  UISelectFace->SetActive(true);
}

void ChildProfiles::OnSelectFace(int number) {
  mSelectFaceIndex = number;
  ShowFace();
  UIOpenFace->SetActive(true);
  UISelectFace->SetActive(false);
}

void ChildProfiles::OnOpenDatePicker() {
  // Read first: wheels that are shown for the first time report a date of their own.
  const DateTime birthday = ReadBirthday(TextKidBirthday->GetText());
  UIDatePicker->SetActive(!UIDatePicker->IsActive());
  if (UIDatePicker->IsActive()) DatePicker->SetDate(birthday);
}

void ChildProfiles::OnCloseDatePicker() { UIDatePicker->SetActive(false); }

void ChildProfiles::OnDateChange() {
  if (UIDatePicker->IsActive()) TextKidBirthday->SetText(BirthdayText(DatePicker->date()));
}

void ChildProfiles::OnSaveKid() {
  if (TextKidName->GetText().empty()) return Hint(kEnterNameText);
  if (mSelectFaceIndex <= 0) return Hint(kChooseFaceText);
  if (TextKidBirthday->GetText().empty()) return Hint(kEnterBirthdayText);
  mChildren.empty() ? askSave() : AskThenSave(kUpdateQuestionText);
}

void ChildProfiles::AskThenSave(int question) {
  if (const Ref<OzzetMessageBox> box = OzzetMessageBox::Get()) {
    box->ShowMessage(OzzetTextConst::S(question), {this, &ChildProfiles::askSave});
  }
}

void ChildProfiles::askSave() {
  HintUnlessSent(OzzetNetwork::Get()->SendMyKid(TextKidName->GetText(), mSex == kGirl ? kGirlOnWire : kBoyOnWire,
                                                TextKidBirthday->GetText(), std::to_string(mSelectFaceIndex),
                                                HasChildAt(mSelectKidIndex) ? mSelectKidIndex : -1));
}

}  // namespace Ozzet
