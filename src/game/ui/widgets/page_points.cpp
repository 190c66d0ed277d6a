/*
 * Keeps a row of page dots in step with a page count and a current index. The manager adds dots up
 * to the count and hands each one its state; a dot then scales its inner part to 1 or 0.
 */
#include "game/ui/widgets/page_points.h"

#include "engine/motion/tweens.h"

namespace Quillo {
namespace {

constexpr float kGrowTime = 0.5f;

}  // namespace

void PagePoint::SetCurrent(bool isCurrent)
{
    m_tweener.Kill();
    m_isCurrent = isCurrent;
    // An inactive dot takes its final scale directly. One that is disabled while growing or
    // shrinking does the same through OnDisable, so it shows the right size when it returns.
    if (GetObject().IsActive())
        m_tweener = Tweens::Scale(&m_inner->GetTransform(), InnerScale(), kGrowTime);
    else
        Settle();
}

void PagePoint::Settle()
{
    m_tweener.Kill();
    m_inner->GetTransform().SetLocalScale(InnerScale());
}

void PagePointManager::SetPageCount(int pageCount)
{
    while (std::ssize(m_points) < pageCount)
        m_points.emplace_back(m_pointPrefab.Instantiate(&GetTransform()));
    for (int i = 0; i < std::ssize(m_points); ++i)
        m_points[i]->GetObject().SetActive(i < pageCount);
}

void PagePointManager::SetPageIndex(int pageIndex)
{
    for (int i = 0; i < std::ssize(m_points); ++i)
        m_points[i]->SetCurrent(i == pageIndex);
}

}  // namespace Quillo
