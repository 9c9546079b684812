#pragma once

namespace Vantel::Data {

class ManualStickerUnlocker;

/// Whether a child has used this profile: it holds a playset save, or a painting of a page that is not one of the
/// ready-made stickers, whose pictures every start writes while the tutorial runs.
bool HoldsChildWork(const ManualStickerUnlocker& readyMade);

/// The tutorial's progress is kept among the preferences, and a damaged preferences file is set aside. A profile that
/// then holds a child's work is no first run, so its tutorial counts as finished: run again, it would rewrite the
/// ready-made stickers' pictures and open every playset without the stickers that the child placed there.
void FinishTutorialOfUsedProfile(const ManualStickerUnlocker& readyMade);

}  // namespace Vantel::Data
