/*
 * Builds each path from up to three parts: the folder of the current language, a subfolder for
 * most lines, and the name of the line. These are functions and not constants because the folder
 * is looked up at each call: `error_1()` gives "Audio/Vo_cn/error_1" under "zh-CN" and
 * "Audio/Vo_tw/error_1" once the language is "zh-TW". A string that a caller keeps therefore stays
 * in the language it was built for. The paths carry no file extension, and nothing here checks
 * that a resource exists, so a misspelt name still compiles.
 */
#pragma once

#include <string>
#include <string_view>

/// The resource paths of the spoken lines, for `PlaySystemVO`. Each is in the language of the moment it is asked for.
namespace SystemVo::AudioVO {

/// The folder of the lines of a language, with its closing "/".
std::string FolderOf(std::string_view languageCode);
/// The folder of the current language.
std::string base_path();

// This line and the next four lie directly in the language folder, without a subfolder. With a
// code such as "en" the result is "Audio/VO/error_1".
inline std::string error_1() { return base_path() + "error_1"; }
inline std::string error_2() { return base_path() + "error_2"; }
inline std::string error_3() { return base_path() + "error_3"; }
// The numbers jump from 3 to 7, so a loop that counts from 1 to 7 would build paths that have no
// function here.
inline std::string error_7() { return base_path() + "error_7"; }
inline std::string vo_max_stickers() { return base_path() + "vo_max_stickers"; }

// The subfolder is spelled "Colouring", while line names further down have "color". Both spellings
// are parts of resource paths, so making them agree in the code alone would change which resource
// is asked for.
inline std::string congrat_1() { return base_path() + "Colouring/congrat_1"; }
inline std::string congrat_2() { return base_path() + "Colouring/congrat_2"; }
inline std::string congrat_3() { return base_path() + "Colouring/congrat_3"; }
inline std::string congrat_4() { return base_path() + "Colouring/congrat_4"; }
inline std::string congrat_5() { return base_path() + "Colouring/congrat_5"; }
inline std::string congrat_6() { return base_path() + "Colouring/congrat_6"; }
inline std::string congrat_7() { return base_path() + "Colouring/congrat_7"; }
// Four numbered variants, counted from 1. Nothing here picks among them: each function always
// names the same variant, so any choice is made by the caller.
inline std::string info_new_sticker_1() { return base_path() + "Colouring/info_new_sticker_1"; }
inline std::string info_new_sticker_2() { return base_path() + "Colouring/info_new_sticker_2"; }
inline std::string info_new_sticker_3() { return base_path() + "Colouring/info_new_sticker_3"; }
inline std::string info_new_sticker_4() { return base_path() + "Colouring/info_new_sticker_4"; }
// The "_1" belongs to the resource name even though no second variant stands beside it. Dropping
// it would give a different path.
inline std::string instruction_two_finger_zoom_1() { return base_path() + "Colouring/instruction_two_finger_zoom_1"; }
inline std::string save_picture_1() { return base_path() + "Colouring/save_picture_1"; }

// From here to `intro_welcome` the subfolder is "Mainmenu", with a small second "m".
inline std::string color_more_to_unlock_1() { return base_path() + "Mainmenu/color_more_to_unlock_1"; }
inline std::string color_more_to_unlock_2() { return base_path() + "Mainmenu/color_more_to_unlock_2"; }
inline std::string info_new_coloring_page_1() { return base_path() + "Mainmenu/info_new_coloring_page_1"; }
inline std::string info_new_coloring_page_2() { return base_path() + "Mainmenu/info_new_coloring_page_2"; }
inline std::string info_new_coloring_page_3() { return base_path() + "Mainmenu/info_new_coloring_page_3"; }
inline std::string info_new_coloring_page_4() { return base_path() + "Mainmenu/info_new_coloring_page_4"; }
// Three variants where the coloring page has four, so code that picks a number needs its own upper
// limit for each group.
inline std::string info_new_playset_1() { return base_path() + "Mainmenu/info_new_playset_1"; }
inline std::string info_new_playset_2() { return base_path() + "Mainmenu/info_new_playset_2"; }
inline std::string info_new_playset_3() { return base_path() + "Mainmenu/info_new_playset_3"; }
// This name has no number, while `intro_go_play` comes as 1 and 2. A path can't be formed by
// adding a number to every name.
inline std::string intro_go_color() { return base_path() + "Mainmenu/intro_go_color"; }
inline std::string intro_go_play_1() { return base_path() + "Mainmenu/intro_go_play_1"; }
inline std::string intro_go_play_2() { return base_path() + "Mainmenu/intro_go_play_2"; }
inline std::string intro_lets_color() { return base_path() + "Mainmenu/intro_lets_color"; }
inline std::string intro_lets_play() { return base_path() + "Mainmenu/intro_lets_play"; }
inline std::string intro_welcome() { return base_path() + "Mainmenu/intro_welcome"; }

// From here to `new_delete_1` the subfolder is "Playset". The same line name under another
// subfolder would be a different resource.
inline std::string info_keep_playing() { return base_path() + "Playset/info_keep_playing"; }
inline std::string info_regular_coloring_pages() { return base_path() + "Playset/info_regular_coloring_pages"; }
inline std::string instruction_double_tap_menu_edit_1() {
  return base_path() + "Playset/instruction_double_tap_menu_edit_1";
}
inline std::string instruction_drag_character() { return base_path() + "Playset/instruction_drag_character"; }
inline std::string instruction_drag_sticker() { return base_path() + "Playset/instruction_drag_sticker"; }
// The number is 3 although no variant 1 or 2 is listed. It repeats the resource name and is no
// count of variants.
inline std::string instruction_recolor_3() { return base_path() + "Playset/instruction_recolor_3"; }
inline std::string instruction_unlock_go_color_1() { return base_path() + "Playset/instruction_unlock_go_color_1"; }
inline std::string instruction_welcome_1() { return base_path() + "Playset/instruction_welcome_1"; }
inline std::string new_delete_1() { return base_path() + "Playset/new_delete_1"; }

// Seventeen lines, numbered from 1 without gaps. Each repeats its full name, unlike the
// `ozzet_tutorial` group below, which shares a prefix.
inline std::string new_tutorial_1() { return base_path() + "Tutorial/new_tutorial_1"; }
inline std::string new_tutorial_2() { return base_path() + "Tutorial/new_tutorial_2"; }
inline std::string new_tutorial_3() { return base_path() + "Tutorial/new_tutorial_3"; }
inline std::string new_tutorial_4() { return base_path() + "Tutorial/new_tutorial_4"; }
inline std::string new_tutorial_5() { return base_path() + "Tutorial/new_tutorial_5"; }
inline std::string new_tutorial_6() { return base_path() + "Tutorial/new_tutorial_6"; }
inline std::string new_tutorial_7() { return base_path() + "Tutorial/new_tutorial_7"; }
inline std::string new_tutorial_8() { return base_path() + "Tutorial/new_tutorial_8"; }
inline std::string new_tutorial_9() { return base_path() + "Tutorial/new_tutorial_9"; }
// Numbers are not padded with zeros: 9 is followed by "new_tutorial_10", not by a form such as
// "new_tutorial_09" before it. Sorted as text, 10 would come before 2.
inline std::string new_tutorial_10() { return base_path() + "Tutorial/new_tutorial_10"; }
inline std::string new_tutorial_11() { return base_path() + "Tutorial/new_tutorial_11"; }
inline std::string new_tutorial_12() { return base_path() + "Tutorial/new_tutorial_12"; }
inline std::string new_tutorial_13() { return base_path() + "Tutorial/new_tutorial_13"; }
inline std::string new_tutorial_14() { return base_path() + "Tutorial/new_tutorial_14"; }
inline std::string new_tutorial_15() { return base_path() + "Tutorial/new_tutorial_15"; }
inline std::string new_tutorial_16() { return base_path() + "Tutorial/new_tutorial_16"; }
inline std::string new_tutorial_17() { return base_path() + "Tutorial/new_tutorial_17"; }

/// The guided tutorial's lines, short of their number.
inline std::string ozzet_tutorial() { return base_path() + "Ozzet_Tutorial/TutorialState_"; }
// The prefix function is called each time, so the language is still that of the moment. Under
// "zh-TW" this gives "Audio/Vo_tw/Ozzet_Tutorial/TutorialState_1".
inline std::string ozzet_tutorial_1() { return ozzet_tutorial() + "1"; }
inline std::string ozzet_tutorial_2() { return ozzet_tutorial() + "2"; }
inline std::string ozzet_tutorial_3() { return ozzet_tutorial() + "3"; }
inline std::string ozzet_tutorial_4() { return ozzet_tutorial() + "4"; }
inline std::string ozzet_tutorial_5() { return ozzet_tutorial() + "5"; }
inline std::string ozzet_tutorial_6() { return ozzet_tutorial() + "6"; }
inline std::string ozzet_tutorial_7() { return ozzet_tutorial() + "7"; }
inline std::string ozzet_tutorial_8() { return ozzet_tutorial() + "8"; }
inline std::string ozzet_tutorial_9() { return ozzet_tutorial() + "9"; }
// Unpadded here too, so adding the plain decimal text of a number to `ozzet_tutorial()` gives the
// same path as the numbered function.
inline std::string ozzet_tutorial_10() { return ozzet_tutorial() + "10"; }
inline std::string ozzet_tutorial_11() { return ozzet_tutorial() + "11"; }
inline std::string ozzet_tutorial_12() { return ozzet_tutorial() + "12"; }
inline std::string ozzet_tutorial_13() { return ozzet_tutorial() + "13"; }
inline std::string ozzet_tutorial_14() { return ozzet_tutorial() + "14"; }
inline std::string ozzet_tutorial_15() { return ozzet_tutorial() + "15"; }
inline std::string ozzet_tutorial_16() { return ozzet_tutorial() + "16"; }
inline std::string ozzet_tutorial_17() { return ozzet_tutorial() + "17"; }
inline std::string ozzet_tutorial_18() { return ozzet_tutorial() + "18"; }
// The highest number with a function. A larger one added to `ozzet_tutorial()` would still form a
// path, as nothing here checks the range.
inline std::string ozzet_tutorial_19() { return ozzet_tutorial() + "19"; }

}  // namespace SystemVo::AudioVO

namespace AudioVO = SystemVo::AudioVO;
