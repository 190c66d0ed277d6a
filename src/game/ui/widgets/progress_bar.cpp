/*
 * Shows progress as coloured segments, adding missing ones first: SetProgress(2, 5) leaves five
 * active, two of them filled. Progress above the maximum fills every visible segment.
 */
#include "game/ui/widgets/progress_bar.h"

namespace Quillo::UI {

void ProgressBar::SetProgress(int progress, int maxProgress)
{
    while (std::ssize(m_progressImg) < maxProgress)
        m_progressImg.emplace_back(m_segmentTemplate.Instantiate(&GetTransform()));
    for (int i = 0; i < std::ssize(m_progressImg); ++i) {
        m_progressImg[i]->GetObject().SetActive(i < maxProgress);
        m_progressImg[i]->m_color = i < progress ? kFilledColor : kEmptyColor;
    }
}

}  // namespace Quillo::UI
