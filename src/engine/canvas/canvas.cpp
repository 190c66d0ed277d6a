/*
 * Keeps a root canvas fitted to the screen, and registered with the CanvasSystem while it is
 * enabled.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace Quillo {

void Canvas::FitScreen()
{
    const Object* parent = GetObject().Parent();
    if (parent && parent->FindInParents<Canvas>())
        return;
    GetRect().SetSize(Screen::Size());
    // Puts the lower left corner at the origin: pivot 0.5 on 1000 pixels gives 500.
    GetTransform().SetPosition({Screen::Size() * GetRect().Pivot(), 0});
}

void Canvas::OnEnable()
{
    FitScreen();
    GetSystem<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() { GetSystem<CanvasSystem>().Remove(*this); }

}  // namespace Quillo
