/*
 * Checks that a note shows the look at its kind's place in the idle list and, after a miss, the
 * one at the same place in the missed list. Each case builds a new note with two looks per list,
 * initialises it, then misses it, so a kind beyond both lists must show nothing at either stage.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "game/minigames/lowrider/lowrider_note_ui.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

/// A note with a look for the first two kinds of note only.
class LowriderNote : public CanvasTest {
protected:
    LowriderNoteUI& Note()
    {
        Object& frame = Node({}, {100, 100}, &m_canvas);
        auto& note = frame.Add<LowriderNoteUI>();
        note.m_rectTransformParent = frame.Get<RectTransform>();
        note.m_canvasGroup = frame.Add<CanvasGroup>();
        // The two lists grow in step, so one index stands for the same kind of note in both.
        for (int i = 0; i < 2; ++i) {
            note.m_idleNoteSkinContainer.emplace_back(frame.AddChild("Idle"));
            note.m_missNoteSkinContainer.emplace_back(frame.AddChild("Miss"));
        }
        return note;
    }

    // Gives one flag per look in list order, so that a single comparison also catches a second
    // look left on.
    static std::vector<bool> Shown(const std::vector<Handle<Object>>& looks)
    {
        std::vector<bool> shown;
        for (const Handle<Object>& look : looks)
            shown.push_back(look->IsActiveSelf());
        return shown;
    }
};

TEST_F(LowriderNote, ANoteShowsTheLookOfItsKindAndNoneWhenItsKindHasNoLook)
{
    struct Case {
        NoteType type;
        std::vector<bool> idle;
        std::vector<bool> missed;
    };
    for (const Case& each :
         {Case{NoteType::TAP, {true, false}, {true, false}}, Case{NoteType::SlIDE_UP, {false, true}, {false, true}},
          Case{NoteType::MASH_END, {false, false}, {false, false}}}) {
        LowriderNoteUI& note = Note();
        note.Init({.noteType = each.type, .timing = 1}, 0);
        EXPECT_EQ(Shown(note.m_idleNoteSkinContainer), each.idle) << int(each.type);
        EXPECT_EQ(Shown(note.m_missNoteSkinContainer), std::vector<bool>(2, false)) << int(each.type);
        note.AnimateNote(TimingJudgement::MISS);
        // The looks are read after a frame has run, so the swap need not be finished when
        // AnimateNote returns.
        Frames(1);
        EXPECT_EQ(Shown(note.m_idleNoteSkinContainer), std::vector<bool>(2, false)) << int(each.type);
        EXPECT_EQ(Shown(note.m_missNoteSkinContainer), each.missed) << int(each.type);
    }
}

}  // namespace
}  // namespace Quillo
