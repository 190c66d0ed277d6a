/*
 * Builds a canvas with a slide area, a floating and a variable joystick and a row of mode buttons,
 * and prints what the controls read. The builder wires everything by handle into one readout
 * component, which polls the controls in its late update and rewrites three labels. The buttons
 * act on the variable joystick alone; the readout picks up the new mode when it next polls. All
 * six handles must be set before the first late update, as they are used without a check.
 */
#include "content/dev/dev_scene.h"
#include "content/kit/ui.h"
#include "content/screens/joysticks.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "game/characters/input/joystick_variants.h"
#include "game/characters/input/slide_area.h"

#include <fmt/format.h>

namespace Quillo::Content {
namespace {

using InputControllers::SlideArea;

// The order must match the values of JoystickType: the readout indexes this table by the enum, and
// the buttons cast an index back into it. Index 1, for example, is both the text "Floating" and
// the mode that its button sets.
constexpr std::string_view kModeNames[] = {"Fixed", "Floating", "Dynamic"};

/// Says what each of the controls that the game does not show reads now.
class ControlReadout final : public Component {
public:
    Handle<FloatingJoystick> m_floating;
    Handle<VariableJoystick> m_variable;
    Handle<SlideArea> m_slide;
    Handle<Label> m_floatingText;
    Handle<Label> m_variableText;
    Handle<Label> m_slideText;

private:
    // After the area's own update has turned the latest drag into its delta.
    void OnLateUpdate() override
    {
        const Vec2 floating = m_floating->Direction();
        m_floatingText->SetText(fmt::format("Floating {:.2f} {:.2f}", floating.x, floating.y));
        const Vec2 variable = m_variable->Direction();
        m_variableText->SetText(fmt::format("Variable {} {:.2f} {:.2f}", kModeNames[int(m_variable->joystickType)],
                                            variable.x, variable.y));
        // The delta covers one frame, so it is summed here to give a figure that can be read.
        // Deltas of 0.10 and then 0.25 show as "Slide 0.35", and a slide back takes away again.
        m_slid += m_slide->Delta().x;
        m_slideText->SetText(fmt::format("Slide {:.2f}", m_slid));
    }

    float m_slid = 0;
};

template <class Kind>
Kind& AddJoystick(Object& canvas, std::string name, Vec2 corner)
{
    auto& joystick = Ui::AddNode(canvas, std::move(name), Ui::Pinned(corner, {}, {540, 900})).Add<Kind>();
    AddJoystickRing(joystick);
    return joystick;
}

void BuildJoysticks(Object& root)
{
    // Whose view a slide would turn.
    root.AddChild("Camera").Add<Camera>();
    Object& canvas = Ui::AddCanvas(root, "Controls");
    Ui::AddBox(canvas, "Backdrop", Palette::kDeepWater, {});
    ControlReadout& readout = root.Add<ControlReadout>();

    Object& slide = Ui::AddNode(canvas, "SlideArea", Ui::TopBand(110, 700));
    Ui::AddBox(slide, "Surface", kWhite.WithAlpha(0.15f), {.radius = 40});
    Ui::AddText(slide, "Slide here", Ui::kCaption);
    readout.m_slide = slide.Add<SlideArea>();
    readout.m_slideText = Ui::AddText(canvas, "", Ui::kHeading, Ui::Centered({900, 90}, {0, 260}));
    readout.m_floatingText = Ui::AddText(canvas, "", Ui::kHeading, Ui::Centered({900, 90}, {0, 150}));
    readout.m_variableText = Ui::AddText(canvas, "", Ui::kHeading, Ui::Centered({900, 90}, {0, 40}));

    readout.m_floating = AddJoystick<FloatingJoystick>(canvas, "FloatingJoystick", Anchor::kBottomLeft);
    VariableJoystick& variable = AddJoystick<VariableJoystick>(canvas, "VariableJoystick", Anchor::kBottomRight);
    readout.m_variable = variable;

    Object& modes = Ui::AddRow(canvas, "Modes", Ui::Centered({1000, Ui::kTouchSize}, {0, -110})).GetObject();
    for (size_t mode = 0; mode < std::size(kModeNames); ++mode) {
        const std::string_view name = kModeNames[mode];
        // The index is captured by value because it changes with the loop. The joystick can be
        // captured by reference, since the name is itself a reference to a component on the
        // canvas, which outlives this function.
        Ui::AddButton(modes, fmt::format("{}Btn", name), Ui::kBlue, name, Ui::Centered({300, Ui::kTouchSize}))
            .onClick.Add(&variable, [&variable, mode] { variable.SetMode(JoystickType(mode)); });
    }
}

const DevScene kJoysticks("joysticks", BuildJoysticks);

}  // namespace
}  // namespace Quillo::Content
