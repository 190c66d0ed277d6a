#pragma once

#include "content/people/figure.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillo::Content {

/// Who plays the city's other parts, as assets/data/cast.json describes them: the law, the hired hands, the guide who
/// shows a new player round, the helicopter's pilot, the traders, the people of the stands and street scenes, the
/// crowd, and each rival gang's fighters and boss.
struct Cast {
    struct Gang {
        std::string name;  ///< As in assets/data/gangs.json.
        Figure fighter;
        Figure boss;
    };

    Figure cop;
    Figure guard;
    Figure worker;
    Figure guide;
    // Who waits at the stands and the street scenes.
    Figure thug;      ///< Held by a cop.
    Figure homeless;  ///< Begs with his bottle.
    Figure barista;   ///< Serves at the coffee stand.
    Figure host;      ///< Spins the prize wheel.
    Figure pilot;
    std::vector<Figure> questGivers;  ///< By giver index: two a world.
    Figure contact;                   ///< Waits where a quest sends the player.
    Figure baller;                    ///< Challenges the player at the basketball court.
    std::vector<Figure> traders;
    std::vector<Figure> passersBy;
    std::vector<Gang> gangs;

    /// Read on first use.
    static const Cast& Get();

    /// A name that no rival gang bears is a FatalError.
    const Gang& GangNamed(std::string_view name) const;
};

}  // namespace Quillo::Content
