#include "engine/motion/tweens.h"

#include "engine/motion/value_tween.h"

namespace Quillo::Tweens {
namespace {

/// For each number of code points shown, how many bytes of the text that is. A tag goes with what it follows.
std::vector<size_t> TypingStops(std::string_view text)
{
    std::vector<size_t> stops;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t tagEnd = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (tagEnd != std::string_view::npos)
            at = tagEnd;
        else if ((text[at] & 0xC0) != 0x80)
            stops.push_back(at);
    }
    stops.push_back(text.size());
    return stops;
}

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

Tween TypeText(const Tracked* target, std::string text, float duration, std::function<void(std::string_view)> set)
{
    const std::vector<size_t> stops = TypingStops(text);
    const auto length = float(stops.size() - 1);
    const auto show = [=, text = std::move(text), set = std::move(set)](float count) {
        set(std::string_view(text).substr(0, stops[size_t(std::clamp(std::round(count), 0.0f, length))]));
    };
    return Value(target, 0, length, duration, show).SetEase(Ease::Linear);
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
