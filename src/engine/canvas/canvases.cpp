/*
 * Walks the live canvases in drawing order, carrying down what groups and masks impose, and lets a
 * visitor act on each object. Painting, hit testing and the lists of visible things are all
 * visitors on that one walk, so they agree on order and clipping. A visitor that returns false
 * cuts off the whole branch. Each walk refills the drawing order that the CanvasSystem shares, so
 * a visitor must not start another walk.
 */
#include "engine/canvas/canvases.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/label.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace Quillo::Canvases {
namespace {

/// Anything fainter does not change a pixel.
constexpr float kFaintestAlpha = 1.0f / 255;

/// What an object inherits from the groups and masks above it.
struct Inherited {
    float alpha = 1;
    bool blocksPointer = true;
    // Boundless, so that the first mask's rectangle comes through the intersection unchanged.
    Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
    float clipRadius = 0;
};

// Rectangles that do not meet give a negative size: 0 to 10 with 20 to 30 gives 20 to 10.
// VisiblePart relies on this to drop them.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

template <class T>
T* FindLive(const Object& object)
{
    T* found = object.Find<T>();
    return found && found->IsLive() ? found : nullptr;
}

void ApplyGroup(const Object& object, Inherited& inherited)
{
    if (const CanvasGroup* group = FindLive<CanvasGroup>(object)) {
        // A group at 0.5 inside another at 0.5 leaves 0.25.
        inherited.alpha *= Clamp01(group->m_alpha);
        inherited.blocksPointer &= group->m_blocksPointer;
    }
}

void ApplyMask(const Object& object, Inherited& inherited)
{
    if (const RectMask* mask = FindLive<RectMask>(object)) {
        const Rect rect = mask->GetRect().LocalRect();
        const Insets& cut = mask->m_insets;
        const Rect kept{rect.min + Vec2(cut.left, cut.bottom), rect.max - Vec2(cut.right, cut.top)};
        inherited.clip = Intersection(inherited.clip, mask->GetRect().ToScreen(kept));
        // Replaces the outer radius while the clip above is narrowed, so a square mask inside a
        // rounded one ends the rounding. The absolute value keeps a mirrored object's radius
        // positive.
        inherited.clipRadius = mask->m_cornerRadius * std::abs(object.WorldScale().x);
    }
}

bool IsShown(const Object& object, const Inherited& inherited)
{
    return inherited.alpha >= kFaintestAlpha && object.LocalScale().x != 0 && object.LocalScale().y != 0;
}

/// `visit` answers whether to go on into the object's children.
template <class Visitor>
void Walk(Object& object, Inherited inherited, Visitor& visit)
{
    // The group comes before the visit because it affects its own object; the mask comes after
    // because it cuts only what is below. Inherited is passed by value, so nothing leaks to
    // siblings.
    ApplyGroup(object, inherited);
    if (!visit(object, inherited) || object.Children().empty())
        return;
    ApplyMask(object, inherited);
    for (Object* child : object.Children()) {
        // A canvas further down has its own turn in the drawing order; going into it here would
        // visit it twice.
        if (child->IsActive() && !child->Find<Canvas>())
            Walk(*child, inherited, visit);
    }
}

template <class Visitor>
void WalkInDrawingOrder(Visitor visit)
{
    for (const Canvas* canvas : GetSystem<CanvasSystem>().CanvasesInDrawingOrder()) {
        Inherited inherited;
        // A nested canvas starts its own walk, so it must collect the groups above it here. Masks
        // above are not collected and do not clip it.
        for (const Object* above = canvas->GetObject().Parent(); above; above = above->Parent())
            ApplyGroup(*above, inherited);
        Walk(canvas->GetObject(), inherited, visit);
    }
}

bool StopsPointer(const Object& object, Vec2 point)
{
    const Element* area = FindLive<Control>(object);
    // A graphic that blocks replaces the control's rectangle, even if it is the smaller one.
    if (const Graphic* graphic = FindLive<Graphic>(object); graphic && graphic->m_blocksPointer)
        area = graphic;
    return area && area->GetRect().ContainsScreenPoint(point);
}

std::optional<Rect> VisiblePart(const Element& element, const Inherited& inherited)
{
    const Rect part = Intersection(Intersection(element.GetRect().ScreenRect(), inherited.clip), {{}, Screen::Size()});
    // Less than a pixel either way counts as unseen, which also rejects the negative sizes of
    // rectangles that do not meet.
    return part.Size().x >= 1 && part.Size().y >= 1 ? std::optional(part) : std::nullopt;
}

std::optional<VisibleText> VisibleTextOf(const Object& object, const Inherited& inherited)
{
    const Label* label = FindLive<Label>(object);
    if (!label || label->Text().empty() || label->m_color.a < kFaintestAlpha)
        return std::nullopt;
    const std::optional<Rect> rect = VisiblePart(*label, inherited);
    return rect ? std::optional(VisibleText{RichText::WithoutTags(label->Text()), *rect}) : std::nullopt;
}

std::string NameOf(const Handle<Transform>& followed)
{
    return followed ? followed->GetObject().Name() : std::string();
}

/// The innermost of the boards found so far that holds the object.
VisibleBoard* HolderOf(const Object& object, std::vector<VisibleBoard>& boards)
{
    // Within a canvas parents are found before their children, so the search from the back meets
    // an inner board before the one around it.
    const auto holder = std::ranges::find_if(boards.rbegin(), boards.rend(), [&](const VisibleBoard& found) {
        return object.IsWithin(found.board->GetObject());
    });
    return holder == boards.rend() ? nullptr : &*holder;
}

}  // namespace

