#pragma once

#include "content/kit/ui_surfaces.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Content::Ui {

inline constexpr Vec2 kButtonSize{440, 150};
inline constexpr Vec2 kSquareButtonSize{140, 140};

/// A button that bounces, with its veil, badge, selection mark, shine and sparks, but with nothing on its face: add
/// that to FaceOf(). The name is what analytics reports, and what the driver taps.
UI::PushButton& AddBlankButton(Object& parent, std::string name, Color color, const Spot& spot, float radius = 40);
Object& FaceOf(const UI::PushButton& button);

/// A text, after an icon if it names one or is given one later: a price.
UI::PushButton& AddButton(Object& parent, std::string name, Color color, std::string_view text, const Spot& spot,
                          std::string_view icon = {});
UI::PushButton& AddIconButton(Object& parent, std::string name, Color color, std::string_view icon, const Spot& spot);
/// Gold and shining, with the play icon; pressable only while a video is ready. A picture, if it names one, follows
/// the text: what the video pays for.
UI::PushButton& AddVideoButton(Object& parent, std::string name, std::string_view text, const Spot& spot,
                               std::string_view picture = {});
/// Red and round, over the top right corner of its parent unless told otherwise.
UI::PushButton& AddCloseButton(Object& parent, std::string name = "CloseBtn",
                               const Spot& spot = Astride(Anchor::kTopRight, {-30, -30}, Vec2(kTouchSize)));

}  // namespace Quillo::Content::Ui
