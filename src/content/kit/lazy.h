#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace Quillo::Content {

/// A value that is made when it is first asked for. Copies share it, so a template that captures one builds its
/// meshes once for all its instances, and never if it has none.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : m_state(std::make_shared<State>(std::move(make))) {}

    const T& operator*() const
    {
        if (!m_state->value)
            m_state->value.emplace(m_state->make());
        return *m_state->value;
    }

    const T* operator->() const { return &**this; }

private:
    struct State {
        std::function<T()> make;
        std::optional<T> value;
    };

    std::shared_ptr<State> m_state;
};

}  // namespace Quillo::Content
