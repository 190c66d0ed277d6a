/*
 * Turns a Type into the engine's TextStyle and adds labels that use it. Both functions set the
 * style before the words, and AddFittedText builds on AddText.
 */
#include "content/kit/ui_type.h"

namespace Quillo::Content::Ui {

TextStyle Type::Style() const
{
    // Small type needs the heavier outline to stand off a busy picture.
    const float outline = Lerp(0.115f, 0.08f, InverseLerp(kCaption.size, kDisplay.size, size));
    // Only type that wraps and has no outline, such as kBody, gets the lighter weight. At size 80
    // the outline is about 0.098, 38/78 of the way from 0.115 to 0.08.
    return {.size = size,
            .weight = isOutlined || !wraps ? FontWeight::Black : FontWeight::ExtraBold,
            .alignment = alignment,
            .outline = isOutlined ? outline : 0,
            .outlineColor = Palette::kInk,
            .shadow = isOutlined ? 0.075f : 0,
            .lineHeight = 1.15f,
            .wraps = wraps};
}

Label& AddText(Object& parent, std::string_view text, const Type& type, const Spot& spot)
{
    auto& label = AddNode(parent, "Text", spot).Add<Label>();
    label.m_style = type.Style();
    label.m_color = type.color;
    label.SetText(text);
    return label;
}

Label& AddFittedText(Object& parent, std::string_view text, const Type& type)
{
    // The width starts at 0 and comes from the text; the height is one line, 60 * 1.15 = 69 for
    // kHeading. The words are set last, once m_fitsWidth is on.
    Label& label = AddText(parent, "", type, Centered({0, type.size * type.Style().lineHeight}));
    label.m_fitsWidth = true;
    label.SetText(text);
    return label;
}

}  // namespace Quillo::Content::Ui
