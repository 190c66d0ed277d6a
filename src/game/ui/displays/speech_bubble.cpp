#include "game/ui/displays/speech_bubble.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"

namespace Quillo {

void SpeechBubble::SetText(std::string_view baseText, std::string_view textToTween, float time, float delay)
{
    // Either text may be a view of what the label shows now.
    std::string whole = std::string(baseText).append(textToTween);
    SetText(baseText);
    m_textTween.Kill();
    m_textTween = Tweens::TypeText(m_text, std::move(whole), time).SetDelay(delay);
}

void SpeechBubble::SetText(std::string_view text) { m_text->SetText(text.empty() ? "..." : text); }

const std::string& SpeechBubble::GetText() const { return m_text->Text(); }

}  // namespace Quillo
