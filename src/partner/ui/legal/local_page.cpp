/*
 * Turns a bundled page into a message window. Show cuts the asset path out of the address, loads
 * and parses the file, and picks the sections in the current language; MarkupOf then makes rich
 * text of each.
 */
#include "partner/ui/legal/local_page.h"

#include "partner/ui/kit/ozzet_notices.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/localisation.h"
#include "platform/storage/xml.h"

namespace Ozzet::LocalPage {
namespace {

constexpr std::string_view kFolder = "file:///android_asset/";
constexpr std::string_view kHeadingColor = "#7a3fc4";

/// As in a browser, the line breaks and indents of the source count as one blank.
std::string Flowed(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(Trim(text), '\n')) lines.emplace_back(Trim(line));
  return Join(lines, " ");
}

// Elements other than h2 and p are passed over; the h1 goes to the window separately. The final
// trim takes off the line breaks after the last paragraph.
std::string MarkupOf(const XmlElement& section) {
  std::string markup;
  for (const XmlElement& element : section.children) {
    if (element.name == "h2") markup += fmt::format("<color={}>{}</color>\n", kHeadingColor, Flowed(element.text));
    if (element.name == "p") markup += Flowed(element.text) + "\n\n";
  }
  return std::string(Trim(markup));
}

}  // namespace

bool IsLocal(std::string_view url) { return url.starts_with(kFolder); }

void Show(std::string_view url) {
  const std::string_view path = url.substr(0, url.find('?')).substr(kFolder.size());
  const Shared<TextAsset> file = Resources().Load<TextAsset>(path);
  const Result<XmlElement> page = file ? XmlElement::Parse(file->text) : Fail("it is missing");
  if (!page) return Log::Error("The page {} cannot be shown: {}", path, page.Error());

  for (const XmlElement* section : page->FindAll("section")) {
    if (section->Attribute("lang") != Localisation::CurrentCode()) continue;
    const Ref<OzzetNoticeMessageBox> window = OzzetNoticeMessageBox::Get();
    if (window) window->ShowMessage(section->ChildText("h1"), MarkupOf(*section));
  }
}

}  // namespace Ozzet::LocalPage