void Paint(OverlayList& list)
{
    Painter& painter = GetSystem<CanvasSystem>().GetPainter();
    painter.Begin(list);
    WalkInDrawingOrder([&](const Object& object, const Inherited& inherited) {
        // Children inherit the faded alpha or zero scale, so the branch can be dropped whole.
        if (!IsShown(object, inherited))
            return false;
        object.ForEach<Graphic>([&](const Graphic& graphic) {
            // The graphic's own colour hides only itself; other graphics and the children still
            // get their turn.
            if (!graphic.IsLive() || graphic.m_color.a < kFaintestAlpha)
                return;
            painter.SetPlacement({object.LocalToWorld(), inherited.alpha, inherited.clip, inherited.clipRadius});
            graphic.Paint(painter);
        });
        return true;
    });
}

Object* HitTest(Vec2 point)
{
    Object* topmost = nullptr;
    WalkInDrawingOrder([&](Object& object, const Inherited& inherited) {
        // Shown or not is not asked here: a fully faded object still stops a pointer unless a
        // group lets it through.
        if (!inherited.blocksPointer || !inherited.clip.Contains(point))
            return false;
        if (StopsPointer(object, point))
            topmost = &object;
        return true;
    });
    return topmost;
}

Control* ControlAt(Vec2 point)
{
    // The hit may be a picture inside a button, so the search climbs to the nearest live control.
    // One that cannot interact is still returned.
    for (const Object* object = HitTest(point); object; object = object->Parent()) {
        if (Control* control = FindLive<Control>(*object))
            return control;
    }
    return nullptr;
}

std::vector<VisibleText> VisibleTexts()
{
    std::vector<VisibleText> texts;
    WalkInDrawingOrder([&](const Object& object, const Inherited& inherited) {
        if (!IsShown(object, inherited))
            return false;
        if (std::optional<VisibleText> text = VisibleTextOf(object, inherited))
            texts.push_back(std::move(*text));
        return true;
    });
    return texts;
}

std::vector<VisibleControl> VisibleControls()
{
    std::vector<VisibleControl> controls;
    WalkInDrawingOrder([&](const Object& object, const Inherited& inherited) {
        if (!IsShown(object, inherited))
            return false;
        if (Control* control = FindLive<Control>(object)) {
            if (const std::optional<Rect> rect = VisiblePart(*control, inherited))
                controls.push_back({control, object.Name(), "", *rect, control->CanInteract()});
        }
        // Only the control listed last can take a text, and only while it has none: with "Play"
        // then "New" inside, it keeps "Play". Once an inner control is listed, the outer one gets
        // no more.
        if (!controls.empty() && controls.back().label.empty() && object.IsWithin(controls.back().control->GetObject()))
            controls.back().label = VisibleTextOf(object, inherited).value_or(VisibleText()).text;
        return true;
    });
    return controls;
}

std::vector<VisibleBoard> VisibleBoards()
{
    std::vector<VisibleBoard> boards;
    WalkInDrawingOrder([&](const Object& object, const Inherited& inherited) {
        if (!IsShown(object, inherited))
            return false;
        // A board whose parts have all shrunk away or been put aside draws nothing, as the layout knows too.
        if (const Board* board = FindLive<Board>(object); board && board->IsShown()) {
            if (const std::optional<Rect> rect = VisiblePart(*board, inherited))
                boards.push_back({board, object.Name(), *rect, board->m_layer, NameOf(board->m_follows), {}});
        }
        if (const std::optional<VisibleText> text = VisibleTextOf(object, inherited)) {
            if (VisibleBoard* holder = HolderOf(object, boards)) {
                // VisibleTextOf has just found a live label on this object, so the pointer is not
                // null.
                const Label& label = *object.Find<Label>();
                // The text's visible part only decided whether to list it; the rectangle stored is
                // unclipped, so letters that spill over the board show up.
                holder->texts.push_back({text->text, label.GetRect().ToScreen(label.Layout().InkRect())});
            }
        }
        return true;
    });
    return boards;
}

}  // namespace Quillo::Canvases
