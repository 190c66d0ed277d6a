#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/template.h"

namespace Quillo::UI {

/// A row of segments, of which the first few are filled.
class ProgressBar final : public Component {
public:
    static constexpr Color kEmptyColor = Color::Hex(0x1E2B56);
    static constexpr Color kFilledColor{1, 0.739271f, 0, 1};

    Template<Image> m_segmentTemplate;
    std::vector<Handle<Image>> m_progressImg;  ///< Grows as needed; spare segments are hidden.

    void SetProgress(int progress, int maxProgress);
};

}  // namespace Quillo::UI
