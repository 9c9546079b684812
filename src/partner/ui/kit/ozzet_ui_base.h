#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/names.h"
#include "platform/math/color.h"
#include "platform/scene/scenes.h"

inline namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ozzet {

/// What all partner windows do alike. Derive from `OzzetUIBase`.
class OzzetWindow : public Component {
 public:
  static constexpr char TEMPLATE_PATH[] = "Prefabs/";

  static void Describe(Schema<OzzetWindow>& schema);

  void Close() { Show(false); }
  /// Takes the window off the screen, and destroys it at the end of the frame. The next `Get` makes a new one.
  virtual void Destroy();

  /// Tints the button's image.
  static void SetButtonColor(const Ref<Button>& btn, const Color& color);
  static void SetCallback(const Ref<Button>& btn, Delegate<> callback);
  /// Gives every label under the object that holds, or once held, an id of the text table that id's text, and then
  /// runs `InitText`.
  void InitDefaultText(const Ref<SceneObject>& obj);

 protected:
  /// A copy of the template "Prefabs/" + name under the partner's own persistent object. None, with a logged error,
  /// when there is no such template.
  static Ref<SceneObject> CreateObject(const std::string& name);
  void Prepare();
  void Show(bool visible);
  bool IsDestroyed() const { return destroyed; }
  /// For a back action: runs the described method shortly, unless it is already waiting to run.
  void InvokeOnceSoon(std::string_view method);

  // A new window runs `InitText`, `InitComponent` and `InitData`, in this order, after its created hook.
  virtual void InitText() {}
  virtual void InitComponent() {}
  virtual void InitData() {}
  virtual void OnShow() {}
  /// Destroys the window when `DestroyWhenHide` is set.
  virtual void OnHide();

  bool DestroyWhenHide = true;

 private:
  std::vector<std::pair<Ref<Text>, int>> mLabelTextID;
  bool destroyed = false;
};

/// A partner window, of which there is at most one. It is made at its first use from the template that is named after
/// the class, and lives through scene loads.
///
///     OzzetMessageBox::Get()->ShowMessage(OzzetTextConst::S(1319), {this, &Settings::LogOut});
template <class T>
class OzzetUIBase : public OzzetWindow {
 public:
  /// None when the template is missing.
  static Ref<T> Get() {
    if (!Exists()) Kept() = FindComponent<T>();
    if (Exists()) return Kept();

    const Ref<SceneObject> copy = CreateObject(Name());
    if (!copy) return nullptr;
    Ref<T> window = copy->GetComponent<T>();
    if (!window) window = copy->AddComponent<T>();
    Kept() = window;
    Base().Prepare();
    return window;
  }

  static bool Visible() { return Exists() && Kept()->Object()->IsActiveInHierarchy(); }

  /// Showing makes the window when there is none; hiding does not.
  static void SetVisible(bool visible) {
    if (Exists()) {
      Base().Show(visible);
    } else if (visible && Get()) {
      Base().OnShow();
    }
  }

  static std::string Name() { return std::string(ShortTypeName(typeid(T))); }

 private:
  static Ref<T>& Kept() {
    static Ref<T> mInstance;
    return mInstance;
  }

  static OzzetUIBase& Base() { return *Kept(); }
  static bool Exists() { return Kept() && !Base().IsDestroyed(); }
};

}  // namespace Ozzet
