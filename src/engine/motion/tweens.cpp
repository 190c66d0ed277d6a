#include "engine/motion/tweens.h"

#include "engine/motion/value_tween.h"

#include <optional>

namespace Quillo::Tweens {
namespace {

/// Where a text's code points lie: the first k show as `shown[k]` bytes, with the tags after them, and the text after
/// them begins at `rest[k]`, with the tags before the next.
struct CodePoints {
    explicit CodePoints(std::string_view text)
    {
        rest.push_back(0);
        for (size_t at = 0; at < text.size(); ++at) {
            const size_t tagEnd = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
            if (tagEnd != std::string_view::npos) {
                at = tagEnd;
            } else if ((text[at] & 0xC0) != 0x80) {
                shown.push_back(at);
                size_t end = at + 1;
                while (end < text.size() && (text[end] & 0xC0) == 0x80)
                    ++end;
                rest.push_back(end);
            }
        }
        shown.push_back(text.size());
    }

    size_t Count() const { return shown.size() - 1; }

    std::vector<size_t> shown;
    std::vector<size_t> rest;
};

/// Types a text over the one shown when it starts, from the left: a shown text that starts the new one stays as it
/// is while the rest is typed, and what is left of the old one goes once the new one is whole.
class TypingTween final : public TweenState {
public:
    TypingTween(std::string text, std::function<std::string()> get, std::function<void(std::string_view)> set)
        : m_text(std::move(text)), m_typed(m_text), m_get(std::move(get)), m_set(std::move(set))
    {
    }

private:
    float Begin() override
    {
        m_old = m_get();
        m_under.emplace(m_old);
        return float(m_typed.Count());
    }

    void Apply(float progress) override
    {
        const size_t count = m_typed.Count();
        const auto typed = size_t(std::clamp(std::round(progress * float(count)), 0.0f, float(count)));
        std::string shown = m_text.substr(0, m_typed.shown[typed]);
        if (typed < count && typed < m_under->Count())
            shown.append(std::string_view(m_old).substr(m_under->rest[typed]));
        m_set(shown);
    }

    std::string m_text;
    CodePoints m_typed;
    std::string m_old;
    std::optional<CodePoints> m_under;
    std::function<std::string()> m_get;
    std::function<void(std::string_view)> m_set;
};

}  // namespace

template <class T>
Tween Property(const Tracked* target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float duration)
{
    return StartValueTween(target, std::move(get), std::move(set), to, duration);
}

template Tween Property(const Tracked*, std::function<float()>, std::function<void(float)>, float, float);
template Tween Property(const Tracked*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Property(const Tracked*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Property(const Tracked*, std::function<Vec4()>, std::function<void(Vec4)>, Vec4, float);
template Tween Property(const Tracked*, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Value(const Tracked* target, float from, float to, float duration, std::function<void(float)> set)
{
    return StartValueTween(target, [from] { return from; }, std::move(set), to, duration);
}

Tween TypeText(const Tracked* target, std::string text, float duration, std::function<std::string()> get,
               std::function<void(std::string_view)> set)
{
    auto typing = std::make_unique<TypingTween>(std::move(text), std::move(get), std::move(set));
    return Tween(TweenSystem::Start(target, duration, std::move(typing))).SetEase(Ease::Linear);
}

Tween After(float seconds, Callback<> callback)
{
    return Sequence(&GetSystem<TweenSystem>()).AppendInterval(seconds).OnComplete(std::move(callback));
}

void Kill(const Tracked* target)
{
    GetSystem<TweenSystem>().ForEachOf(target, [](Tween tween) { tween.Kill(); });
}

void Complete(const Tracked* target)
{
    GetSystem<TweenSystem>().ForEachOf(target, [](Tween tween) { tween.Complete(); });
}

bool IsTweening(const Tracked* target)
{
    bool any = false;
    GetSystem<TweenSystem>().ForEachOf(target, [&](Tween tween) { any |= tween.IsActive(); });
    return any;
}

}  // namespace Quillo::Tweens
